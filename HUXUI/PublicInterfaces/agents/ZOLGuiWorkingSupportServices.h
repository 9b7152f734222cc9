#pragma once

// The context that the user works in: a working support, or a 2D view section. Nothing here reports an error; what is
// missing gives a null handle or a no.

#include "Quillon.h"

ZOL_HANDLE(ZOLISpecObject);
ZOL_HANDLE(ZOLIHUXWorkingSupport);
ZOL_HANDLE(ZOLIHUXWorkingSupportSet);

/// Both look in the feature's document, or in the current one for a null feature.
QUILLON_API void ZOLGuiGetCurrentWorkingSupportSet(const ZOLISpecObject_var& feature,
                                                   ZOLIHUXWorkingSupportSet_var& set);
QUILLON_API void ZOLGuiGetCurrentWorkingSupport(const ZOLISpecObject_var& feature, ZOLIHUXWorkingSupport_var& support);

/// Whether there is a current working support, with a plane or surface.
QUILLON_API bool IsAnActiveWorkingSupport();

/// Writes the plane of the 2D view section that the part's current feature lies in; else leaves the handle alone.
QUILLON_API void ZOLGuiGet2DViewSectionViewPlane(ZOLISpecObject_var& plane);

/// kOk when a feature made at the place in work may refer to the support. Its plane or surface decides, or else its
/// origin.
QUILLON_API ZOLStatus IsWorkingSupportUsableWithLinearityRules(const ZOLIHUXWorkingSupport_var& support);

/// Tells the viewers, through the feature, that the support has changed, and has it redrawn.
QUILLON_API void ZOLHUXGridVisuModify(const ZOLIHUXWorkingSupport_var& support, const ZOLISpecObject_var& feature);
