#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLDlgWindow.h"

#include <functional>
#include <initializer_list>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLMMUIPanelStateCmd, ZOLMMUIStateCommand);

namespace {

class UndoOfDialog : public ZOLExtension<ZOLDialogAgentExt, ZOLDlgDialog>
{
    void SetBehavior(ZOLDlgEngBehavior behavior) override { _WithUndo = (behavior & kWithUndo) != 0; }

    void RegisterUndoStep(int) override
    {
        if (auto* command = ZOLSysDynamicCast<ZOLStateCommand>(Self().GetFather()); command && _WithUndo)
            command->AddUndoStep();
    }

    bool _WithUndo = false;
};
const ZOLExtensionRow<UndoOfDialog> undoRow{"ZOLDlgDialog"};

} // namespace

/// Hears one button of the command's panels, whenever those are made, and of no other dialog.
class ZOLMMUIPanelStateCmd::ButtonAgent : public ZOLDialogAgent
{
public:
    ButtonAgent(ZOLMMUIPanelStateCmd& command, std::initializer_list<ZOLNotification*> notifications)
        : ZOLDialogAgent("PanelButton", kNotificationAgentBehavior), _Command(command)
    {
        for (const ZOLNotification* notification : notifications)
            AcceptOnNotify(nullptr, notification);
    }

    bool Examine(ZOLCommand* sender, ZOLNotification* notification) override
    {
        const bool fromPanel = sender == _Command.GiveMyPanel() || sender == _Command.GiveMyVidPanel();
        return fromPanel && ZOLDialogAgent::Examine(sender, notification);
    }

private:
    ZOLMMUIPanelStateCmd& _Command;
};

ZOLDialogState* ZOLMMUIPanelStateCmd::GetInitialPanelState(const ZOLString& name)
{
    ZOLDialogState* state = GetInitialState(name);
    return state->GetAgents().empty() ? PlugButtons(state) : state;
}

ZOLDialogState* ZOLMMUIPanelStateCmd::AddPanelState(const ZOLString& name)
{
    return PlugButtons(AddDialogState(name));
}

ZOLDialogState* ZOLMMUIPanelStateCmd::PlugButtons(ZOLDialogState* state)
{
    const auto plug = [&](std::initializer_list<ZOLNotification*> notifications, ZOLDialogState* to,
                          std::function<bool()> action) {
        const ZOLDialogAgent_var agent = MakeComponent<ButtonAgent>(*this, notifications);
        state->AddDialogAgent(agent);
        AddTransition(state, to, IsOutputSetCondition(agent), {[=] {
                          agent->InitializeAcquisition();
                          return action();
                      }});
    };
    plug({ZOLDlgDialog::GetDiaOKNotification()}, nullptr, [this] { return Validate(); });
    plug({ZOLDlgDialog::GetDiaCANCELNotification(), ZOLDlgDialog::GetDiaCLOSENotification(),
          ZOLDlgDialog::GetWindCloseNotification()},
         nullptr, [this] { return GiveUp(); });
    plug({ZOLDlgDialog::GetDiaPREVIEWNotification()}, state, [this] { return PreviewAction(nullptr); });
    plug({ZOLDlgDialog::GetDiaAPPLYNotification()}, state, [this] { return ApplyAction(nullptr); });
    return state;
}

bool ZOLMMUIPanelStateCmd::Validate()
{
    // An action may have asked for the command to be cancelled.
    if (!RunOkActionAndUpdate() || !IsRunning() || !UpdateOKAction(nullptr))
        return false;
    _Phase = Phase::Validated;
    if (IsRunning())
        KeepChangesAtEnd();
    return true;
}

bool ZOLMMUIPanelStateCmd::GiveUp()
{
    if (!CancelAction(nullptr))
        return false;
    _Phase = Phase::Cancelled;
    ExecuteUndoAtEnd();
    return true;
}

bool ZOLMMUIPanelStateCmd::OkAction(void*)
{
    return true;
}

bool ZOLMMUIPanelStateCmd::UpdateOKAction(void*)
{
    return true;
}

bool ZOLMMUIPanelStateCmd::CancelAction(void*)
{
    return true;
}

bool ZOLMMUIPanelStateCmd::PreviewAction(void*)
{
    return true;
}

bool ZOLMMUIPanelStateCmd::ApplyAction(void* data)
{
    return PreviewAction(data);
}

std::vector<ZOLDlgDialog*> ZOLMMUIPanelStateCmd::GetPanels()
{
    std::vector<ZOLDlgDialog*> panels{GiveMyPanel(), GiveMyVidPanel()};
    std::erase(panels, nullptr);
    return panels;
}

void ZOLMMUIPanelStateCmd::BeforeFirstActivation()
{
    ZOLMMUIStateCommand::BeforeFirstActivation();
    for (ZOLDlgDialog* panel : GetPanels())
        panel->SetFather(this);
}

void ZOLMMUIPanelStateCmd::AfterActivation()
{
    for (ZOLDlgDialog* panel : GetPanels()) {
        panel->SetVisibility(ShownIf(!IsValidated()));
        panel->SetSensitivity(Sensitivity::On);
    }
    ZOLMMUIStateCommand::AfterActivation();
}

void ZOLMMUIPanelStateCmd::BeforeDeactivation()
{
    ZOLMMUIStateCommand::BeforeDeactivation();
    // A panel that waits for the command over it stays in sight, greyed, so that the user still sees the field that
    // waits. A validated one only waits for its repetition.
    for (ZOLDlgDialog* panel : GetPanels()) {
        if (IsValidated())
            panel->SetVisibility(Visibility::Hidden);
        else
            panel->SetSensitivity(Sensitivity::Off);
    }
}

void ZOLMMUIPanelStateCmd::BeforeCancel(bool aborted)
{
    if (aborted && _Phase == Phase::Open)
        GiveUp();
    // `Cancel` may forget the panels, or end them itself.
    for (ZOLDlgDialog* panel : GetPanels())
        _PanelsToEnd.emplace_back(panel);
    ZOLMMUIStateCommand::BeforeCancel(aborted);
}

void ZOLMMUIPanelStateCmd::AfterCancel(bool aborted)
{
    for (const auto& panel : _PanelsToEnd)
        if (panel && !panel->IsDestructionRequested())
            panel->RequestDelayedDestruction();
    ZOLMMUIStateCommand::AfterCancel(aborted);
}
