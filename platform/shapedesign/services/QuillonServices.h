#pragma once

// What the workbench's commands ask of the current document.

#include "platform/model/ZOLIContainer.h"

class ZOLPathElement;
ZOL_HANDLE(ZOLIHUXFactory);
ZOL_HANDLE(ZOLIHUXPrivateFactory);
ZOL_HANDLE(ZOLIHUXMultiSelFactory);

/// Each query gives null when no document is open, and each operation fails for a null feature.
namespace QuillonServices {

ZOL_API ZOLGeoFactory* GetCurrentGeoFactory();
ZOL_API ZOLIHUXFactory_var GetCurrentHUXFactory();
ZOL_API ZOLISpecObject_var GetCurrentPart();

/// Tells the views, and removes the feature as `ZOLGmoUtilitiesServices::Remove` does.
ZOL_API ZOLStatus Remove(const ZOLISpecObject_var& feature);
ZOL_API ZOLStatus DefineInWorkObject(const ZOLISpecObject_var& feature);

ZOL_API bool ZOLHUXUIIsInNoPick(const ZOLISpecObject_var& feature);
ZOL_API bool ZOLHUXUIIsInNoShow(const ZOLISpecObject_var& feature);
/// Hides or shows the feature, and tells the views if that is a change.
ZOL_API ZOLStatus SetHidden(const ZOLISpecObject_var& feature, bool hidden);
/// Hides the feature; for a sub-element, the feature that it is part of as well.
ZOL_API ZOLStatus ZOLHUXUINoShowParent(const ZOLISpecObject_var& feature);
/// Shows the feature's contextual children, or hides them.
ZOL_API ZOLStatus ManageContextualFeatureVisu(const ZOLISpecObject_var& feature, bool hide);

/// kOk when `object` may be an input of the multi-selection `feature`: it is not that, one of its results, or
/// built on either.
ZOL_API ZOLStatus CheckMultioutput(const ZOLBaseUnknown_var& object, const ZOLISpecObject_var& feature);

} // namespace QuillonServices

namespace ZOLGuiBasicUtilitiesServices {

ZOL_API ZOLIContainer_var GetCurrentContainer();
ZOL_API ZOLIHUXPrivateFactory_var GetCurrentHUXPrivateFactory();
ZOL_API ZOLIHUXMultiSelFactory_var GetCurrentHUXMultiSelFactory();

/// Of the current editor.
ZOL_API ZOLVar<ZOLPathElement> GetWorkingPathFrmEditor();
ZOL_API void SetWorkingPath(const ZOLPathElement* path);

} // namespace ZOLGuiBasicUtilitiesServices
