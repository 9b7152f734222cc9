#pragma once

#include "agents/ZOLGuiWOSPointAgent.h"

#include <optional>

class ZOLViewer;

/// The point agent of a plane with a Cartesian grid. The place is measured as H and V along the grid's axes and snaps
/// to its graduations; the feature made is a point on plane.
///
/// On a support that has no such grid, H and V are measured in the absolute XY plane.
class QUILLON_API ZOLGuiWOSCartesianPointOnPlaneAgent : public ZOLGuiWOSPointAgent
{
    ZOL_DECLARE_CLASS(ZOLGuiWOSCartesianPointOnPlaneAgent);

    explicit ZOLGuiWOSCartesianPointOnPlaneAgent(const ZOLString& name, const char* type = nullptr,
                                                 ZOLDlgEngBehavior behavior = 0,
                                                 unsigned featurization = MfNoFeaturization,
                                                 const ZOLBaseUnknown_var& support = {},
                                                 ZOLImplicitSelection implicit = {}, ZOLConnexSelection connex = {},
                                                 unsigned supportType = 2);

    /// Makes the agent forget its viewer, its literals and the element that gives H.
    void Initialize();

    void SetOTFFeature(const ZOLISpecObject_var& feature) override;
    void ComputeStep() override;

    /// Both answer true when the literals are for a new point, false when they are those of the point to be moved.
    bool CreateLitterals();
    bool UpdateLitterals(double h, double v);

protected:
    ZOLPathElement_var DecodeNotification(ZOLCommand* sender, ZOLNotification* notification) override;

private:
    void ReadGridAxes();
    void CreatePoint();

    ZOLSysWeakRef<ZOLViewer> _Viewer;
    ZOLICkeParm_var _H;
    ZOLICkeParm_var _V;
    ZOLISpecObject_var _DirectionElement;
    /// Its directions are H and V. Empty without a usable support, and the agent then only takes existing elements.
    std::optional<ZOLMathPlane> _Plane;
    double _HStep = 0.0;
    double _VStep = 0.0;
};
