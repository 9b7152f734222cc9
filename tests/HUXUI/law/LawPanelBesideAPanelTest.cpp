// The law panel opened as a second window, beside the panel of a command that keeps its own.

#include "command/ZOLHUXUIDialog.h"
#include "command/ZOLHUXUIStateCommand.h"
#include "law/ZOLGuiBasicLawPanel.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/law/ZOLIHUXLaw.h"
#include "tests/support/WorkbenchTest.h"

namespace {

/// Makes a law of lengths from a panel of its own, with the library's law panel beside it.
class RampCommand : public ZOLHUXUIStateCommand
{
    ZOL_DECLARE_RESOURCE(RampCommand, ZOLHUXUIStateCommand);

    RampCommand() : ZOLHUXUIStateCommand(nullptr, "Ramp", 0, ZOLCommandMode::Normal) {}

    ZOLISpecObject_var GiveMyFeature() override { return _Law; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }

    void BuildGraph() override
    {
        const ZOLIHUXLawFactory_var factory = ZOLIContainer::GetCurrent();
        _Law = factory->CreateIntegratedLaw(ZOLCke::Magnitude::Length, 10, 30);
        InsertInCurrentContext(_Law, nullptr, false);
        _Panel = new ZOLHUXUIDialog(ZOLApplicationFrame::FindMainWindow(), "RampPanel",
                                    ZOLHUXUIDialog::kOkButton | ZOLHUXUIDialog::kCancelButton);
        _Panel->BuildElements(_Panel);
        BuildLawPanel();
        GetInitialPanelState("Law");
    }

    ZOLIHUXIntegratedLaw_var _Law;
    ZOLGuiBasicLawPanel* _LawPanel = nullptr;

private:
    void BuildLawPanel()
    {
        // A window of the command's panel: it is shown, greyed and ended with it, and what it sends climbs through
        // the panel to the command.
        _LawPanel = new ZOLGuiBasicLawPanel(_Panel, 0);
        _LawPanel->BuildPanel(_Law->GetStartParam(), _Law->GetEndParam(), _Law->GetLawType(),
                              ZOLGuiBasicLawPanel::kConstant | ZOLGuiBasicLawPanel::kLinear);
        _LawPanel->SetVisibility(Visibility::Shown);
        AddAnalyseNotificationCB(_LawPanel, _LawPanel->GetBasicLawPanelChangeLawTypeNotif(),
                                 [this](auto...) { _Law->SetLawType(_LawPanel->GetBasicLawType()); });
    }

    ZOLHUXUIDialog* _Panel = nullptr;
};

using LawPanelBesideAPanel = WorkbenchTest;

TEST_F(LawPanelBesideAPanel, TellsTheCommandAndEndsWithItsPanel)
{
    RampCommand* command = nullptr;
    user.Do("Start Ramp", [&] { command = new RampCommand; });
    EXPECT_TRUE(user.IsShown("RampPanel") && user.IsShown("ZOLGuiBasicLawPanel"));

    user.Click("ConstantBut");
    EXPECT_EQ(command->_Law->GetLawType(), ZOLHUXBasicLawType::Constant);
    user.Type("FraParam1", "25mm");
    EXPECT_DOUBLE_EQ(command->_Law->GetStartParam()->AsReal(), 25.0);

    // The law panel is the newest window, and has no OK of its own: OK is named with its panel.
    user.Click("RampPanel/OK");
    EXPECT_EQ(user.FindControl("ZOLGuiBasicLawPanel"), nullptr);
    EXPECT_EQ(user.CommandCount(), 0);
}

} // namespace
