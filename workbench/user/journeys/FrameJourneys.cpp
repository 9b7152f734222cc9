/*
 * Plays a user's work in the positioning, coupling, solution and coordinate panels, then checks
 * what the panels show and where the geometry ends up. The longer journeys are split into helpers
 * that share one User, so a helper meets the features and field contents left by those before it,
 * and numbers such as Profile.3 depend on that order. Expected positions rest on the scene: Line.1
 * from (0, 0, 0) to (60, 0, 0), Point.3 at (60, 40, 0) and Point.4 at (0, 40, 30).
 */
#include "workbench/user/Journey.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLDialog.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/positioning/ZOLIHUXPositionTransfo.h"

namespace {

using Texts = std::vector<std::string>;

/// Drags pass through single precision and whole pixels.
bool IsClose(const ZOLMathPoint& a, const ZOLMathPoint& b)
{
    return a.DistanceTo(b) < 0.5;
}

// Direction counts: a profile in the right place that runs from end to start fails, which is how
// the X swaps below are noticed.
bool Runs(User& user, const char* profile, const ZOLMathPoint& start, const ZOLMathPoint& end)
{
    const auto [from, to] = EndsOf(user.Feature(profile));
    return IsClose(from, start) && IsClose(to, end);
}

/// Line.1 runs 60 along X, and Plane.1 has its origin at (30, 20, 50).
void StartPositioning(User& user, const char* command)
{
    user.Start(command);
    user.Pick("Line.1");
    user.Pick("Plane.1");
    if (!user.IsChecked("SelPosButton"))
        user.Click("SelPosButton");
}

void PositionByHandlesAndPicks(User& user)
{
    StartPositioning(user, "Position");
    CHECK(Runs(user, "Profile.1", {30, 20, 50}, {90, 20, 50}));
    CHECK(AnyContains(user.ViewerTexts(), "Positioned element"));
    user.Click("ShowParamButton");
    CheckEqual(user.Text("ShowParamButton"), "Hide parameters <<");

    user.Drag(ZOLMathPoint(30, 20, 50), ZOLMathPoint(10, 30, 50));
    CHECK(Runs(user, "Profile.1", {10, 30, 50}, {70, 30, 50}));
    CHECK(std::abs(std::stod(user.Text("FraLittX")) + 20) < 0.5);
    // Typing the offsets replaces the inexact values left by the drag, so the rotation starts from
    // (10, 30, 50).
    user.Type("FraLittX", "-20mm");
    user.Type("FraLittY", "10mm");
    // The grip is 15 along the profile from its origin. Pulled to straight below that origin, it
    // turns the profile to -Y, shown as 270deg rather than -90deg.
    user.Drag(ZOLMathPoint(25, 30, 50), ZOLMathPoint(10, 0, 50));
    CheckEqual(user.Text("FraLittAngle"), "270deg");
    CHECK(Runs(user, "Profile.1", {10, 30, 50}, {10, -30, 50}));
    user.Click("SwapXAxisButton");
    CHECK(Runs(user, "Profile.1", {10, 30, 50}, {10, 90, 50}));
    user.Click("SwapXAxisButton");

    // The four fields are filled in turn: the end of the profile comes to lie over Point.4, along Y.
    user.Pick("Point.4");
    CHECK(user.IsChecked("RadBOrigin2") && !user.IsEnabled("FraLittX/Value"));
    user.Pick("Line.2");
    user.Pick("Point.2");
    user.Pick("Line.3");
    CheckEqual(user.Text("SelDirection2"), "Line.3");
    // Point.2 is the end of Line.1, so that end lands over Point.4, at X 0 and Y 40. The height
    // stays at the plane's 50, not the point's 30, and the start falls 60 back, at Y -20.
    CHECK(Runs(user, "Profile.1", {0, -20, 50}, {0, 40, 50}));

    user.Click("SelOriginP1");
    user.Pick("Point.3");
    user.Click("ShowParamButton");
    CHECK(!user.FindControl("AdvFrame"));
    user.Ok();
    CHECK(Runs(user, "Profile.1", {60, -20, 50}, {60, 40, 50}));
}

void PositionAtPoint(User& user)
{
    StartPositioning(user, "Position at Point");
    user.Click("ShowParamButton");
    user.Pick("Point.4");
    CHECK(Runs(user, "Profile.2", {0, 40, 50}, {60, 40, 50}));
    // The offset is measured on the profile: its point at 30 comes to lie over Point.4, so a
    // positive value moves the start towards -X, from 0 to -30.
    user.Type("FraLittX", "30mm");
    user.Ok();
    CHECK(Runs(user, "Profile.2", {-30, 40, 50}, {30, 40, 50}));
}

// Collects weak references, which leave the objects free to be destroyed; strong ones would keep
// them alive past the Cancel that the caller examines.
std::vector<ZOLSysWeakRef<>> WatchPositioningOf(const ZOLISpecObject_var& profile)
{
    const ZOLIHUXPositionTransfo_var transfo = ZOLFeature::Of(profile)->GetInput("Positioning");
    return {transfo.GetImpl(),
            transfo->GetCoordinateLiteral(3).GetImpl(),
            transfo->GetCoordinateLiteral(4).GetImpl(),
            transfo->GetAngleLiteral(2).GetImpl(),
            transfo->GetPositionDirection(1).GetImpl(),
            transfo->GetPositionDirection(2).GetImpl()};
}

/// The part's text shows only what hangs under it, so the literals and directions are watched one by one.
void PositionAndCancel(User& user)
{
    StartPositioning(user, "Position");
    user.Click("ShowParamButton");
    user.Type("FraLittX", "15mm");
    user.ChooseFromMenu("SelDirection", "Y");
    const auto components = WatchPositioningOf(user.Feature("Profile.3"));
    const auto alive = [&] { return std::ranges::count_if(components, &ZOLSysWeakRef<>::Get); };
    // Shows that the watched objects exist before the Cancel; otherwise references that were empty
    // from the start would pass the check for zero.
    CheckEqual(alive(), std::ssize(components));
    user.Cancel();
    CheckEqual(alive(), 0);
}

void FlipAndCancel(User& user)
{
    StartPositioning(user, "Position and Flip");
    CHECK(!user.FindControl("FraOriginMain"));
    user.Click("SwapXAxisButtonBirail");
    CHECK(Runs(user, "Profile.3", {30, 20, 50}, {-30, 20, 50}));
    user.Cancel();
}

void EditAndCancel(User& user)
{
    user.Edit("Profile.1");
    user.Click("ShowParamButton");
    CheckEqual(user.Text("SelOriginP1"), "Point.3");
    user.ChooseFromMenu("SelDirection", "X");
    // The end stays over Point.3, so along X the profile starts 60 before it, at X 0.
    CHECK(Runs(user, "Profile.1", {0, 40, 50}, {60, 40, 50}));
    user.Cancel();
}

void PositionProfile(User& user)
{
    PositionByHandlesAndPicks(user);
    PositionAtPoint(user);

    // Taken after the two runs that end in Ok, so the print holds Profile.1 and Profile.2; the
    // three cancelled runs must leave it unchanged.
    const std::string before = user.GetWorkbench().Print();
    PositionAndCancel(user);
    FlipAndCancel(user);
    EditAndCancel(user);
    CheckEqual(user.GetWorkbench().Print(), before);
}

void EditCouplings(User& user)
{
    user.Start("Couplings");
    CheckEqual(user.Lines("CouplingList"), Texts{"..."});
    user.ChooseFromMenu("CouplingList", "Add");
    user.Pick("Point.1");
    user.Pick("Point.4");
    CheckEqual(user.Lines("CouplPointsList", 1), Texts{"Point.1", "Point.4"});
    user.Click("ZOLGuiCouplingPanel/OK");

    user.ChooseFromMenu("CouplingList", "Add Before", 0);
    user.Pick("Point.2");
    user.ChooseFromMenu("CouplPointsList", "ItemPtCreate", 0, 1);
    user.Type("XParmCtrl", "60mm");
    user.Type("ZParmCtrl", "25mm");
    user.Ok();
    CheckEqual(user.Lines("CouplPointsList", 1), Texts{"Point.2", "Point.5"});
    user.Click("ZOLGuiCouplingPanel/OK");
    // The names follow the rows: the coupling made second was inserted first and shows as
    // Coupling1.
    CheckEqual(user.Lines("CouplingList", 1), Texts{"Coupling1", "Coupling2"});

    user.ChooseFromMenu("CouplingList", "Edit", 1);
    CheckEqual(user.Lines("CouplPointsList", 1), Texts{"Point.1", "Point.4"});
    user.Choose("CouplingList", 0);
    CheckEqual(user.Lines("CouplPointsList", 1), Texts{"Point.2", "Point.5"});
    // This pick goes to the coupling on show, Point.2 with Point.5, and the panel's Cancel must
    // take it back.
    user.Pick("Point.3");
    user.Click("ZOLGuiCouplingPanel/Cancel");
    user.ChooseFromMenu("CouplingList", "Add After", 0);
    CheckEqual(user.Lines("CouplPointsList"), Texts{"..."});
    // The higher row goes first, so that row 1 still means the empty coupling just added. What
    // remains joins Point.2 to Point.5, 25 apart; Point.1 and Point.4 would give 50.
    user.ChooseFromMenu("CouplingList", "Remove", 2);
    user.ChooseFromMenu("CouplingList", "Remove", 1);
    user.Ok();
    CHECK(IsNear(LengthOf(user.Feature("Couplings.1")), 25));
}

void SmallFrames(User& user)
{
    user.Start("Solutions");
    user.Click("PreviousButton");
    CheckEqual(user.Text("CurrentEditor"), "4");
    CHECK(IsNear(PositionOf(user.Feature("Point.5")), {0, -40, 0}));
    // A triangle has no corner 4, so the current number drops to 3.
    user.Choose("Polygon", "Corners of a triangle");
    CheckEqual(user.Text("CurrentEditor") + user.Text("TotalLabel"), "3 / 3");
    user.Click("NextButton");
    CHECK(IsNear(PositionOf(user.Feature("Point.5")), {40, 0, 0}));

    CHECK(!user.FindControl("FrameDeviation"));
    user.Click("G2Button");
    user.Click("3DSmoothingButton");
    CheckEqual(user.Text("Summary"), "Smoothed to G2, in 3D");
    user.Type("FrameParmDeviation", "0.02mm");
    CheckEqual(user.Text("FrameParmDeviation"), "0.02mm");
    user.Ok();

    // The setting is locked while no command is open; the next Solutions panel must show its
    // 0.05mm, not the 0.02mm typed before, and be read-only.
    user.Do("Lock the deviation setting",
            [] { ZOLHUXSettings::GetHUXSettings()->SetTMDeviation(0.05, ZOLSettingInfo(true)); });
    user.Start("Solutions");
    user.Click("G1Button");
    CheckEqual(user.Text("FrameParmDeviation"), "0.05mm");
    CHECK(user.Control("FrameParmDeviation/Value").Describe().readOnly);
    user.Cancel();
}

void TypeOnThreePages(User& user)
{
    const auto isAt = [&](const ZOLMathPoint& position) {
        return IsNear(PositionOf(user.Feature("Point.5")), position);
    };
    user.Start("Coordinates");
    user.Type("Z", "10mm");
    user.Spin("Z", 2);
    CHECK(isAt({30, 40, 12}));
    user.Choose("3DPointTab", "Cylindrical");
    CheckEqual(user.Text("Radius"), "50mm");
    user.Type("Theta", "90deg");
    CHECK(isAt({0, 50, 12}));
    user.Choose("3DPointTab", "Spherical");
    user.Type("Radius", "20mm");
    user.Type("Phi", "30deg");
    user.Choose("3DPointTab", "Cartesian");
    // Phi is measured up from the XY plane: Z is 20 sin 30° = 10 and Y is 20 cos 30° = 10√3, with
    // Theta still at 90deg.
    CheckEqual(user.Text("Z"), "10mm");
    user.Ok();
    CHECK(isAt({0, 10 * std::sqrt(3), 10}));
}

/// The local axes are at (10, 20, 30); their X is the absolute Y, and their Y the absolute -X.
void ConvertAndBack(User& user, int kind, const Texts& absolute, const Texts& local)
{
    // As many editors are used as absolute has values, so local needs the same number. Local must
    // be off on entry, and the two clicks leave it off for the next call.
    const Texts editors{"A", "B", "C", "D"};
    const auto shown = [&] {
        Texts texts;
        for (size_t i = 0; i < absolute.size(); ++i)
            texts.push_back(user.Text(editors[i]));
        return texts;
    };
    user.Choose("Kind", kind);
    for (size_t i = 0; i < absolute.size(); ++i)
        user.Type(editors[i], absolute[i]);
    user.Click("Local");
    CheckEqual(shown(), local);
    user.Click("Local");
    CheckEqual(shown(), absolute);
}

void Coordinates(User& user)
{
    TypeOnThreePages(user);
    user.Start("Local Axes");
    CHECK(!user.IsEnabled("Local"));
    CHECK(!user.IsShown("D"));
    user.Cancel();

    user.Do("Add axes at (10, 20, 30), turned 90° about Z", [] {
        const ZOLIMf3DAxisSystemManager_var axisSystems = ZOLIContainer::GetCurrent();
        axisSystems->SetCurrentAxisSystem(axisSystems->CreateAxisSystem({{10, 20, 30}, ZOLMathJ, -ZOLMathI, ZOLMathK}));
    });
    user.Start("Local Axes");
    CheckEqual(user.Text("ALabel"), "X:");
    // Less the origin, the point is (5, 2, 7); its Y becomes the local X and its -X the local Y.
    ConvertAndBack(user, 0, {"15mm", "22mm", "37mm"}, {"2mm", "-5mm", "7mm"});
    ConvertAndBack(user, 1, {"1", "2", "3"}, {"2", "-1", "3"});
    // The first three values turn as a direction does, and the fourth loses their product with the
    // origin: 4 - (2 · 20 + 1 · 30) = -66.
    ConvertAndBack(user, 2, {"0", "2", "1", "4mm"}, {"2", "0", "1", "-66mm"});
    CheckEqual(user.Text("ALabel"), "a:");

    // What is typed on the local side reaches the absolute one.
    user.Click("Local");
    user.Type("D", "0mm");
    user.Click("Local");
    CheckEqual(user.Text("D"), "70mm");
    user.Ok();
}

const Journey positionProfile{"position-profile", PositionProfile};
const Journey editCouplings{"edit-couplings", EditCouplings};
const Journey smallFrames{"small-frames", SmallFrames};
const Journey coordinates{"coordinates", Coordinates};

} // namespace
