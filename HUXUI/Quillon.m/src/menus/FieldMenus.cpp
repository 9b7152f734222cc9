// A panel asks for its menus each time it opens, several times over, so the long ones are put together only once.

#include "FieldMenus.h"

namespace FieldMenus {
namespace {

// Shared with Tesselate, which spells out its entry instead of calling Operation.
constexpr const char* kOperations = "ZOLHUXOperationsCategory";

// The null category leaves the item outside the categories that the other helpers name.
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

// Written out in full because it fills a fifth field, which Operation does not; the two fields
// between stay empty.
Menu Tesselate()
{
    return {kOperations, "ZOLHUXTesselateMenu", {}, {}, "RQM_POLYHEDRAL"};
}

// An item added here reaches the curve, surface and profile groups and the menus built from them.
// PointGroup names its two extraction items itself and would not follow.
Menu Extractions()
{
    return Operation("ZOLHUXExtractMenu") | Tesselate() | Operation("ZOLHUXExtractC0Menu") |
           Operation("ZOLHUXExtractC1Menu") | Operation("ZOLHUXExtractMultiMenu");
}

// Reaches LineGroup and CurveGroup, and through them UpTo, PointOrCurve and PointSupport.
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

// Common to the surface and volume profiles. CurveGroup lists the same operations by itself, so a
// change here does not reach it.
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
    // The static is built at the first call, along with the groups it draws on, and its
    // initialisation runs once even if several threads arrive together. What goes into it must
    // therefore not depend on the state of a panel.
    static const Menu menu = Wireframe("ZOLHUXEndpointMenu") | Operation("ZOLHUXExtractMenu") | Tesselate() |
                             Wireframe("ZOLHUXExtremumMenu") | Wireframe("ZOLHUXIntersectMenu") |
                             Wireframe("ZOLHUXMidpointMenu") | Point() | Wireframe("ZOLHUXProjectMenu") |
                             Wireframe("ZOLHUXSRSPointMenu");
    return menu;
}

Menu LineGroup()
{
    static const Menu menu = Wireframe("ZOLHUXLineMenu") | Wireframe("ZOLHUXIntersectMenu") | Axes();
    return menu;
}

// Holds the line and axis items too, so a menu that uses this group need not add LineGroup.
Menu CurveGroup()
{
    static const Menu menu = Wireframe("ZOLHUXLineMenu") | Wireframe("ZOLHUXIntersectMenu") |
                             Operation("ZOLHUXAssembleMenu") | Operation("ZOLHUXBoundaryMenu") |
                             Wireframe("ZOLHUXCurveMenu") | Wireframe("ZOLHUXCurveParMenu") | Extractions() |
                             Wireframe("ZOLHUXProjectMenu") | Wireframe("ZOLHUXIsoparMenu") | Sketches() | Axes();
    return menu;
}

Menu SurfaceGroup()
{
    static const Menu menu = Extractions() | Operation("ZOLHUXAssembleMenu") | Operation("ZOLHUXExtrapolMenu") |
                             Surfaces("ZOLHUXExtrudeMenu") | Surfaces("ZOLHUXFillMenu") | Surfaces("ZOLHUXLoftMenu") |
                             Surfaces("ZOLHUXOffsetMenu") | Surfaces("ZOLHUXRevolMenu") | Surfaces("ZOLHUXSweepMenu");
    return menu;
}

Menu PlaneGroup()
{
    static const Menu menu = Plane() | Wireframe("ZOLHUXRefXYPlaneMenu") | Wireframe("ZOLHUXRefYZPlaneMenu") |
                             Wireframe("ZOLHUXRefZXPlaneMenu") | Wireframe("ZOLHUXRefLocalXYPlaneMenu") |
                             Wireframe("ZOLHUXRefLocalYZPlaneMenu") | Wireframe("ZOLHUXRefLocalZXPlaneMenu") |
                             Wireframe("ZOLHUXRefPlaneBrowserMenu");
    return menu;
}

// Short enough to be put together at each call; the same goes for the other menus here without a
// static.
Menu DirectionGroup()
{
    return Wireframe("ZOLHUXLineMenu") | Plane();
}

Menu AxisSystemGroup()
{
    return Wireframe("ZOLHUXAxisSystemMenu") | Wireframe("ZOLHUXAxisSystemFromRobotMenu");
}

// Differs from the volume profiles by the line item.
Menu SurfaceProfileGroup()
{
    return ProfileOperations() | Wireframe("ZOLHUXLineMenu") | Sketches();
}

Menu VolumeProfileGroup()
{
    return ProfileOperations() | Sketches();
}

// Takes lines but not CurveGroup, so sketches and general curves are not offered here.
Menu UpTo()
{
    static const Menu menu = Remove() | PointGroup() | LineGroup() | SurfaceGroup() | PlaneGroup();
    return menu;
}

// The surface menu preceded by the removal item. Fields that must not offer removal use Surface
// directly.
Menu Support()
{
    static const Menu menu = Remove() | Surface();
    return menu;
}

Menu Surface()
{
    static const Menu menu = SurfaceGroup() | PlaneGroup();
    return menu;
}

Menu PointOrCurve()
{
    static const Menu menu = PointGroup() | CurveGroup();
    return menu;
}

// The removal item already comes with Support and is not added a second time.
Menu PointSupport()
{
    static const Menu menu = Support() | CurveGroup();
    return menu;
}

// PointGroup is cached, so a call merely joins the removal item to it.
Menu BisectingPoint()
{
    return Remove() | PointGroup();
}

Menu Limit()
{
    static const Menu menu = PointGroup() | PlaneGroup() | SurfaceGroup() | PlaneGroup();
    return menu;
}

Menu ExtrudeDirection()
{
    return DirectionGroup() | DefaultSelection();
}

// Offers the point item alone, where BisectingPoint offers the whole point group.
Menu ReferencePoint()
{
    return Remove() | Point();
}

Menu AxisReference()
{
    return Remove() | AxisSystemGroup();
}

} // namespace FieldMenus
