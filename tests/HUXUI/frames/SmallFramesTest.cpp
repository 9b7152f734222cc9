/*
 * Drives small dialog frames the way a user would, and converts literals between the absolute and
 * the current axis system. In the frame tests a frame is made in the fixture's panel, `user` acts
 * on its controls by name, and the shown text, the state and the notifications are compared.
 * `Heard` hands over what was reported since it was last asked, so each check covers just the
 * steps before it. The later tests share four absolute and four local parameters, which the
 * conversions read and write in place.
 */
#include "frames/ZOLGuiAxisSystemManager.h"
#include "frames/ZOLGuiCombo.h"
#include "frames/ZOLGuiCouplingFrame.h"
#include "frames/ZOLGuiCouplingPanel.h"
#include "frames/ZOLGuiSolutionSelectorFrame.h"
#include "frames/ZOLGuiTolerantModelingFrame.h"
#include "frames/ZOLHUXUIEditor3DPoint.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "tests/HUXUI/frames/FrameInPanel.h"

namespace {

using Smoothing = ZOLHUXTolerantModelingSmoothingType;
using Axes = ZOLGuiAxisSystemManager;

// Checked by the compiler: the build stops as soon as one of the two becomes copyable.
static_assert(!std::is_copy_constructible_v<ZOLGuiCouplingFrame> && !std::is_copy_constructible_v<ZOLGuiCouplingPanel>);

// The value is in millimetres: `Length(0.5)` is shown as "0.5mm".
ZOLICkeParm_var Length(double value)
{
    return ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Length", value);
}

// Typed numbers are held between 1 and the total, while those set by code are taken as they come.
TEST_F(FrameInPanel, TheSolutionNumberStaysInRangeAndOnlyAChangeIsReported)
{
    auto* frame = new ZOLGuiSolutionSelectorFrame(panel, 3, 5);
    // The rows build on each other. From 3, a typed 9 becomes 5 and is reported. A second 9 leaves
    // the number at 5, so nothing is reported and the text stays as typed. Then -2 becomes 1, and
    // "two" is no number, so the 1 comes back.
    const struct
    {
        const char* typed;
        const char* shown;
        int current;
        size_t reports;
    } cases[] = {{"9", "5", 5, 1}, {"9", "9", 5, 0}, {"-2", "1", 1, 1}, {"two", "1", 1, 0}};
    for (const auto& each : cases) {
        user.Type("CurrentEditor", each.typed);
        EXPECT_EQ(user.Text("CurrentEditor"), each.shown);
        EXPECT_EQ(frame->GetCurrent(), each.current);
        EXPECT_EQ(Heard().size(), each.reports);
    }

    // Neither call limits the number or reports it: 5 stays although the total falls to 1. With
    // nothing beyond it, Next is disabled.
    frame->SetCurrent(5, 2);
    frame->SetTotal(1);
    EXPECT_EQ(frame->GetCurrent(), 5);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(user.IsEnabled("NextButton"));
}

// The range from 1 to the total is empty here, so the number has to stay 0 instead of being raised
// to 1.
TEST_F(FrameInPanel, WithoutSolutionsTheButtonsDoNothing)
{
    auto* frame = new ZOLGuiSolutionSelectorFrame(panel, 0, 0);
    user.Click("NextButton");
    user.Click("PreviousButton");
    EXPECT_EQ(frame->GetCurrent(), 0);
    EXPECT_TRUE(Heard().empty());
    frame->SetTotal(0);
    EXPECT_FALSE(user.IsEnabled("PreviousButton"));
}

// A key without a text of its own is shown as it is, whereas "NextButton" turns into "Next".
TEST_F(FrameInPanel, AComboRefusesBadLinesAndShowsAnUnknownKey)
{
    auto* combo = new ZOLGuiCombo(new ZOLGuiSolutionSelectorFrame(panel, 1, 1), "Combo");
    EXPECT_EQ(combo->Set("Unknown", 0), kOk);
    EXPECT_EQ(combo->Set("NextButton", 1), kOk);
    // An empty key, a negative position and a position past the two existing lines. A refused call
    // must leave these two lines as they were.
    for (const ZOLStatus status : {combo->Set("", 0), combo->Set("Key", -2), combo->Set("Key", 3)})
        EXPECT_TRUE(Failed(status));
    EXPECT_EQ(user.Lines("Combo"), (Texts{"Unknown", "Next"}));
}

TEST_F(FrameInPanel, TheCouplingMenuActsOnTheLineUnderThePointer)
{
    auto* frame = new ZOLGuiCouplingFrame(panel);
    frame->SetNumberOfCoupling(3);
    // The menu text and the middle part of the notification name, which has no spaces.
    const std::pair<const char*, const char*> items[] = {
        {"Edit", "Edit"},          {"Remove", "Remove"},        {"Add", "Add"},
        {"Add After", "AddAfter"}, {"Add Before", "AddBefore"}, {"Remove All", "RemoveAll"}};
    for (const auto& [item, notification] : items) {
        user.ChooseFromMenu("CouplingList", item, 1);
        // The selection is reported before the action, and again in each round although the line
        // is the same one.
        EXPECT_EQ(Heard(), (Texts{"ZOLGuiCouplingSelNotif", std::string("ZOLGuiCoupling") + notification + "Notif"}));
    }

    int index = 0;
    // The index comes back through the reference, so the comma makes the call first and then reads
    // the variable.
    const auto selected = [&] { return frame->GetSelected(index), index; };
    frame->ClearSelections(true);
    EXPECT_EQ(selected(), 2);
    frame->SetSelected(0);
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(user.Control("CouplingList").Describe().firstVisibleLine, 2);
    // With false the selection does go back to the first coupling.
    frame->ClearSelections(false);
    EXPECT_EQ(selected(), 1);

    // Permission to remove one coupling also enables removing all, but not the other way round.
    frame->SetObjectActions(ZOLGuiCouplingFrame::kRemove);
    EXPECT_TRUE(user.IsEnabled("CouplingRemoveAllItem"));
    frame->SetObjectActions(ZOLGuiCouplingFrame::kRemoveAll);
    EXPECT_TRUE(user.IsEnabled("CouplingRemoveAllItem"));
    EXPECT_FALSE(user.IsEnabled("CouplingRemoveItem"));
}

TEST_F(FrameInPanel, ARebuiltCouplingFrameReportsADoubleClickAndItsButtonOnce)
{
    auto* frame = new ZOLGuiCouplingFrame(panel);
    // The frame is already usable after its constructor. If a second `Build` added controls or
    // callbacks to the old ones, there would be more than two children and each action would be
    // reported twice.
    user.Do("Build again", [&] { frame->Build(); });
    EXPECT_EQ(frame->GetChildCount(), 2);
    frame->SetNumberOfCoupling(2);
    // Set by code, so it is missing from the notifications below; the click then turns it off and
    // is reported.
    frame->SetShowCouplingLines(true);
    user.Act(user.Control("CouplingList"), ZOLUserAction::Activate(1));
    user.Click("ShowCouplLinesButton");
    EXPECT_FALSE(user.IsChecked("ShowCouplLinesButton"));
    EXPECT_EQ(Heard(), (Texts{"ZOLGuiCouplingSelNotif", "ZOLGuiCouplingEditNotif", "ZOLGuiCouplingShowLinesNotif"}));

    // An empty list still has one line, the dots.
    frame->SetNumberOfCoupling(0);
    EXPECT_EQ(user.Lines("CouplingList"), Texts{"..."});
}

// The selected point is reported first, then the stacked point, and last comes the request to
// create it, so a listener knows which point is meant when the request arrives.
TEST_F(FrameInPanel, TheCouplingPanelAnnouncesAPointBeforeItAsksForIt)
{
    auto* points = new ZOLGuiCouplingPanel(panel);
    points->Build();
    points->SetVisibility(Visibility::Shown);
    points->SetCouplingPoints({Feature("Point.1"), Feature("Point.2")});
    // Starts at -1 so that the 0, which means no selection, must have been written by the call.
    int index = -1;
    points->GetSelected(index);
    EXPECT_EQ(index, 0);
    // Past the end, the last of the two points is taken.
    points->SetSelected(7);
    points->GetSelected(index);
    EXPECT_EQ(index, 2);

    user.ChooseFromMenu("CouplPointsList", "ItemPtCreate", 1, 1);
    EXPECT_EQ(Heard(), (Texts{"ZOLGuiCouplingSelPointNotif", "ZOLGuiStackedCouplingPointNotif",
                              "ZOLGuiCommandStackNotification"}));

    // Closing the window only hides the panel; its points are still there.
    user.CloseWindow();
    EXPECT_FALSE(points->IsOnScreen());
    EXPECT_EQ(user.Lines("CouplPointsList", 1), (Texts{"Point.1", "Point.2"}));
}

// A choice of type changes the value at once, but the child count stays at 1 until `Build` is
// called again.
TEST_F(FrameInPanel, SmoothingControlsChangeOnlyWhenTheyAreBuiltAgain)
{
    auto* frame = new ZOLGuiTolerantModelingFrame(panel, "Smoothing", 0);
    frame->Build(Length(0.5), Smoothing::None, true);
    user.Click("G2Button");
    Smoothing type = Smoothing::None;
    frame->GetSmoothingType(type);
    EXPECT_EQ(type, Smoothing::G2);
    EXPECT_EQ(frame->GetChildCount(), 1);

    // A null deviation keeps the parameter of the first `Build`, hence the 0.5mm below. The
    // repeated call shows that children are replaced, not added.
    frame->Build(nullptr, type, true);
    frame->Build(nullptr, type, true);
    EXPECT_EQ(frame->GetChildCount(), 3);
    EXPECT_EQ(user.Text("FrameParmDeviation"), "0.5mm");
    user.Click("3DSmoothingButton");
    EXPECT_FALSE(frame->Is3DSmoothing());
    frame->Set3DSmoothing(true);
    EXPECT_TRUE(user.IsChecked("3DSmoothingButton"));
    // The two clicks are reported, `Set3DSmoothing` is not.
    EXPECT_EQ(Heard(), (Texts{"ZOLHUXUIChangeSmoothingTypeNotification", "ZOLHUXUI3DSmoothingNotification"}));
}

TEST_F(FrameInPanel, ALockedSettingLocksTheDeviationUnlessItDiffers)
{
    const ZOLICkeParm_var deviation = Length(0.5);
    auto* frame = new ZOLGuiTolerantModelingFrame(panel, "Smoothing", 0);
    frame->Build(deviation, Smoothing::G1, false);
    // The deviation stays 0.5. A locked setting of 0.1 locks it, unless the comparison is asked
    // for and finds that 0.5 differs. An equal 0.5 locks it again, and an unlocked setting frees
    // it. All rows use one parameter, so they also show that a lock is lifted.
    const struct
    {
        double setting;
        bool locked, compare, editable;
    } cases[] = {
        {0.1, true, false, false}, {0.1, true, true, true}, {0.5, true, true, false}, {0.5, false, false, true}};
    for (const auto& each : cases) {
        ZOLHUXSettings::GetHUXSettings()->SetTMDeviation(each.setting, ZOLSettingInfo(each.locked));
        frame->ManageDeviationStatusFromSettings(each.compare);
        EXPECT_EQ(deviation->IsEditable(), each.editable);
    }
}

// Read-only stops typing, but neither the change of page nor `SetMath`.
TEST_F(FrameInPanel, AReadOnlyPointEditorStillTurnsItsPages)
{
    auto* editor = new ZOLHUXUIEditor3DPoint(panel, "Editor", 0, {1, 2, 3}, nullptr);
    // Before `Build` there are no pages to read the point from, and asking for it is an error.
    EXPECT_NE(ErrorOf([&] { editor->GetMath(); }), "");
    editor->Build(true);
    EXPECT_TRUE(IsNear(editor->GetMath(), {1, 2, 3}));

    user.Choose("3DPointTab", "Cylindrical");
    EXPECT_EQ(Heard(), Texts{ZOLDlgTabContainer::GetTabSelectNotification()->IsA()});
    // Goes to the page in front: x is 0 and y is 7, so the angle is 90deg and the radius 7.
    // `GetMath` computes the point back from these, hence the comparison with a tolerance.
    editor->SetMath({0, 7, 1});
    EXPECT_EQ(user.Text("Theta"), "90deg");
    EXPECT_TRUE(IsNear(editor->GetMath(), {0, 7, 1}));
    EXPECT_THROW(user.Type("Radius", "5mm"), Refusal);
}

// The literals are the a, b, c and d of a plane ax + by + cz = d, at first 2y = 4.
class LocalLiterals : public WorkbenchTest
{
protected:
    LocalLiterals()
    {
        axes.SetLitterals(absolute[0], absolute[1], absolute[2], absolute[3]);
        // The start values 5 to 8 differ from any converted result, so a test can tell that a
        // literal was not written.
        axes.CreateLocalParams(5, 6, 7, 8, local[0], local[1], local[2], local[3], Axes::LiteralType::Real);
    }

    // The axes keep the absolute directions, so a conversion is only a shift by the origin.
    static void UseAxesAt(const ZOLMathPoint& origin)
    {
        const ZOLIMf3DAxisSystemManager_var systems = ZOLIContainer::GetCurrent();
        systems->SetCurrentAxisSystem(systems->CreateAxisSystem({origin, ZOLMathI, ZOLMathJ, ZOLMathK}));
    }

    static std::vector<double> ValuesOf(const ZOLICkeParm_var (&literals)[4])
    {
        std::vector<double> values;
        for (const ZOLICkeParm_var& literal : literals)
            values.push_back(ZOLStoredValueOf(literal));
        return values;
    }

    Axes axes{nullptr};
    ZOLICkeParm_var absolute[4] = {Length(0), Length(2), Length(0), Length(4)};
    ZOLICkeParm_var local[4];
};

TEST_F(LocalLiterals, BothWaysAreWrittenButEditorsFollowOnlyWhenAsked)
{
    // An origin this close to the absolute one still counts as the same system; a distance of 1
    // does not.
    UseAxesAt({0, 0, 0.0005});
    EXPECT_TRUE(axes.IsCurrentAxisOIJK());
    UseAxesAt({0, 1, 0});
    EXPECT_FALSE(axes.IsCurrentAxisOIJK());

    const auto editor = MakeComponent<ZOLCkeParamFrame>(nullptr, "Editor", absolute[1], 0);
    axes.SetParamFrames(nullptr, editor.Get(), nullptr, nullptr);
    // A value that is neither of the two conversions writes nothing.
    axes.ConvertCoordinates(Axes::Kind::Plane, Axes::Conversion{2}, true);
    EXPECT_EQ(ValuesOf(local), (std::vector<double>{5, 6, 7, 8}));
    // With the origin at y = 1 the constant becomes 4 - 2 * 1 = 2, and the coefficients stay. The
    // editor was not asked to follow, so it keeps its absolute parameter.
    axes.ConvertCoordinates(Axes::Kind::Plane, Axes::Conversion::ToLocal, false);
    EXPECT_EQ(ValuesOf(local), (std::vector<double>{0, 2, 0, 2}));
    EXPECT_EQ(editor->GetParameter(), absolute[1]);

    // The way back adds the same shift: 10 + 2 * 1 = 12.
    ZOLIParmAsStored_var(local[3])->SetStoredValue(10);
    axes.ConvertCoordinates(Axes::Kind::Plane, Axes::Conversion::ToAbsolute, false);
    EXPECT_EQ(ValuesOf(absolute), (std::vector<double>{0, 2, 0, 12}));

    double x = 0, y = 0, z = 0;
    axes.ConvertCoordinates(Axes::Kind::Position, Axes::Conversion::ToAbsolute, 1, 2, 3, x, y, z);
    EXPECT_EQ(ZOLMathPoint(x, y, z), ZOLMathPoint(1, 3, 3));
}

// The constant is still 4 - 2 * 1 = 2, whatever the rotation. Taken from where the plane meets the
// x axis, at 4 / 1e-17, it would be lost in rounding.
TEST_F(LocalLiterals, ACoefficientThatIsOnlyNoiseDoesNotSpoilTheConstantTerm)
{
    const ZOLIMf3DAxisSystemManager_var systems = ZOLIContainer::GetCurrent();
    systems->SetCurrentAxisSystem(systems->CreateAxisSystem({{0, 1, 0}, {3, 4, 0}, {-4, 3, 0}, ZOLMathK}));
    ZOLIParmAsStored_var(absolute[0])->SetStoredValue(1e-17);
    axes.ConvertCoordinates(Axes::Kind::Plane, Axes::Conversion::ToLocal, false);
    EXPECT_NEAR(ZOLStoredValueOf(local[3]), 2, 1e-9);
}

TEST_F(LocalLiterals, WithoutAxisSystemsNothingIsWritten)
{
    // Without a document there is no axis system to ask, so the literals and the three numbers
    // keep their start values.
    workbench.Close();
    axes.ConvertCoordinates(Axes::Kind::Plane, Axes::Conversion::ToLocal, true);
    EXPECT_EQ(ValuesOf(local), (std::vector<double>{5, 6, 7, 8}));
    double x = 1, y = 1, z = 1;
    axes.ConvertCoordinates(Axes::Kind::Position, Axes::Conversion::ToLocal, 9, 9, 9, x, y, z);
    EXPECT_EQ(ZOLMathPoint(x, y, z), ZOLMathPoint(1, 1, 1));
}

// The first three local literals act as a group: one active absolute coordinate switches all three
// off. The fourth depends only on its own counterpart.
TEST_F(LocalLiterals, LocalLiteralsAreActiveOnlyWhereNoAbsoluteOneIs)
{
    const struct
    {
        bool absolute[4];
        bool coordinates, constant;
    } cases[] = {{{false, false, false, true}, true, false}, {{false, false, true, false}, false, true}};
    for (const auto& each : cases) {
        for (int i = 0; i < 4; ++i)
            absolute[i]->SetLiteralActivity(each.absolute[i]);
        axes.ConvertCoordinates(Axes::Kind::Position, Axes::Conversion::ToLocal, false);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(local[i]->GetLiteralActivity(), i == 3 ? each.constant : each.coordinates);
    }
}

} // namespace
