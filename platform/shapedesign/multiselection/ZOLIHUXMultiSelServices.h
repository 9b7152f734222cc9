#pragma once

#include "platform/model/ZOLISpecObject.h"

class ZOLCommand;
class ZOLHUXUIUpdateErrorMS;
class ZOLPathElement;

/// The services that a user-interface library registers for multi-selections.
class ZOL_API ZOLIHUXMultiSelServices : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXMultiSelServices, ZOLBaseUnknown);

    /// Starts, over the running command, the command that lets the user deal with the failing real features.
    virtual ZOLStatus CreateUpdateErrorCommand(const ZOLISpecObject_var& multiSel,
                                               const ZOLListValZOLISpecObject_var& failingFeatures,
                                               ZOLHUXUIUpdateErrorMS*& command) = 0;
};
ZOL_HANDLE(ZOLIHUXMultiSelServices);

/// Null when no library has registered them.
ZOL_API ZOLIHUXMultiSelServices_var ZOLCreateHUXMultiSelServices();

namespace ZOLHUXUIEditMultiOutputServices {

/// What a double click on the feature that `editor` extends is to edit: its multi-selection when it is a result of one,
/// else itself. The stand-in leaves failing results to the edition, so it never gives an error command and has no use
/// for the path or the name.
ZOL_API ZOLStatus GetErrorCommandOrFeatureToEdit(const ZOLBaseUnknown* editor, const ZOLPathElement* path,
                                                 const char* name, ZOLISpecObject_var& feature,
                                                 ZOLCommand*& errorCommand);

} // namespace ZOLHUXUIEditMultiOutputServices
