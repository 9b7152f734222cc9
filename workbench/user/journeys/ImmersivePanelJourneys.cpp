// The line, extrude and cylinder panels, as a designer uses them.

#include "workbench/user/Journey.h"

#include "platform/geometry/ZOLShapes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

/// The middle of Arc.1.
constexpr ZOLMathPoint kApex{30, -55, 0};

// The ends are compared in order, so a line that runs the other way fails; the checks on reversed
// directions rely on this.
bool Runs(const ZOLISpecObject_var& line, const ZOLMathPoint& start, const ZOLMathPoint& end)
{
    const auto [first, last] = EndsOf(line);
    return IsNear(first, start) && IsNear(last, end);
}

// Measures the body at the time of the call, so one held feature can be checked again after each
// change in its panel. Only heights are compared; a shift in X or Y goes unseen.
bool SpansHeights(const ZOLISpecObject_var& feature, double low, double high)
{
    const ZOLMathBox box = feature->GetBody()->GetBoundingBox();
    return IsNear(box.GetLow().GetZ(), low) && IsNear(box.GetHigh().GetZ(), high);
}

ZOLISpecObject_var AddDatum(User& user, const ZOLBody_var& body)
{
    return user.GetWorkbench().Add(QuillonServices::GetCurrentHUXFactory()->CreateDatum(*body));
}

void LinePointPoint(User& user)
{
    user.Start("Line");
    CHECK(!user.IsEnabled("OK"));
    user.Pick("Point.4");
    CheckEqual(user.Text("Point1Selector"), "Point.4");
    CheckEqual(user.Prompt(), "Select the other element of the line, or right-click its field to create one");

    user.ChooseFromMenu("Point2Selector", "ItemPtCreate");
    user.Type("XParmCtrl", "40mm");
    user.Type("YParmCtrl", "-20mm");
    // Centimetres are converted, so the new point lies at Z 30.
    user.Type("ZParmCtrl", "3cm");
    user.Ok();
    CheckEqual(user.Text("Point2Selector"), "Point.5");
    // The point made from the field's menu completes the line, as a pick would.
    CheckEqual(user.Prompt(), "Press OK, or select an element for the highlighted field to change it");

    user.Ok();
    CHECK(Runs(user.Feature("Line.4"), {0, 40, 30}, {40, -20, 30}));
}

// Expects the Line command to be open and leaves it open, because the next types are to find
// Point.1 and Plane.1 already in their fields.
void TryPointTypes(User& user)
{
    user.Pick("Point.1");
    user.Pick("Point.2");
    const ZOLISpecObject_var line = user.Feature("Line.4");
    // Lengthens the line past Point.2, from 60 to 70; the symmetric box then gives the start the
    // same 10, which takes it to -10.
    user.Type("EndDimParmCtrl", "10mm");
    CHECK(Runs(line, {0, 0, 0}, {70, 0, 0}));
    user.Click("SymStartEndCheckBox");
    CHECK(Runs(line, {-10, 0, 0}, {70, 0, 0}));

    user.Click("PointDirType");
    CheckEqual(user.Text("PointSelector"), "Point.1");
    user.Pick("Plane.1");
    // Plane.1 gives its normal as the direction; reversed, the line runs down from Point.1 by a
    // length of 20.
    user.Click("PtDirRevDir");
    CHECK(Runs(line, {0, 0, 0}, {0, 0, -20}));

    for (const char* infinite : {"PtDirInfButton", "PtDirInfStartButton", "PtDirInfEndButton"}) {
        user.Click(infinite);
        CHECK(LengthOf(line) > 500);
    }
    user.Click("PtDirLengthButton");
    user.Click("PtDirRevDir");
    // The field is clicked first so that Plane.1 now serves as the limit as well as the direction:
    // the line ends at its height, 50. Removing the limit brings back the length of 20.
    user.Click("PtDirEltSelector");
    user.Pick("Plane.1");
    CHECK(Runs(line, {0, 0, 0}, {0, 0, 50}));
    user.ChooseFromMenu("PtDirEltSelector", "RemoveSel");
    CHECK(Runs(line, {0, 0, 0}, {0, 0, 20}));
}

void TryCurveTypes(User& user)
{
    user.Click("LineAngleType");
    CheckEqual(user.Text("AngleNormalPtSelector"), "Point.1");
    CheckEqual(user.Text("LineAngleSupportSelector"), "Plane.1");
    user.ChooseFromMenu("LineAngleSupportSelector", "RemoveSel");
    user.Pick("Arc.1");
    user.Click("AngleNormalPtSelector");
    user.Pick("Apex");
    user.Click("LineAngleNormalToCurve");
    CHECK(Runs(user.Feature("Line.4"), kApex, {30, -35, 0}));
    CheckEqual(user.Text("AngleNormalangleParmCtrl"), "90deg");

    user.Click("TangentToCurveType");
    // The length is still 20, now along X, the tangent at the middle of the arc.
    CHECK(Runs(user.Feature("Line.4"), kApex, {50, -55, 0}));
    user.Choose("TangentToCurveCombo", "Bi-tangent");
    CheckEqual(user.Text("TangentCurveSelector"), "Arc.1");
    CHECK(!user.IsEnabled("TangentSym"));
    user.Choose("TangentToCurveCombo", "Mono-tangent");
    CHECK(user.IsEnabled("TangentSym"));
}

void LineTypes(User& user)
{
    // The alias gives the datum a name that the picks in TryCurveTypes can use, so it is set
    // before the command starts.
    ZOLIAlias_var(AddDatum(user, ZOLShapes::Point(kApex)))->SetAlias("Apex");
    user.Start("Line");
    TryPointTypes(user);
    TryCurveTypes(user);
    const ZOLISpecObject_var line = user.Feature("Line.4");

    user.Click("BisectingType");
    CheckEqual(user.Text("BisectingPointSelector"), "Apex");
    // Once the Apex carried over from the earlier types is taken out, the line starts where Line.1
    // and Line.2 meet, at (60, 0, 0).
    user.ChooseFromMenu("BisectingPointSelector", "RemoveSel");
    user.Pick("Line.1");
    user.Pick("Line.2");
    CHECK(IsNear(EndsOf(line).first, {60, 0, 0}));
    const ZOLMathPoint firstSolution = EndsOf(line).second;
    user.Click("BisectingNextSolution");
    CHECK(!IsNear(EndsOf(line).second, firstSolution));

    user.Click("NormalToSurfaceType");
    user.Pick("Plane.1");
    user.Pick("Point.3");
    user.Type("SurNormalParmCtrl", "35mm");
    user.Ok();
    CHECK(IsNear(LengthOf(line), 35));

    // A new Line command opens with the type and the length that were last accepted.
    user.Start("Line");
    CHECK(user.IsChecked("NormalToSurfaceType"));
    CheckEqual(user.Text("SurNormalParmCtrl"), "35mm");
    user.Cancel();
}

void ExtrudeSurface(User& user)
{
    user.Start("Extrude");
    user.Pick("Arc.1");
    const ZOLISpecObject_var surface = user.Feature("Extrude.1");
    const std::string typeLimits =
        "Type the limits and press OK, or select another profile, or a line or a plane for the direction";
    CheckEqual(user.Prompt(), typeLimits);
    user.Type("DepthTopParmCtrl", "15mm");
    CHECK(SpansHeights(surface, 0, 15));
    user.Click("ReverseDirection");
    CHECK(SpansHeights(surface, -15, 0));
    user.Click("CheckSym");
    CHECK(SpansHeights(surface, -15, 15));

    // The second click turns the extrusion upwards again. CheckSym was switched on above, yet once
    // disabled it must have no effect: the surface ends up spanning 0 to 30, the height of
    // Point.4, not -30 to 30.
    user.Click("ReverseDirection");
    user.Choose("TopLimitCombo", "Up to element");
    CHECK(!user.IsEnabled("CheckSym") && !user.IsShown("DepthLimit1ParmCtrlVol"));
    // The limit now waits for an element, and the prompt asks for it until it has one.
    CheckEqual(user.Prompt(), "Select the element that the first limit goes up to");
    user.Pick("Point.4");
    CheckEqual(user.Prompt(), typeLimits);
    user.Ok();
    CHECK(SpansHeights(surface, 0, 30));
}

// Needs the Rim, and has to follow ExtrudeSurface, whose accepted feature makes this one
// Extrude.2. The limit is Plane.1 at 50 with the typed offset of -5, hence 45.
void ExtrudeVolume(User& user)
{
    user.Start("Volume");
    user.Pick("Rim");
    user.Choose("TopLimitCombo", "Up to element");
    user.Pick("Plane.1");
    user.Type("DepthLimit1ParmCtrlVol", "-5mm");
    user.Ok();

    const ZOLISpecObject_var volume = user.Feature("Extrude.2");
    // The heights alone would also fit a surface; dimension 3 shows that the closed rim gave a
    // solid.
    CheckEqual(volume->GetBody()->GetDimension(), 3);
    CHECK(SpansHeights(volume, 0, 45));
}

void ExtrudeAndCylinder(User& user)
{
    const ZOLMathPlane rim({-50, -20, 0}, ZOLMathI, ZOLMathJ);
    ZOLIAlias_var(AddDatum(user, ZOLShapes::Arc(rim, 15)))->SetAlias("Rim");
    ExtrudeSurface(user);
    ExtrudeVolume(user);

    user.Start("Cylinder");
    user.Pick("Point.3");
    CheckEqual(user.Prompt(), "Select a line or a plane for the direction");
    user.Pick("Plane.1");
    CheckEqual(user.Prompt(), "Type the radius and the lengths and press OK, or select another centre or direction");
    user.Type("RadiusParmCtrl", "8mm");
    // The second length runs the other way from the centre, which gives -5 to 20. Symmetry later
    // sets it aside and repeats the first length, giving -20 to 20.
    user.Type("Length2ParmCtrl", "5mm");
    const ZOLISpecObject_var cylinder = user.Feature("Cylinder.2");
    CHECK(SpansHeights(cylinder, -5, 20));
    user.Click("ReverseDirection");
    CHECK(SpansHeights(cylinder, -20, 5));
    user.Click("CheckSym");
    user.Ok();
    CHECK(SpansHeights(cylinder, -20, 20));
}

void ExplicitCoordinates(User& user)
{
    const ZOLISpecObject_var datum = AddDatum(user, ZOLShapes::Segment({0, 30, 30}, {40, 30, 30}));
    user.Edit(datum->GetDisplayName());
    CHECK(user.IsChecked("ExplicitType"));
    CheckEqual(user.Prompt(), "Press OK, or choose another type to build the line from other elements");
    CheckEqual(user.Text("YParmCtrl"), "30mm");
    // The direction is shown as a unit vector: the segment is 40 long, but its X reads 1.
    CheckEqual(user.Text("XEditor"), "1");

    user.Click("CylindricalCoord");
    CheckEqual(user.Text("RadiusParmCtrl"), "30mm");
    CheckEqual(user.Text("ThetaParmCtrl"), "90deg");

    user.Click("SphericalCoord");
    // The start (0, 30, 30) is as far above the XY plane as it is from the Z axis, hence 45deg.
    CheckEqual(user.Text("PhiParmCtrl"), "45deg");
    user.Ok();
    // Switching the kind of coordinates changes only how the start is shown, so the accepted line
    // must lie where it was.
    CHECK(Runs(datum, {0, 30, 30}, {40, 30, 30}));
}

const Journey linePointPoint{"line-point-point", LinePointPoint};
const Journey lineTypes{"line-types", LineTypes};
const Journey extrudeAndCylinder{"extrude-and-cylinder", ExtrudeAndCylinder};
const Journey explicitCoordinates{"explicit-coordinates", ExplicitCoordinates};

} // namespace
