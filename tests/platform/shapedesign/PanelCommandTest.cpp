// A command written on the platform alone, without the library.

#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/shapedesign/commands/ZOLSurfacicUIStateCommand.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "tests/support/WorkbenchTest.h"

namespace {

// Picks two points in two states and makes a line of them. One agent serves both states and one
// action both transitions; the action tells the first pick from the second by whether _Start is
// set.
class TwoPointLine : public ZOLSurfacicUIStateCommand
{
public:
    TwoPointLine() : ZOLSurfacicUIStateCommand("TwoPointLine", 0, ZOLCommandMode::Normal, true) {}

    // Null until the second point is picked, as the line is made only then.
    ZOLISpecObject_var GiveMyFeature() override { return _Line; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    void BuildGraph() override
    {
        _Panel = new ZOLFrmDialog(ZOLApplicationFrame::FindMainWindow(), "LinePanel",
                                  ZOLDlgDialog::kOkButton | ZOLDlgDialog::kCancelButton | ZOLDlgDialog::kPreviewButton);
        _Agent->SetOrderedPointAcq();
        ZOLDialogState* first = GetInitialPanelState("First");
        ZOLDialogState* second = AddPanelState("Second");
        first->AddDialogAgent(_Agent);
        second->AddDialogAgent(_Agent);
        AddTransition(first, second, IsOutputSetCondition(_Agent), Action(&TwoPointLine::TakePoint));
        AddTransition(second, AddPanelState("Done"), IsOutputSetCondition(_Agent), Action(&TwoPointLine::TakePoint));
    }

private:
    bool TakePoint(void*)
    {
        // On the first pick _Start is still null and no line is made; on the second it holds the
        // first point, which has to be read before it is replaced below.
        if (_Start)
            _Line = QuillonServices::GetCurrentHUXFactory()->CreateLine(_Start, _Agent->GetFeature());
        _Start = _Agent->GetFeature();
        // Empties the agent, so that the output of this pick does not also satisfy the condition
        // of the next transition.
        _Agent->InitializeAcquisition();
        return true;
    }

    ZOLHUXUIFeatureAgent_var _Agent = MakeComponent<ZOLHUXUIFeatureAgent>("Point");
    ZOLISpecObject_var _Start;
    ZOLISpecObject_var _Line;
    ZOLDlgDialog* _Panel = nullptr;
};

class PanelCommand : public WorkbenchTest
{
protected:
    void PreviewALine()
    {
        user.Do("start the line command", [] { new TwoPointLine; });
        user.Pick("Point.1");
        user.ClickAt(ZOLMathPoint(0, 40, 30));
        user.Preview();
        // The clicked place is sqrt(40 * 40 + 30 * 30) = 50 from the origin. Repeated runs find
        // the name Line.4 again only if the line before was given up entirely.
        EXPECT_NEAR(LengthOf(Feature("Line.4")), 50, 1e-9);
    }

    // Taken while the fixture is built, when the workbench stands and no command has started yet.
    const std::string before = workbench.Print();
};

TEST_F(PanelCommand, OkAddsALineThatUndoRemovesAndRedoBringsBack)
{
    PreviewALine();
    user.Ok();
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_TRUE(Feature("Line.4")->IsUpToDate());

    user.Undo();
    EXPECT_EQ(workbench.Print(), before);
    user.Redo();
    EXPECT_NEAR(LengthOf(Feature("Line.4")), 50, 1e-9);
}

TEST_F(PanelCommand, EveryWayOfGivingUpLeavesNoTrace)
{
    const std::function<void()> ways[] = {
        [&] { user.Cancel(); },
        [&] { user.Escape(); },
        [&] { user.CloseWindow(); },
        [&] {
            // Starting the second command has to end the one in preview; the second is then
            // cancelled itself, so that the count comes to 0.
            user.Do("start another command", [] { new TwoPointLine; });
            user.Cancel();
        },
    };
    // The first run lets the viewer and the editor make what they keep.
    PreviewALine();
    user.Cancel();
    const ZOLCensus start = ZOLCensus::Take();
    for (const auto& giveUp : ways) {
        PreviewALine();
        giveUp();
        EXPECT_EQ(user.CommandCount(), 0);
        EXPECT_EQ(workbench.Print(), before);
        EXPECT_EQ(ZOLCensus::Take().ChangesSince(start), "");
    }
}

} // namespace
