#pragma once

#include "agents/ZOLGuiWOSCartesianPointOnPlaneAgent.h"

/// The line agent of a planar working support. It takes a line as it is; for a point, picked or made on the grid,
/// `GetFeature` makes and inserts the line through that point which is normal to the plane.
///
/// Get one from `CreateHUXAxisFeatureAgent`.
class QUILLON_API ZOLGuiWOSAxisAgent : public ZOLGuiWOSCartesianPointOnPlaneAgent
{
    ZOL_DECLARE_CLASS(ZOLGuiWOSAxisAgent);
    ZOL_DECLARE_RESOURCE(ZOLGuiWOSAxisAgent, ZOLGuiWOSPointAgent);

    ZOLGuiWOSAxisAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior, unsigned featurization,
                       const ZOLBaseUnknown_var& support, ZOLImplicitSelection implicit, ZOLConnexSelection connex,
                       unsigned supportType, ZOLISpecObject_var plane);

    /// Answers the point itself when no line can be made.
    ZOLISpecObject_var GetFeature() override;

    ZOLStatus CreateAxisFromPoint(const ZOLISpecObject_var& point, ZOLISpecObject_var& axis);
    ZOLStatus InsertAxis(const ZOLISpecObject_var& axis);

private:
    ZOLISpecObject_var _PlaneFeature;
};
