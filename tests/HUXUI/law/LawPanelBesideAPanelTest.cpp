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
        // A window of the command's panel, which it ends with; what it sends climbs through the panel to the
        // command. Without buttons, since only the command's panel has the OK that ends the command.
        _LawPanel = new ZOLGuiBasicLawPanel(_Panel, ZOLGuiBasicLawPanel::kNoButtons);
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
    EXPECT_DOUBLE_EQ(ZOLStoredValueOf(command->_Law->GetStartParam()), 25.0);

    // Its close box only sends the panel's close notification, which this command does not answer.
    user.CloseWindow("ZOLGuiBasicLawPanel");
    EXPECT_TRUE(user.IsShown("ZOLGuiBasicLawPanel") && user.CommandCount() == 1);

    // The OK of the command's panel, which is the only one.
    user.Ok();
    EXPECT_EQ(user.FindControl("ZOLGuiBasicLawPanel"), nullptr);
    EXPECT_EQ(user.CommandCount(), 0);
}

} // namespace
