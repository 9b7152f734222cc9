/*
 * Plays the commands that set a working support, place points and axes on it, and choose among the
 * solutions of an intersection. Each journey drives a `User` by clicks and picks, then compares
 * prompts, drawn texts and the model with what is expected. Expected positions follow from the
 * coordinates of the built-in part, so a change to that part breaks them. `WorkOn` prepares the
 * planar journeys, whose coordinates count from the origin that it picks.
 */
#include "workbench/user/Journey.h"
#include "workbench/user/Scene.h"

#include "platform/core/host/ZOLCensus.h"

#include <cmath>

namespace {

using Texts = std::vector<std::string>;

// The whole text has to match: "2" is not found in "(2)", which `ChooseSolution` depends on.
bool Shows(const User& user, const std::string& text)
{
    const Texts texts = user.ViewerTexts();
    return std::ranges::find(texts, text) != texts.end();
}

void WorkOn(User& user, const char* support, const char* origin)
{
    user.Start("Work on Support");
    user.Pick(support);
    user.Pick(origin);
    // The order counts: the support is picked first and the origin second.
    CheckEqual(HighlightedFeatures(user), Texts{support, origin});
    CheckEqual(user.Prompt(), "Press OK to work on this support, or select another support or origin.");
    user.Ok();
    CHECK(HighlightedFeatures(user).empty());
}

void PointOnGrid(User& user)
{
    // The origin, Point.2, lies 50mm under the plane: the grid starts at its foot, (60, 0, 50).
    WorkOn(user, "Plane.1", "Point.2");
    user.Start("Point on Support");
    // The print is the reference for two rules: moving the pointer changes nothing in the model,
    // and undoing every click restores it fully.
    const std::string before = user.GetWorkbench().Print();
    CHECK(!user.IsEnabled("OK"));

    // The offset from (60, 0) is (21, 18), which snaps to (20, 20). The next place is off by (36,
    // -13) and snaps to (35, -15).
    user.MoveTo({81, 18, 50});
    CHECK(Shows(user, "20mm,20mm"));
    user.MoveTo({96, -13, 50});
    CHECK(Shows(user, "35mm,-15mm") && !Shows(user, "20mm,20mm"));
    CheckEqual(user.GetWorkbench().Print(), before);

    CheckEqual(user.Prompt(), "Click on the working support, or select a point.");
    user.ClickAt({96, -13, 50});
    const std::string point = user.Text("Point");
    CHECK(IsNear(PositionOf(user.Feature(point)), {95, -15, 50}));
    CheckEqual(user.Prompt(), "Press OK, or click or select again to replace the point.");
    // A second click moves the point that the first one made, so its name stays the same.
    user.ClickAt({81, 18, 50});
    CheckEqual(user.Text("Point"), point);
    CHECK(IsNear(PositionOf(user.Feature(point)), {80, 20, 50}));

    // With snapping off, the exact offset (11.25, 42.5) is shown and kept.
    user.Click("Snap");
    user.MoveTo({71.25, 42.5, 50});
    CHECK(Shows(user, "11.25mm,42.5mm"));
    user.ClickAt({71.25, 42.5, 50});
    CHECK(IsNear(PositionOf(user.Feature(point)), {71.25, 42.5, 50}));
    user.Click("Snap");

    // Three clicks take three undos; switching Snap adds none. The first undo returns to the
    // second click, and the third removes the point.
    user.Undo();
    CHECK(IsNear(PositionOf(user.Feature(point)), {80, 20, 50}));
    user.Undo();
    CheckEqual(user.Prompt(), "Press OK, or click or select again to replace the point.");
    user.Undo();
    CheckEqual(user.GetWorkbench().Print(), before);
    CheckEqual(user.Prompt(), "Click on the working support, or select a point.");
    // One redo brings back the first click only, so OK keeps (95, -15, 50) and not a later place.
    user.Redo();
    CheckEqual(user.Prompt(), "Press OK, or click or select again to replace the point.");
    user.Ok();
    CHECK(IsNear(PositionOf(user.Feature(point)), {95, -15, 50}));
    CHECK(!AnyContains(user.ViewerTexts(), "mm"));
}

void FarClickOnGrid(User& user)
{
    WorkOn(user, "Plane.1", "Point.2");
    user.Start("Point on Support");
    user.ClickAt({96, -13, 50});
    user.ClickAt({81, 18, 50});
    const std::string point = user.Text("Point");
    const std::string moved = user.GetWorkbench().Print();

    // So far out that the point would lie beyond the model space.
    user.Zoom(1e-11);
    user.ClickAt({1e12, 0, 50});
    CHECK(AnyContains({user.Message()}, "outside the model space"));
    user.Answer("OK");
    // The refused click leaves the model as the second click left it, and adds no undo step: the
    // undo below goes straight to the first click.
    CheckEqual(user.GetWorkbench().Print(), moved);
    user.Undo();
    CHECK(IsNear(PositionOf(user.Feature(point)), {95, -15, 50}));
    user.Redo();
    user.Ok();
    CHECK(IsNear(PositionOf(user.Feature(point)), {80, 20, 50}));
}

void PointOnSurface(User& user)
{
    // Gives a point on Cylinder.1, whose axis passes through (-60, 60) and whose radius is 20.
    const auto onCylinder = [](double angle, double z) {
        return ZOLMathPoint(-60 + 20 * std::cos(angle), 60 + 20 * std::sin(angle), z);
    };
    const ZOLISpecObject_var origin = user.GetWorkbench().AddPoint(onCylinder(-kPi / 2 - 0.5, 4));
    user.Start("Work on Support");
    user.Pick("Cylinder.1");
    user.Pick(origin);
    CheckEqual(HighlightedFeatures(user), Texts{"Cylinder.1", origin->GetDisplayName().Std()});
    user.Ok();
    // The places used lie around the angle -90 degrees, on the side of smaller Y. The view has to
    // face that side before any point is turned into a pixel.
    user.LookAlong({0, 1, -0.3}, ZOLMathK);

    user.Start("Point on Support");
    CHECK(!user.IsEnabled("Snap"));
    // Unrolled, the place is 20 x 1.2 = 24mm to the side of the origin and 32mm above it.
    const ZOLMathPoint place = onCylinder(-kPi / 2 + 0.7, 36);
    user.MoveTo(place);
    // The text is the distance on the unrolled surface: the root of 24² + 32² is 40.
    CHECK(Shows(user, "40mm"));
    user.ClickAt(place);
    const std::string point = user.Text("Point");
    CHECK(PositionOf(user.Feature(point)).DistanceTo(place) < 1e-3);

    const ZOLMathPoint other = onCylinder(-kPi / 2 + 0.1, 9);
    user.ClickAt(other);
    CheckEqual(user.Text("Point"), point);
    // This moves the pointer to z = 209, far above the cylinder's top at 40. OK must keep the
    // clicked place, not follow the pointer.
    user.MoveTo(other + ZOLMathVector(0, 0, 200));
    user.Ok();
    CHECK(PositionOf(user.Feature(point)).DistanceTo(other) < 1e-3);
    CheckEqual(ZOLCensus::Take().Count("temporary bodies"), 0L);
}

void AxisOnSupport(User& user)
{
    WorkOn(user, "Plane.1", "Point.1");
    user.Start("Axis on Support");
    // The command takes its support from the one set in `WorkOn`, without a pick.
    CheckEqual(user.Text("Support"), "Plane.1");
    CheckEqual(HighlightedFeatures(user), Texts{"Plane.1"});

    user.ClickAt({81, 18, 50});
    const std::string first = user.Text("Axis");
    CheckEqual(HighlightedFeatures(user), Texts{"Plane.1", first});
    CheckEqual(user.Prompt(), "Press OK, or click or select again to replace the line.");
    user.Pick("Line.2");
    CheckEqual(user.Text("Axis"), "Line.2");
    CheckEqual(HighlightedFeatures(user), Texts{"Plane.1", "Line.2"});

    user.ClickAt({96, -13, 50});
    const std::string axis = user.Text("Axis");
    user.Ok();
    // The axis made by the first click was replaced by Line.2 and then by a new one, so it must
    // not remain in the part.
    CHECK(!user.HasFeature(first));
    const auto [start, end] = EndsOf(user.Feature(axis));
    // Only X and Y are fixed: the axis stands normal to the plane, and its end heights are left
    // open.
    CHECK(IsNear(start, {95, -15, start.GetZ()}) && IsNear(end, {95, -15, end.GetZ()}));
}

void ChooseSolution(User& user)
{
    // Line.3 runs along X through the cylinder's axis at x = -60, so it crosses the surface 20mm
    // to either side.
    const ZOLMathPoint entry(-80, 60, 20);
    const ZOLMathPoint exit(-40, 60, 20);
    // The current solution shows its bare number, the other one has it in brackets, and the
    // feature lies at the current one.
    const auto isCurrent = [&](const ZOLMathPoint& point, const char* label, const char* otherLabel) {
        return Shows(user, label) && Shows(user, otherLabel) && IsNear(PositionOf(user.Feature("Intersect.1")), point);
    };

    user.Start("Intersect");
    user.Pick("Line.3");
    CHECK(!user.IsEnabled("OK"));
    user.Pick("Cylinder.1");
    CHECK(isCurrent(entry, "1", "(2)"));
    CheckEqual(user.Prompt(), "Click the number of the solution to keep, or step to it, and press OK.");

    user.ClickAt(user.PixelOfText("(2)"));
    CHECK(isCurrent(exit, "2", "(1)"));
    // Stepping wraps around: Next after the second solution gives the first, and Previous before
    // the first gives the second.
    user.Click("Next");
    CHECK(isCurrent(entry, "1", "(2)"));
    user.Click("Previous");
    CHECK(isCurrent(exit, "2", "(1)"));

    user.Ok();
    CHECK(IsNear(PositionOf(user.Feature("Intersect.1")), exit));
    CHECK(!Shows(user, "2"));
}

const Journey pointOnGrid{"point-on-grid", PointOnGrid};
const Journey farClickOnGrid{"far-click-on-grid", FarClickOnGrid};
const Journey pointOnSurface{"point-on-surface", PointOnSurface};
const Journey axisOnSupport{"axis-on-support", AxisOnSupport};
const Journey chooseSolution{"choose-solution", ChooseSolution};

} // namespace
