// The point panel, as a designer uses it.

#include "workbench/user/Journey.h"

#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"

namespace {

// Point.5 is the point that PointTypes is creating. It is read while the command is still open, so
// each check sees the effect of the last input without an OK.
bool PointIsAt(User& user, const ZOLMathPoint& position)
{
    return IsNear(PositionOf(user.Feature("Point.5")), position);
}

// Dismisses the menu after reading it, as the steps that follow act on the panel again.
bool ReferenceMenuOffers(User& user, std::string_view text)
{
    user.OpenMenu("PointRefSelector_onCurve");
    const bool offered = AnyContains(user.MenuTexts(), text);
    user.DismissMenu();
    return offered;
}

void TryCoordinates(User& user)
{
    user.Type("XParmCtrl", "20mm");
    user.Type("YParmCtrl", "3cm");
    // A bare number is taken in millimetres. The angle typed next is refused, and the field keeps
    // the 10mm.
    user.Type("ZParmCtrl", "10");
    user.Type("ZParmCtrl", "45deg");
    CheckEqual(user.Text("ZParmCtrl"), "10mm");
    CHECK(PointIsAt(user, {20, 30, 10}));

    user.Click("AxisSystemRefSelector");
    user.Pick("Axis System.1");
    // Only the reading changes, not the point. From the origin (-30, -5, 0) the point (20, 30, 10)
    // is 50 along X and 35 along Y; the system's first axis is Y and its second is -X, hence 35
    // and -50.
    CheckEqual(user.Text("XParmCtrl"), "35mm");
    CheckEqual(user.Text("YParmCtrl"), "-50mm");
    CHECK(PointIsAt(user, {20, 30, 10}));
    user.ChooseFromMenu("AxisSystemRefSelector", "RemoveSel");
    CheckEqual(user.Text("XParmCtrl"), "20mm");
    CHECK(PointIsAt(user, {20, 30, 10}));
}

void TryOnCurve(User& user)
{
    user.Click("OnCurveType");
    user.Pick("Line.1");
    user.Type("LenParmCtrl", "45mm");
    CHECK(PointIsAt(user, {45, 0, 0}));
    // Line.1 runs from 0 to 60 along X. At 45 the point is 15 from the far end and 45 from the
    // near one, so it jumps to 60.
    user.Click("NearestExtremity");
    CHECK(PointIsAt(user, {60, 0, 0}));
    user.Click("MiddlePoint_onCurve");
    CHECK(user.IsChecked("RatioCurveRadio") && PointIsAt(user, {30, 0, 0}));
    // The first letter is left out so that the match does not depend on whether it is a capital.
    CHECK(!ReferenceMenuOffers(user, "xtremity"));

    user.Click("DistDirRadio");
    user.Pick("yz plane");
    user.Type("OffsetOnCrvParmCtrl", "10mm");
    CHECK(PointIsAt(user, {10, 0, 0}));
    CHECK(ReferenceMenuOffers(user, "xtremity") && !ReferenceMenuOffers(user, "Swap"));
    // The swap is not on offer until an extremity is the reference, so the default one is chosen
    // first. Swapped to the end at 60 and reversed, the distance of 10 leads back to 50.
    user.ChooseFromMenu("PointRefSelector_onCurve", "DefaultExtremity");
    user.ChooseFromMenu("PointRefSelector_onCurve", "SwapExtremities");
    user.Click("ReverseDirection_onCurve");
    CHECK(PointIsAt(user, {50, 0, 0}));
}

void TryOnPlaneAndSurface(User& user)
{
    user.Click("OnPlaneType");
    user.Pick("Plane.1");
    user.Click("PointRefSelector_onplane");
    user.Pick("Point.3");
    // The reference is projected onto the plane: Point.3 at (60, 40, 0) counts as (60, 40, 50),
    // and -15 along H gives 45.
    user.Type("HParmCtrl", "-15mm");
    CHECK(PointIsAt(user, {45, 40, 50}));

    // The reference point is kept, and the coordinates become relative to it.
    user.Click("CoordinatesType");
    CheckEqual(user.Text("PointRefSelector"), "Point.3");
    CheckEqual(user.Text("XParmCtrl"), "-15mm");
    CHECK(PointIsAt(user, {45, 40, 50}));
    user.ChooseFromMenu("PointRefSelector", "RemoveSel");

    user.Click("OnSurfaceType");
    user.Pick("Cylinder.1");
    // The default position on the cylinder is read rather than written down, so the check depends
    // only on the 15mm move along Z.
    const ZOLMathPoint middle = PositionOf(user.Feature("Point.5"));
    user.Pick("xy plane");
    user.Type("Dist_onSurParmCtrl", "15mm");
    CHECK(PointIsAt(user, middle + 15 * ZOLMathK));
}

void TryOnCircle(User& user)
{
    user.Click("CenterType");
    CHECK(!user.IsEnabled("OK"));
    user.Pick("Arc.1");
    CHECK(PointIsAt(user, {30, -30, 0}));

    user.Click("TangentType");
    // The arc is carried over from the centre type, so the line is all that is left to pick.
    CheckEqual(user.Text("CurveSelector"), "Arc.1");
    user.Pick("Line.1");
    // Line.1 gives the X direction, and the arc has such a tangent 25 below its centre: -30 - 25 =
    // -55.
    CHECK(PointIsAt(user, {30, -55, 0}));
}

void TryBetween(User& user)
{
    user.Click("BetweenType");
    user.Pick("Point.1");
    user.Pick("Point.3");
    user.Type("RatioParmCtrl", "0.25");
    // Reversing measures the ratio from Point.3, so 0.25 becomes 0.75 of the way from Point.1:
    // 0.75 * 60 = 45 and 0.75 * 40 = 30.
    user.Click("ReverseDirection");
    CHECK(PointIsAt(user, {45, 30, 0}));
}

// Runs all the types within one command, so each step starts from the values the step before left
// behind. Reordering the steps changes their expected numbers.
void PointTypes(User& user)
{
    user.Do("Add an axis system", [] {
        const ZOLIMf3DAxisSystemManager_var manager = ZOLIContainer::GetCurrent();
        // The system is turned a quarter about Z, so that a mix-up of X and Y would show in the
        // panel's values.
        manager->CreateAxisSystem({{-30, -5, 0}, ZOLMathJ, -ZOLMathI, ZOLMathK});
    });
    user.Start("Point");
    TryCoordinates(user);
    TryOnCurve(user);
    TryOnPlaneAndSurface(user);
    TryOnCircle(user);
    TryBetween(user);
    user.Ok();
    CHECK(PointIsAt(user, {45, 30, 0}));

    // The next point opens with the type and values of the last.
    user.Start("Point");
    CHECK(user.IsChecked("BetweenType"));
    CheckEqual(user.Text("RatioParmCtrl"), "0.25");
    user.Cancel();
}

/// The line from Point.1 to Point.2 cannot be built once both are at the same place.
void EditionBreaksALine(User& user)
{
    user.Edit("Point.2");
    // Point.2 differs from Point.1 in X alone, so 0mm puts one on the other.
    user.Type("XParmCtrl", "0mm");
    user.Ok();
    // The edition itself succeeds and ends; what fails is Line.1, which depends on the point. With
    // no command left open, the message must not advise cancelling one.
    CheckEqual(user.CommandCount(), 0);
    CHECK(AnyContains({user.Message()}, "Line.1: The two points are at the same place."));
    CHECK(AnyContains({user.Message()}, "Double-click a failing feature in the tree"));
    CHECK(!AnyContains({user.Message()}, "cancel the command"));
    user.Answer("OK");
    user.Undo();
    CHECK(user.Feature("Line.1")->IsUpToDate());
}

const Journey pointTypes{"point-types", PointTypes};
const Journey editionBreaksALine{"edition-breaks-a-line", EditionBreaksALine};

} // namespace
