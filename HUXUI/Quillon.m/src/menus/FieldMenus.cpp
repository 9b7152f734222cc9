#include "FieldMenus.h"

namespace FieldMenus {
namespace {

constexpr const char* kOperations = "ZOLHUXOperationsCategory";

Menu Loose(const char* item)
{
    return {nullptr, item};
}

Menu Wireframe(const char* item)
{
    return {"ZOLHUXWireframeCategory", item};
}

Menu Operation(const char* item)
{
    return {kOperations, item};
}

Menu Surfaces(const char* item)
{
    return {"ZOLHUXSurfacesCategory", item};
}

Menu Tesselate()
{
    return {kOperations, "ZOLHUXTesselateMenu", {}, {}, "RQM_POLYHEDRAL"};
}

Menu Extractions()
{
    return Operation("ZOLHUXExtractMenu") | Tesselate() | Operation("ZOLHUXExtractC0Menu") |
           Operation("ZOLHUXExtractC1Menu") | Operation("ZOLHUXExtractMultiMenu");
}

Menu Axes()
{
    return Wireframe("ZOLHUXRefXAxisMenu") | Wireframe("ZOLHUXRefYAxisMenu") | Wireframe("ZOLHUXRefZAxisMenu") |
           Wireframe("ZOLHUXRefLocalXAxisMenu") | Wireframe("ZOLHUXRefLocalYAxisMenu") |
           Wireframe("ZOLHUXRefLocalZAxisMenu") | Wireframe("ZOLHUXRefCompassDirMenu");
}

Menu Sketches()
{
    return Wireframe("ZOLHUXSketchMenu") | Wireframe("ZOLHUXSketchPosMenu");
}

Menu ProfileOperations()
{
    return Operation("ZOLHUXAssembleMenu") | Operation("ZOLHUXBoundaryMenu") | Extractions();
}

} // namespace

Menu Remove()
{
    return Loose("ZOLHUXRemoveMenu");
}

Menu DefaultSelection()
{
    return Loose("ZOLHUXForceDefaultSelMenu");
}

Menu DefaultOrigin()
{
    return Loose("ZOLHUXDefaultOriginMenu");
}

Menu DefaultExtremity()
{
    return Loose("ZOLHUXDefaultExtremityMenu");
}

Menu SwapExtremities()
{
    return Loose("ZOLHUXSwapExtremitiesMenu");
}

Menu Point()
{
    return Wireframe("ZOLHUXPointMenu");
}

Menu Plane()
{
    return Wireframe("ZOLHUXPlaneMenu");
}

Menu PointGroup()
{
    return Wireframe("ZOLHUXEndpointMenu") | Operation("ZOLHUXExtractMenu") | Tesselate() |
           Wireframe("ZOLHUXExtremumMenu") | Wireframe("ZOLHUXIntersectMenu") | Wireframe("ZOLHUXMidpointMenu") |
           Point() | Wireframe("ZOLHUXProjectMenu") | Wireframe("ZOLHUXSRSPointMenu");
}

Menu LineGroup()
{
    return Wireframe("ZOLHUXLineMenu") | Wireframe("ZOLHUXIntersectMenu") | Axes();
}

Menu CurveGroup()
{
    return Wireframe("ZOLHUXLineMenu") | Wireframe("ZOLHUXIntersectMenu") | Operation("ZOLHUXAssembleMenu") |
           Operation("ZOLHUXBoundaryMenu") | Wireframe("ZOLHUXCurveMenu") | Wireframe("ZOLHUXCurveParMenu") |
           Extractions() | Wireframe("ZOLHUXProjectMenu") | Wireframe("ZOLHUXIsoparMenu") | Sketches() | Axes();
}

Menu SurfaceGroup()
{
    return Extractions() | Operation("ZOLHUXAssembleMenu") | Operation("ZOLHUXExtrapolMenu") |
           Surfaces("ZOLHUXExtrudeMenu") | Surfaces("ZOLHUXFillMenu") | Surfaces("ZOLHUXLoftMenu") |
           Surfaces("ZOLHUXOffsetMenu") | Surfaces("ZOLHUXRevolMenu") | Surfaces("ZOLHUXSweepMenu");
}

Menu PlaneGroup()
{
    return Plane() | Wireframe("ZOLHUXRefXYPlaneMenu") | Wireframe("ZOLHUXRefYZPlaneMenu") |
           Wireframe("ZOLHUXRefZXPlaneMenu") | Wireframe("ZOLHUXRefLocalXYPlaneMenu") |
           Wireframe("ZOLHUXRefLocalYZPlaneMenu") | Wireframe("ZOLHUXRefLocalZXPlaneMenu") |
           Wireframe("ZOLHUXRefPlaneBrowserMenu");
}

Menu DirectionGroup()
{
    return Wireframe("ZOLHUXLineMenu") | Plane();
}

Menu AxisSystemGroup()
{
    return Wireframe("ZOLHUXAxisSystemMenu") | Wireframe("ZOLHUXAxisSystemFromRobotMenu");
}

Menu SurfaceProfileGroup()
{
    return ProfileOperations() | Wireframe("ZOLHUXLineMenu") | Sketches();
}

Menu VolumeProfileGroup()
{
    return ProfileOperations() | Sketches();
}

Menu UpTo()
{
    return Remove() | PointGroup() | LineGroup() | SurfaceGroup() | PlaneGroup();
}

Menu Support()
{
    return Remove() | Surface();
}

Menu Surface()
{
    return SurfaceGroup() | PlaneGroup();
}

Menu PointOrCurve()
{
    return PointGroup() | CurveGroup();
}

Menu PointSupport()
{
    return Support() | CurveGroup();
}

Menu BisectingPoint()
{
    return Remove() | PointGroup();
}

Menu Limit()
{
    return PointGroup() | PlaneGroup() | SurfaceGroup() | PlaneGroup();
}

Menu ExtrudeDirection()
{
    return DirectionGroup() | DefaultSelection();
}

Menu ReferencePoint()
{
    return Remove() | Point();
}

Menu AxisReference()
{
    return Remove() | AxisSystemGroup();
}

} // namespace FieldMenus
