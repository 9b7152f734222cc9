#include "command/ZOLHUXUIStateCommand.h"
#include "frames/ZOLGuiPlanarPosFrame.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/model/ZOLFeature.h"
#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Journey.h"

namespace {

using Texts = std::vector<std::string>;

std::string CurrentState()
{
    return static_cast<ZOLStateCommand*>(ZOLCommand::GetActiveCommand())->GetCurrentState()->GetName().Std();
}

/// A command without a feature, which notes what its frame reports.
class ReportedCommand : public ZOLHUXUIStateCommand
{
    ZOL_INLINE_CLASS(ReportedCommand, ZOLHUXUIStateCommand);

    explicit ReportedCommand(ZOLHUXPPFMode mode)
        : ZOLHUXUIStateCommand(nullptr, "Reported", 0, ZOLCommandMode::Normal), _Mode(mode)
    {}

    void BuildGraph() override
    {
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
        EndFrame();
        return ZOLHUXUIStateCommand::Cancel(from, why);
    }

    void EndFrame()
    {
        if (frame)
            std::exchange(frame, nullptr)->RequestDelayedDestruction();
    }

    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }

    void RebuildPositioningPanel()
    {
        if (_Section)
            _Section->RequestDelayedDestruction();
        frame->BuildLayout(holder, _Section, ZOLHUXPPFVisu::Full);
    }

    void PositioningStateAdded(ZOLDialogState* state) { reports.push_back(state->GetName().Std()); }
    void PositioningElementReplaced(const ZOLISpecObject_var& old) { reports.push_back(old->GetDisplayName().Std()); }
    void PositioningModified() { reports.push_back("modified"); }
    void SubscribeToManipulator(ZOLAuiBasicHandle*, ZOLNotification*, int) {}
    void RefreshPositioning() {}

    ZOLGuiPlanarPosFrame* frame = nullptr;
    ZOLDlgFrame* holder = nullptr;
    Texts reports;

private:
    ZOLHUXPPFMode _Mode;
    ZOLDlgDialog* _Panel = nullptr;
    ZOLDlgFrame* _Section = nullptr;
};

const ZOLFillDictionary userRow(ReportedCommand::MetaObject(), ZOLIHUXPositioningUser::MetaObject(),
                                ZOLCreateTIE<TIEZOLIHUXPositioningUser<ReportedCommand>, ReportedCommand>);

class PlanarPositioning : public WorkbenchTest
{
protected:
    /// No transformation is bound, so the frame must do without one.
    void Start(ZOLHUXPPFMode mode)
    {
        user.Do("Start", [&] { command = new ReportedCommand(mode); });
    }

    void ShowParameters()
    {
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
        user.Start("Position");
        user.Pick("Arc.1");
        user.Pick("Plane.1");
    }

    ZOLIHUXPositionTransfo_var Transfo() const { return ZOLFeature::Of(Feature("Profile.1"))->GetInput("Positioning"); }

    ReportedCommand* command = nullptr;
};

TEST_F(PlanarPositioning, BothAxisSystemsArePickedInOrderAndOnlyChangesAreReported)
{
    Start(ZOLHUXPPFMode::Target);
    EXPECT_EQ(Reports(), (Texts{"statePPFO1", "statePPFO2", "statePPFFA1", "statePPFFA2"}));
    ShowParameters();
    user.Click("SelOriginP1");
    EXPECT_EQ(StatesAfter({"Point.2", "Plane.1", "Point.2", "Line.1"}),
              (Texts{"statePPFFA1", "statePPFO2", "statePPFFA2", "Exit"}));
    EXPECT_EQ(Reports(), Texts(4, "modified"));
    EXPECT_EQ(command->frame->CountElementSelections(Feature("Point.2")), 2);

    user.Click("SelOriginP2");
    user.Pick("Point.2");
    EXPECT_EQ(Reports(), Texts());
    user.ChooseFromMenu("SelOriginP1", "Clear Selection");
    EXPECT_EQ(Reports(), (Texts{"Point.2", "modified"}));
    EXPECT_EQ(CurrentState(), "statePPFO1");
    EXPECT_TRUE(user.IsChecked("RadBOrigin1"));

    user.Click("SelDirection2");
    EXPECT_EQ(Reports(), (Texts{"Line.1", "modified"}));
    EXPECT_EQ(CurrentState(), "statePPFFA2");
    user.Click("SelPosButton");
    EXPECT_EQ(CurrentState(), "Exit");
}

TEST_F(PlanarPositioning, HiddenParametersAreNotAskedForButTheAnchorStillIs)
{
    Start(ZOLHUXPPFMode::Initial);
    EXPECT_FALSE(user.IsEnabled("ShowParamButton"));
    EXPECT_EQ(user.Text("ShowParamButton"), "Parameters");
    user.Click("SelOriginP2");
    EXPECT_EQ(StatesAfter({"Point.3"}), Texts{"Exit"});

    user.Click("SelOriginP2");
    ShowParameters();
    user.Click("ShowParamButton");
    EXPECT_EQ(CurrentState(), "statePPFO2");
    EXPECT_EQ(user.Text("SelOriginP2"), "Point.3");
    EXPECT_FALSE(user.Control("SelOriginP2").GetActionTarget()->Describe().selection.empty());
    user.Click("ShowParamButton");
    EXPECT_EQ(StatesAfter({"Point.4", "Point.1", "Line.2"}), (Texts{"statePPFO1", "statePPFFA1", "Exit"}));
}

TEST_F(PlanarPositioning, ADirectionWithComponentsIsPassedOverUnlessItsFieldIsClicked)
{
    Start(ZOLHUXPPFMode::Target);
    ShowParameters();
    user.ChooseFromMenu("SelDirection", "Item");
    user.Type("XComponent", "0");
    EXPECT_FALSE(user.IsEnabled("ComponentsPanel/OK"));
    user.Type("YComponent", "2");
    user.Ok();
    EXPECT_EQ(user.Text("SelDirection"), "(0, 2, 0)");
    EXPECT_EQ(CurrentState(), "statePPFO2");

    user.Click("SelOriginP1");
    EXPECT_EQ(StatesAfter({"Point.1"}), Texts{"statePPFO2"});
    user.Click("SelDirection");
    EXPECT_EQ(CurrentState(), "statePPFFA1");
}

TEST_F(PlanarPositioning, RefusesASecondTransformationAndALayoutOfTheOtherMode)
{
    Start(ZOLHUXPPFMode::Target);
    ZOLGuiPlanarPosFrame& frame = *command->frame;
    ZOLDlgFrame* section = nullptr;
    EXPECT_EQ(frame.BuildLayout(command->holder, section, ZOLHUXPPFVisu::SecondOriginOnTop), kFail);
    EXPECT_EQ(section, nullptr);
    EXPECT_EQ(frame.SetPositionTransfo(nullptr), kFail);

    ZOLIHUXPositionTransfo_var transfo;
    frame.GetPositionTransfo(transfo);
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
    user.Click("SelPosButton");
}

TEST_F(PlanarPositioning, HandlesExistOnlyWhilePositioningIsOnAndAreFrozenByAnElement)
{
    StartSample();
    EXPECT_EQ(std::ranges::count(user.ViewerTexts(), "X"), 2);
    EXPECT_FALSE(AnyContains(user.ViewerTexts(), "Target axis system"));
    ShowParameters();

    // The initial system, at the arc's centre, has no literals to write to.
    const std::string before = workbench.Print();
    user.Drag(ZOLMathPoint(30, -30, 0), ZOLMathPoint(40, -20, 0));
    EXPECT_EQ(workbench.Print(), before);

    user.Pick("Point.4");
    user.Drag(ZOLMathPoint(0, 40, 50), ZOLMathPoint(-10, 20, 50));
    EXPECT_EQ(user.Text("FraLittX"), "0mm");

    user.Click("SelPosButton");
    EXPECT_FALSE(AnyContains(user.ViewerTexts(), "Target axis system"));
    EXPECT_EQ(Transfo()->GetPositionMode(), ZOLHUXPositionMode::Off);
    EXPECT_TRUE(IsNear(EndsOf(Feature("Profile.1")).first, {55, 20, 50}));
}

TEST_F(PlanarPositioning, ADoubleClickOnARotatorInvertsItsAxisAsItsButtonDoes)
{
    StartSample();
    ShowParameters();
    user.Click("SwapXAxisButton");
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
    user.ClickAt(ZOLMathPoint(60, 0, 0));
    EXPECT_NE(user.Text("SelOriginP2"), "No selection");
}

TEST_F(PlanarPositioning, ADirectionNormalToThePlaneIsAnUpdateError)
{
    StartSample();
    ShowParameters();
    user.ChooseFromMenu("SelDirection", "Z");
    EXPECT_TRUE(Contains(user.Message(), "must not be normal"));
}

} // namespace
