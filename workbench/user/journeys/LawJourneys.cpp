/*
 * Takes a user through the law panel: the plain law types, values at points along a line, and a
 * law taken from a curve or from another law. The checks compare what the viewer draws, what the
 * panel's fields and prompts say, and what the law feature evaluates to. Parameters run from 0 to
 * 1 whatever the length of the curve, so X 15 on the 60 long Line.1 is 0.25. Within a journey,
 * later steps build on the fields and features that earlier ones left.
 */
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"
#include "platform/shapedesign/law/ZOLIHUXLaw.h"
#include "workbench/user/Journey.h"
#include "workbench/user/Scene.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kViewer = "LawViewer";
constexpr const char* kList = "MultiListPointsParams";
constexpr int kPointColumn = 1, kValueColumn = 2;

// The whole text must match, spaces included: "10mm " and " 10mm" are different labels, and the
// one with the leading space is the value at the movable point.
bool Shows(const User& user, std::string_view text)
{
    return std::ranges::count(user.ViewerTexts(kViewer), text) != 0;
}

std::vector<ZOLShape> CurveSegments(const User& user)
{
    return ShapesIn(user, ZOLColour::Red, ZOLShape::Kind::Line, kViewer);
}

// Pixel rows count downwards, so a rising curve ends at a smaller y than it starts. Needs at least
// one drawn segment.
bool CurveRises(const User& user)
{
    const std::vector<ZOLShape> curve = CurveSegments(user);
    return curve.back().points.back().y < curve.front().points.front().y;
}

bool IsInError(const User& user, std::string_view feature)
{
    return ZOLIUpdateError_var(user.Feature(feature))->IsInError();
}

// Draws the viewer to find where the marker is now, then drags it at its own height to the pixel
// column of the parameter. With no marker drawn, at(0) throws.
void DragPointTo(User& user, double parameter)
{
    const ZOLPixel point = ZOLViewerInput::Draw(user.Viewer(kViewer)).Select(ZOLShape::Kind::Marker).at(0).GetCentre();
    user.Drag({point.x, point.y}, {user.PixelOf(kViewer, parameter, 0).x, point.y}, kViewer);
}

double ValueOf(const User& user, std::string_view law, double parameter)
{
    return ZOLICkeLaw_var(user.Feature(law))->GetLaw()->Eval(parameter);
}

void ChangeStep(User& user, std::string_view step)
{
    user.MoveTo(Pixel{12, 12}, kViewer);
    user.OpenMenuAtPointer();
    CheckEqual(user.MenuTexts(), Texts{"Reframe On", "Change Evaluation Step"});
    user.ChooseItem("Change Evaluation Step");
    user.Type("spinner", step);
    user.Escape();
    // Escape must close the step entry alone and leave the law's viewer open.
    CHECK(!user.IsShown("Enter Step") && user.IsShown(kViewer));
}

void LawTypes(User& user)
{
    const ZOLJournalRecorder journal;
    user.Start("Law");
    CHECK(Shows(user, "10mm ") && Shows(user, "30mm ") && Shows(user, " 20mm"));
    user.Click("ConstantBut");
    CHECK(Shows(user, "10mm ") && !Shows(user, "30mm ") && !user.IsEnabled("FraParam2"));

    user.Click("LinearBut");
    user.Type("FraParam2", "50mm");
    CHECK(Shows(user, "50mm ") && CurveRises(user));
    DragPointTo(user, 0.25);
    CHECK(Shows(user, "0.25") && Shows(user, " 20mm"));
    user.Click("SBut");
    // At 0.25 the S law gives 10 + 40 · (3 · 0.25² - 2 · 0.25³) = 16.25, where the linear one gave
    // 20.
    CHECK(Shows(user, " 16.25mm"));

    // With the zoom changed first, a view that InvButton reframed would show up as a shifted pixel
    // for parameter 1.
    user.Do("Zoom out of the curve", [&] { ZOLViewerInput::Zoom(user.Viewer(kViewer), 0.8, 200, 150); });
    const Pixel before = user.PixelOf(kViewer, 1, 0);
    user.Click("InvButton");
    CHECK(!CurveRises(user) && user.PixelOf(kViewer, 1, 0).x == before.x);

    ChangeStep(user, "0.03");
    // 1 / 0.03 is 33.3, so there are 33 whole steps and a shorter last one.
    CheckEqual(CurveSegments(user).size(), 34U);
    // 1.2 lies past the end, so the point stops at 1, where the inverted law has come down to
    // 10mm.
    DragPointTo(user, 1.2);
    CHECK(Shows(user, " 10mm"));
    user.Ok();
    // Inverted, the law at 0.25 is the S law at 0.75: 10 + 40 · 0.84375 = 43.75.
    CHECK(IsNear(ValueOf(user, "Law.1", 0.25), 43.75));
    CheckEqual(journal.lines, {"Law.1 = AddLaw(10mm, 50mm)"});

    user.Start("Law");
    user.Click("ImplicitBut");
    user.Pick("Line.1");
    CHECK(user.IsShown(kList) && CurveRises(user));
    const Texts ends = user.Lines(kList, kPointColumn);
    user.Click("AdvBut");
    CHECK(std::ranges::none_of(ends, [&](const std::string& point) { return user.HasFeature(point); }));
    CheckEqual(user.Prompt(), "Select a law, or a curve whose height above its chord is the law");
    user.Pick("Law.1");
    CheckEqual(HighlightedFeatures(user), Texts{"Law.1"});
    CheckEqual(user.Prompt(), "Press OK, or select another law or curve");
    // Law.1 was accepted inverted, so the law taken from it falls from 50mm.
    CHECK(!user.IsShown(kList) && user.IsEnabled("InvButton") && !CurveRises(user));
    CHECK(user.Text("SelLaw") == "Law.1" && Shows(user, "50mm ") && !user.IsEnabled("FraParam1"));
    user.Ok();
    CHECK(IsNear(ValueOf(user, "Law.2", 0), 50));

    // The values that an advanced law does not use outlast its editions.
    user.Edit("Law.2");
    CheckEqual(user.Prompt(), "Press OK, or select another law or curve");
    user.Ok();
    user.Edit("Law.2");
    user.Click("LinearBut");
    CheckEqual(user.Prompt(), "Enter the values of the law and press OK, or choose another law type");
    user.Ok();
    // Halfway between the unused values 10 and 30 lies 20.
    CHECK(IsNear(ValueOf(user, "Law.2", 0.5), 20));
}
const Journey lawTypes{"law-types", LawTypes};

long CountRemoveItems(User& user, int line)
{
    user.OpenMenu(kList, line, kPointColumn);
    const long count = std::ranges::count(user.MenuIds(), "RemoveItem");
    user.DismissMenu();
    return count;
}

void ImplicitLaw(User& user)
{
    user.Start("Law");
    user.Click("ImplicitBut");
    user.Pick("Line.1");
    CheckEqual(user.Lines(kList, kValueColumn), Texts{"10mm", "30mm"});
    CheckEqual(user.Text("SelLaw"), "Line.1");
    CheckEqual(HighlightedFeatures(user), Texts{"Line.1", "Point.5", "Point.6"});
    CHECK(!user.IsEnabled("InvButton"));

    user.ChooseFromMenu(kList, "ItemPtCreate", 0, kPointColumn);
    user.Type("XParmCtrl", "15mm");
    user.Ok();
    // Point.7 has the highest number but lies at parameter 0.25, so it is listed between the two
    // ends.
    CheckEqual(user.Lines(kList, kPointColumn), Texts{"Point.5", "Point.7", "Point.6"});

    user.Choose(kList, 1);
    user.Type("FrameParamRadiusList", "45mm");
    CheckEqual(user.Lines(kList, kValueColumn), Texts{"10mm", "45mm", "30mm"});
    // Parameter 0.5 is a third of the way from 45 at 0.25 to 30 at 1. Linear gives 45 - 5 = 40;
    // cubic gives 45 - 15 · 7/27 = 41.111.
    CHECK(Shows(user, "45mm ") && IsNear(ValueOf(user, "Law.1", 0.5), 40));
    user.Choose("ComboInterpoMode", "Cubic");
    CHECK(Shows(user, " 41.111mm"));

    // Row 1 is asked twice to show that opening the menu again does not add the item again; a
    // braced list is evaluated from left to right. Row 2 is the end of the line and offers no
    // removal.
    CheckEqual(std::vector{CountRemoveItems(user, 1), CountRemoveItems(user, 1), CountRemoveItems(user, 2)},
               std::vector{1L, 1L, 0L});
    user.ChooseFromMenu(kList, "RemoveItem", 1, kPointColumn);
    CheckEqual(user.Lines(kList, kValueColumn), Texts{"10mm", "30mm"});
    user.Ok();
    // The cubic mode outlasts the removed point: 10 + 20 · 0.15625 = 13.125, where linear would
    // give 15.
    CHECK(!user.HasFeature("Point.7") && IsNear(ValueOf(user, "Law.1", 0.25), 13.125));
    CHECK(HighlightedFeatures(user).empty());

    const std::string created = user.GetWorkbench().Print();
    user.Edit("Law.1");
    user.Type("FrameParamRadiusList", "0mm");
    // Closing the window must act as a cancel and drop the 0mm just typed.
    user.CloseWindow();
    CheckEqual(user.GetWorkbench().Print(), created);
}
const Journey implicitLaw{"implicit-law", ImplicitLaw};

void LawFails(User& user)
{
    user.Start("Law");
    user.Click("AdvBut");
    CHECK(Shows(user, "Law can't be evaluated") && Shows(user, "No law element is selected."));
    CHECK(CurveSegments(user).empty() && !Shows(user, "0.5") && !Shows(user, " 20mm"));

    // Without its law, the law cannot be made.
    CHECK(!user.IsEnabled("OK"));

    // The law is made of the arc, and the arc is what the field names.
    user.Pick("Arc.1");
    CHECK(!Shows(user, "Law can't be evaluated") && Shows(user, "25mm ") && Shows(user, " 25mm"));
    CheckEqual(user.Text("SelLaw"), "Arc.1");
    CheckEqual(HighlightedFeatures(user), Texts{"Arc.1"});
    CHECK(!IsInError(user, "Law.1"));

    // Turned to another type, the law lets go of the one it made of the arc, and the arc is no longer lit.
    user.Click("ConstantBut");
    CHECK(!user.HasFeature("Law.2") && HighlightedFeatures(user).empty());
    user.Click("AdvBut");
    // The arc is not remembered across the change of type, so it has to be picked again.
    CheckEqual(user.Prompt(), "Select a law, or a curve whose height above its chord is the law");
    user.Pick("Arc.1");
    user.Ok();
    // The heights 25 at the middle and 20 here fit a half circle of radius 25: 0.2 along its chord
    // of 50 is 15 from the centre, and √(25² - 15²) = 20.
    CHECK(std::abs(ValueOf(user, "Law.1", 0.2) - 20) < 0.01);
}
const Journey lawFails{"law-fails", LawFails};

} // namespace
