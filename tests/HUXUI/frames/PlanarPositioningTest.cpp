/*
 * Tests the positioning frame in two settings. ReportedCommand hosts the frame directly and logs
 * what it is told, which shows the order of states, the reports and the handle codes; other tests
 * run the sample commands of the workbench and look at the resulting profile. Either way a
 * simulated user clicks fields, picks features and drags handles. The log is emptied whenever it
 * is read, so a check covers what happened since the last one.
 */
#include "command/ZOLHUXUIStateCommand.h"
#include "frames/ZOLGuiPlanarPosFrame.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/viewer/ZOLAuiBasicHandle.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/model/ZOLFeature.h"
#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Journey.h"

namespace {

using Texts = std::vector<std::string>;

// The cast is unchecked: the active command must be a state command with a current state.
std::string CurrentState()
{
    return static_cast<ZOLStateCommand*>(ZOLCommand::GetActiveCommand())->GetCurrentState()->GetName().Std();
}

/// A command that notes what its frame reports. It has no feature until a test gives it one.
class ReportedCommand : public ZOLHUXUIStateCommand
{
    ZOL_INLINE_CLASS(ReportedCommand, ZOLHUXUIStateCommand);

    ReportedCommand(ZOLHUXPPFMode mode, ZOLHUXPPFVisu layout)
        : ZOLHUXUIStateCommand(nullptr, "Reported", 0, ZOLCommandMode::Normal), _Mode(mode), _Layout(layout)
    {}

    void BuildGraph() override
    {
        // The order matters: the frame needs its command, and the layout needs both the holder and
        // the frame. The exit state must exist before the frame plugs its own states in front of
        // it, each of which is reported through PositioningStateAdded.
        _Panel = new ZOLFrmDialog(nullptr, "Panel");
        holder = new ZOLDlgFrame(_Panel, "Holder");
        frame = new ZOLGuiPlanarPosFrame(this, _Mode);
        RebuildPositioningPanel();
        ZOLDialogState* exit = GetInitialPanelState("Exit");
        frame->InitializeDialog(exit);
        frame->PlugPlanarPosIndication(exit);
    }

    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override
    {
        // The frame is ended before the base class cancels the command. If a test has ended it
        // already, this does nothing.
        EndFrame();
        return ZOLHUXUIStateCommand::Cancel(from, why);
    }

    bool HasReports(void*) { return !reports.empty(); }

    void EndFrame()
    {
        // The pointer is cleared before the destruction is requested, so a second call finds null.
        if (frame)
            std::exchange(frame, nullptr)->RequestDelayedDestruction();
    }

    // Null until BindArcAndPlane or a test fills transfo, so the frame has to cope with a command
    // that has no feature.
    ZOLISpecObject_var GiveMyFeature() override { return transfo; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }

    void RebuildPositioningPanel()
    {
        // There is no section on the first call. Later the old one is sent off, and BuildLayout
        // puts the new one into _Section.
        if (_Section)
            _Section->RequestDelayedDestruction();
        frame->BuildLayout(holder, _Section, _Layout);
    }

    // State names, names of replaced elements and the word modified share one list, so the tests
    // can check their order among each other.
    void PositioningStateAdded(ZOLDialogState* state) { reports.push_back(state->GetName().Std()); }
    void PositioningElementReplaced(const ZOLISpecObject_var& old) { reports.push_back(old->GetDisplayName().Std()); }
    void PositioningModified() { reports.push_back("modified"); }
    void RefreshPositioning() {}

    void SubscribeToManipulator(ZOLAuiBasicHandle* handle, ZOLNotification* notification, int code)
    {
        // Codes are kept in the order of subscription, repeats included. A notification from the
        // handle is passed back to the frame with the same code.
        codes.push_back(code);
        AddAnalyseNotificationCB(handle, notification, [this, code](auto*, auto*) { frame->UpdateManipulators(code); });
    }

    ZOLGuiPlanarPosFrame* frame = nullptr;
    ZOLDlgFrame* holder = nullptr;
    ZOLIHUXPositionTransfo_var transfo;
    Texts reports;
    std::vector<int> codes;

private:
    ZOLHUXPPFMode _Mode;
    ZOLHUXPPFVisu _Layout;
    ZOLDlgDialog* _Panel = nullptr;
    ZOLDlgFrame* _Section = nullptr;
};

// Registers the tie through which ReportedCommand answers to the interface ZOLIHUXPositioningUser.
// Nothing reads the variable; constructing it before the tests run is what counts.
const ZOLFillDictionary userRow(ReportedCommand::MetaObject(), ZOLIHUXPositioningUser::MetaObject(),
                                ZOLCreateTIE<TIEZOLIHUXPositioningUser<ReportedCommand>, ReportedCommand>);

class PlanarPositioning : public WorkbenchTest
{
protected:
    /// No transformation is bound, so the frame must do without one.
    void Start(ZOLHUXPPFMode mode, ZOLHUXPPFVisu layout = ZOLHUXPPFVisu::Full)
    {
        // Tests use command->frame straight after this, which relies on BuildGraph having run by
        // the time Do returns.
        user.Do("Start", [&] { command = new ReportedCommand(mode, layout); });
    }

    /// The initial axis system is then at (30, -30, 0), and the target one at (30, 20, 50).
    void BindArcAndPlane()
    {
        // The frame supplies the transformation. Storing it in the command also makes it the
        // feature that GiveMyFeature returns from then on.
        command->frame->GetPositionTransfo(command->transfo);
        command->transfo->SetProfile(Feature("Arc.1"));
        command->transfo->SetTargetPlane(Feature("Plane.1"));
    }

    void ShowParameters()
    {
        // The parameters button is disabled until positioning is switched on, so the order of the
        // clicks matters. The second button is a toggle: one more click hides the parameters
        // again.
        user.Click("SelPosButton");
        user.Click("ShowParamButton");
    }

    Texts Reports() { return std::exchange(command->reports, {}); }

    /// The state that each pick leads to.
    Texts StatesAfter(const Texts& picks)
    {
        Texts states;
        for (const std::string& feature : picks) {
            user.Pick(feature);
            states.push_back(CurrentState());
        }
        return states;
    }

    void StartSample()
    {
        // This runs the sample command and not a ReportedCommand, so command stays null, and
        // Reports or StatesAfter on its log has nothing to work with.
        user.Start("Position");
        user.Pick("Arc.1");
        user.Pick("Plane.1");
    }

    // Reads the transformation from the finished model, as the input of the profile that the
    // sample creates.
    ZOLIHUXPositionTransfo_var Transfo() const { return ZOLFeature::Of(Feature("Profile.1"))->GetInput("Positioning"); }

    ReportedCommand* command = nullptr;
};

TEST_F(PlanarPositioning, BothAxisSystemsArePickedInOrderAndOnlyChangesAreReported)
{
    Start(ZOLHUXPPFMode::Target);
    EXPECT_EQ(Reports(), (Texts{"statePPFO1", "statePPFO2", "statePPFFA1", "statePPFFA2"}));
    ShowParameters();
    user.Click("SelOriginP1");
    // Each pick fills the current field and leads to the next empty one: first origin, first
    // direction, second origin, second direction, then the exit. Each is reported once.
    EXPECT_EQ(StatesAfter({"Point.2", "Plane.1", "Point.2", "Line.1"}),
              (Texts{"statePPFFA1", "statePPFO2", "statePPFFA2", "Exit"}));
    EXPECT_EQ(Reports(), Texts(4, "modified"));
    EXPECT_EQ(command->frame->CountElementSelections(Feature("Point.2")), 2);

    user.Click("SelOriginP2");
    user.Pick("Point.2");
    // Picking the element that the field already holds is no change, so nothing is reported.
    EXPECT_EQ(Reports(), Texts());
    user.ChooseFromMenu("SelOriginP1", "Clear Selection");
    // Clearing reports the element that was taken out, then the modification, and makes the
    // emptied field current.
    EXPECT_EQ(Reports(), (Texts{"Point.2", "modified"}));
    EXPECT_EQ(CurrentState(), "statePPFO1");
    EXPECT_TRUE(user.IsChecked("RadBOrigin1"));

    user.Click("SelDirection2");
    // Clicking a direction field that is filled empties it at once, whereas the click on the
    // filled origin field above changed nothing.
    EXPECT_EQ(Reports(), (Texts{"Line.1", "modified"}));
    EXPECT_EQ(CurrentState(), "statePPFFA2");
    user.Click("SelPosButton");
    EXPECT_EQ(CurrentState(), "Exit");
}

TEST_F(PlanarPositioning, HiddenParametersAreNotAskedForButTheAnchorStillIs)
{
    Start(ZOLHUXPPFMode::Initial, ZOLHUXPPFVisu::SwapButtonsOnly); // this mode has one layout, whichever is asked for
    EXPECT_FALSE(user.IsEnabled("ShowParamButton"));
    EXPECT_EQ(user.Text("ShowParamButton"), "Parameters");
    user.Click("SelOriginP2");
    // With the parameters hidden the anchor is the one field asked for, so a single pick leads to
    // the exit.
    EXPECT_EQ(StatesAfter({"Point.3"}), Texts{"Exit"});

    user.Click("SelOriginP2");
    ShowParameters();
    user.Click("ShowParamButton");
    // Hiding the parameters while the anchor is current leaves both the state and the field's
    // selection alone.
    EXPECT_EQ(CurrentState(), "statePPFO2");
    EXPECT_EQ(user.Text("SelOriginP2"), "Point.3");
    EXPECT_FALSE(user.Control("SelOriginP2").GetActionTarget()->Describe().selection.empty());
    user.Click("ShowParamButton");
    // In this mode the anchor, SelOriginP2, comes first and the first axis system follows, unlike
    // in the other mode.
    EXPECT_EQ(StatesAfter({"Point.4", "Point.1", "Line.2"}), (Texts{"statePPFO1", "statePPFFA1", "Exit"}));
}

TEST_F(PlanarPositioning, ADirectionWithComponentsIsPassedOverUnlessItsFieldIsClicked)
{
    Start(ZOLHUXPPFMode::Target);
    ShowParameters();
    user.ChooseFromMenu("SelDirection", "Item");
    // Cancelling the components panel must leave the field without a selection.
    user.Cancel();
    EXPECT_EQ(user.Text("SelDirection"), "No selection");

    user.ChooseFromMenu("SelDirection", "Item");
    user.Type("XComponent", "0");
    // OK is not available after 0 is typed for X; the 2 for Y then gives the direction (0, 2, 0)
    // and enables it.
    EXPECT_FALSE(user.IsEnabled("ComponentsPanel/OK"));
    user.Type("YComponent", "2");
    user.Ok();
    EXPECT_EQ(user.Text("SelDirection"), "(0, 2, 0)");
    EXPECT_EQ(CurrentState(), "statePPFO2");

    user.Click("SelOriginP1");
    // The direction counts as filled by its components, so the pick of the origin goes on to the
    // second origin. Clicking the field is the way back into it.
    EXPECT_EQ(StatesAfter({"Point.1"}), Texts{"statePPFO2"});
    user.Click("SelDirection");
    EXPECT_EQ(CurrentState(), "statePPFFA1");
}

TEST_F(PlanarPositioning, TheCommandCanActForTheFields)
{
    using Frame = ZOLGuiPlanarPosFrame;
    Start(ZOLHUXPPFMode::Target);
    // The rows are one sequence, each starting from the state the row before left.
    // RightDirectionSelect leaves a direction only if it is the current one: with 2 it stays in
    // statePPFFA1, with 1 it moves on to statePPFO2.
    const struct
    {
        void (Frame::*act)(int);
        int field;
        const char* state;
    } steps[] = {
        {&Frame::LeftDirectionSelect, 3, "Exit"},         {&Frame::RightDirectionSelect, 1, "Exit"},
        {&Frame::ModifyPanelOrigin, 0, "statePPFO1"},     {&Frame::ModifyPanelOrigin, 5, "statePPFO2"},
        {&Frame::LeftDirectionSelect, 1, "statePPFFA1"},  {&Frame::RightDirectionSelect, 2, "statePPFFA1"},
        {&Frame::RightDirectionSelect, 1, "statePPFO2"},  {&Frame::LeftDirectionSelect, 2, "statePPFFA2"},
        {&Frame::RightDirectionSelect, 0, "statePPFFA2"}, {&Frame::RightDirectionSelect, 2, "Exit"},
    };
    for (const auto& step : steps) {
        // Binds the frame and the field to the member function, which gives the call without
        // arguments that Do runs.
        user.Do("Act for a field", std::bind_front(step.act, command->frame, step.field));
        EXPECT_EQ(CurrentState(), step.state);
    }

    // The condition asks the command anew at each call: true while the state names from the start
    // are in the log, false once Reports has emptied it.
    const ZOLStateCondition hasReports = command->frame->Condition(&ReportedCommand::HasReports);
    EXPECT_TRUE(hasReports());
    Reports();
    EXPECT_FALSE(hasReports());
}

TEST_F(PlanarPositioning, EachLayoutHasItsOwnHandles)
{
    // The codes of the full layout are those of SwapButtonsOnly followed by those of
    // SecondOriginOnTop.
    const struct
    {
        ZOLHUXPPFMode mode;
        ZOLHUXPPFVisu layout;
        std::vector<int> codes;
    } cases[] = {
        {ZOLHUXPPFMode::Target, ZOLHUXPPFVisu::Full, {2, 21, 7, 8, 21, 9, 10, 21, 1, 21, 3, 4, 21, 5, 6, 21}},
        {ZOLHUXPPFMode::Initial, ZOLHUXPPFVisu::SecondOriginOnTop, {1, 21, 3, 4, 21, 5, 6, 21}},
        {ZOLHUXPPFMode::Target, ZOLHUXPPFVisu::SwapButtonsOnly, {2, 21, 7, 8, 21, 9, 10, 21}},
    };
    for (const auto& [mode, layout, codes] : cases) {
        Start(mode, layout);
        BindArcAndPlane();
        user.Click("SelPosButton");
        // This layout subscribes to no handle on the click, and its codes come with the explicit
        // drawing below. The others have subscribed by then, and drawing again must not double
        // their list.
        const bool showsButtonsInstead = layout == ZOLHUXPPFVisu::SwapButtonsOnly;
        EXPECT_EQ(command->frame->IsPositioningDisplayed(), showsButtonsInstead);
        EXPECT_EQ(command->codes.empty(), showsButtonsInstead);
        user.Do("Draw again", [&] { command->frame->CreateManipulators(); });
        EXPECT_EQ(command->codes, codes);
        // Each axis system names its axes once, by its rotators or else by its arrows.
        for (const char* axis : {"X", "Y"}) {
            const auto named = [axis](const std::string& text) {
                // For a text that is empty or all blanks the search finds nothing, and the minimum
                // with the size makes substr return an empty string where it would otherwise
                // throw.
                return text.substr(std::min(text.find_first_not_of(' '), text.size())) == axis;
            };
            EXPECT_EQ(std::ranges::count_if(user.ViewerTexts(), named), 2) << axis;
        }
    }
}

TEST_F(PlanarPositioning, ADragWritesItsLiteralsAtOnceAndIsReportedAtItsEnd)
{
    Start(ZOLHUXPPFMode::Initial);
    BindArcAndPlane();
    ShowParameters();
    user.Type("FraLittAngle", "0.4deg");
    // The handles are redrawn to match the typed angle, and the reports caused by the typing are
    // then thrown away.
    user.Do("Draw again", [&] { command->frame->CreateManipulators(); });
    Reports();

    // The knob of the Y rotator is turned back by a twelfth of a turn, and snaps to a whole degree.
    ZOLMathAxis initial;
    ASSERT_EQ(command->transfo->ComputeFirstAxis(initial), kOk);
    const ZOLMathPlane plane = initial.GetPlane();
    // From 0.4 degrees, going back 30.4 ends at -30, which is written as 330. The drag ends
    // farther out than it began, at 50 after 15, which does not matter to the angle.
    const double turn = 30.4 * kRadiansPerDegree;
    user.Drag(plane.EvalPoint(0, 15), plane.EvalPoint(50 * std::sin(turn), 50 * std::cos(turn)));
    EXPECT_EQ(user.Text("FraLittAngle"), "330deg");
    EXPECT_EQ(Reports(), Texts{"modified"});

    user.MoveTo(ZOLMathPoint(30, -30, 0));
    user.Press();
    user.MoveTo(ZOLMathPoint(40, -50, 0));
    // The button is still down here: the transformation has already followed the pointer, but the
    // report waits for the release.
    ASSERT_EQ(command->transfo->ComputeFirstAxis(initial), kOk);
    EXPECT_LT(initial.GetOrigin().DistanceTo({40, -50, 0}), 0.5);
    EXPECT_EQ(Reports(), Texts());
    user.Release();
    EXPECT_EQ(Reports(), Texts{"modified"});
}

TEST_F(PlanarPositioning, AnEndingFrameTakesTheIdleLiteralsOffATransformationInTheModel)
{
    Start(ZOLHUXPPFMode::Target);
    BindArcAndPlane();
    // Being in the model, the transformation outlives the frame, so only what is idle in it may
    // go.
    workbench.Add(command->transfo);
    ShowParameters();
    user.Click("SelOriginP1");
    // With a point as its origin the first axis system no longer needs coordinate literals 3 and
    // 4. The angle literal is still in use and has to survive.
    user.Pick("Point.4");
    user.Do("End the frame", [&] { command->EndFrame(); });

    EXPECT_FALSE(command->transfo->GetCoordinateLiteral(3));
    EXPECT_FALSE(command->transfo->GetCoordinateLiteral(4));
    EXPECT_FALSE(ZOLFeature::Of(command->transfo->GetAngleLiteral(2))->IsRemoved());
}

TEST_F(PlanarPositioning, TheLabelsOfTheFieldsGoWithThem)
{
    StartSample();
    ShowParameters();
    user.Pick("Point.4");
    user.Pick("Line.2");
    const auto labels = [&] {
        // The texts must match in full, and the one picked origin and the one picked direction
        // make two.
        return std::ranges::count(user.ViewerTexts(), "Origin") + std::ranges::count(user.ViewerTexts(), "Direction");
    };
    EXPECT_EQ(labels(), 2);
    user.Click("ShowParamButton");
    EXPECT_EQ(labels(), 0);
    user.Click("ShowParamButton");
    EXPECT_EQ(labels(), 2);
}

TEST_F(PlanarPositioning, APointCreatedFromAFieldsMenuFillsThatField)
{
    StartSample();
    ShowParameters();
    user.ChooseFromMenu("SelOriginP2", "ItemPtCreate");
    user.Type("XParmCtrl", "5mm");
    user.Type("YParmCtrl", "-30mm");
    // This Ok closes the creation of the point and fills the field, which leads on to the
    // direction. The next one ends the positioning command itself.
    user.Ok();
    EXPECT_EQ(user.Text("SelOriginP2"), "Point.5");
    EXPECT_EQ(CurrentState(), "statePPFFA2");
    user.Ok();
    EXPECT_TRUE(IsNear(EndsOf(Feature("Profile.1")).first, {30, 20, 50}));
}

TEST_F(PlanarPositioning, RefusesASecondTransformationAndALayoutOfTheOtherMode)
{
    Start(ZOLHUXPPFMode::Target);
    ZOLGuiPlanarPosFrame& frame = *command->frame;
    ZOLDlgFrame* section = nullptr;
    // A refused layout must leave the caller's section pointer untouched.
    EXPECT_EQ(frame.BuildLayout(command->holder, section, ZOLHUXPPFVisu::SecondOriginOnTop), kFail);
    EXPECT_EQ(section, nullptr);
    EXPECT_EQ(frame.SetPositionTransfo(nullptr), kFail);

    ZOLIHUXPositionTransfo_var transfo;
    frame.GetPositionTransfo(transfo);
    // Asking for the transformation has already given the frame one, so even handing back that
    // same one is refused.
    EXPECT_EQ(frame.SetPositionTransfo(transfo), kFail);
    EXPECT_EQ(frame.CreateManipulators(), kFail);
    frame.EnablePositioning();
    EXPECT_TRUE(user.IsChecked("SelPosButton"));

    // What has not come into the model goes with the frame, and the controls that outlive it do nothing.
    const ZOLISpecObject_var literal = transfo->GetAngleLiteral(2);
    frame.ResetUsedComponents();
    user.Do("End the frame", [&] { command->EndFrame(); });
    EXPECT_TRUE(ZOLFeature::Of(transfo)->IsRemoved());
    EXPECT_TRUE(ZOLFeature::Of(literal)->IsRemoved());
    // The panel is the command's and stays open, so its button can still be clicked without a
    // frame behind it.
    user.Click("SelPosButton");
}

TEST_F(PlanarPositioning, HandlesExistOnlyWhilePositioningIsOnAndAreFrozenByAnElement)
{
    StartSample();
    // One X for each of the two axis systems.
    EXPECT_EQ(std::ranges::count(user.ViewerTexts(), "X"), 2);
    EXPECT_FALSE(AnyContains(user.ViewerTexts(), "Target axis system"));
    ShowParameters();

    // The initial system, at the arc's centre, has no literals to write to.
    const std::string before = workbench.Print();
    user.Drag(ZOLMathPoint(30, -30, 0), ZOLMathPoint(40, -20, 0));
    // Comparing the whole printed model shows that the drag wrote nothing anywhere.
    EXPECT_EQ(workbench.Print(), before);

    user.Pick("Point.4");
    user.Drag(ZOLMathPoint(0, 40, 50), ZOLMathPoint(-10, 20, 50));
    // Point.4 now fixes the origin, so dragging it must leave the literal at 0mm.
    EXPECT_EQ(user.Text("FraLittX"), "0mm");

    user.Click("SelPosButton");
    EXPECT_FALSE(AnyContains(user.ViewerTexts(), "Target axis system"));
    EXPECT_EQ(Transfo()->GetPositionMode(), ZOLHUXPositionMode::Off);
    EXPECT_TRUE(IsNear(EndsOf(Feature("Profile.1")).first, {55, 20, 50}));
}

TEST_F(PlanarPositioning, AnEditionOpensWithTheSwitchesAsTheyWereLeft)
{
    user.Start("Position and Flip");
    user.Pick("Arc.1");
    user.Pick("Plane.1");
    user.Ok();

    user.Edit("Profile.1");
    // The command was confirmed without positioning being switched off by the user, and the
    // edition must show the switch as stored, not a default.
    EXPECT_FALSE(user.IsChecked("SelPosButton"));
    user.Click("SelPosButton");
    user.Click("SwapYAxisButtonBirail");
    user.Ok();

    user.Edit("Profile.1");
    EXPECT_TRUE(user.IsChecked("SelPosButton"));
    EXPECT_FALSE(user.IsChecked("SwapXAxisButtonBirail"));
    EXPECT_TRUE(user.IsChecked("SwapYAxisButtonBirail"));
}

TEST_F(PlanarPositioning, ADoubleClickOnARotatorInvertsItsAxisAsItsButtonDoes)
{
    StartSample();
    ShowParameters();
    user.Click("SwapXAxisButton");
    // The knob is 15 along Y from the target origin at (30, 20, 50). With X already inverted,
    // inverting Y gives the mode XY, and the button takes just the Y part back.
    user.Point(workbench.Viewer(), ZOLPointerAction::DoubleClick, user.PixelOf({30, 35, 50}));
    EXPECT_TRUE(user.IsChecked("SwapYAxisButton"));
    EXPECT_EQ(Transfo()->GetAxisInversion(2), ZOLHUXAxisInversionMode::XY);
    user.Click("SwapYAxisButton");
    EXPECT_EQ(Transfo()->GetAxisInversion(2), ZOLHUXAxisInversionMode::X);
}

TEST_F(PlanarPositioning, APointUnderTheFeedbackCanStillBePicked)
{
    user.Start("Position");
    user.Pick("Line.2");
    user.Pick("Plane.1");
    ShowParameters();
    user.Click("SelOriginP2");
    // The click goes to a place in the viewer and not to a named feature, so the drawn feedback
    // could catch it. Which element is picked is left open.
    user.ClickAt(ZOLMathPoint(60, 0, 0));
    EXPECT_NE(user.Text("SelOriginP2"), "No selection");
}

TEST_F(PlanarPositioning, ADirectionNormalToThePlaneIsAnUpdateError)
{
    StartSample();
    ShowParameters();
    // Z is the normal of the target plane in this sample, so no direction within the plane can be
    // derived from it.
    user.ChooseFromMenu("SelDirection", "Z");
    EXPECT_TRUE(Contains(user.Message(), "must not be normal"));
}

} // namespace
