#pragma once

#include "workbench/commands/FieldsPanel.h"

#include "command/ZOLHUXUIStateCommand.h"

/// What the samples that embed the library's frames share: one feature, and a panel whose controls stand in a column
/// and whose texts are in the command's own catalogue.
class FrameSample : public ZOLHUXUIStateCommand
{
public:
    ZOLISpecObject_var GiveMyFeature() override { return _Feature; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel.Get(); }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kNotImplemented; }

    bool UpdateOKAction(void* data) override
    {
        return Succeeded(ValidateResult(_Feature, true)) && ZOLHUXUIStateCommand::UpdateOKAction(data);
    }

protected:
    explicit FrameSample(const ZOLString& name) : ZOLHUXUIStateCommand(nullptr, name, 0, ZOLCommandMode::Normal) {}

    FrameSample(const ZOLString& name, ZOLISpecObject_var edited)
        : ZOLHUXUIStateCommand(name, 0, ZOLCommandMode::Normal), _Feature(std::move(edited))
    {}

    FieldsPanel* CreatePanel()
    {
        _Panel = new FieldsPanel(GetResourceFilename());
        _Panel->SetFather(this);
        return _Panel.Get();
    }

    /// Runs the action whenever that notification reaches the command, from the sender or, if that is null, from any.
    void On(ZOLCommand* sender, ZOLNotificationClass notification, std::function<void()> action)
    {
        AddAnalyseNotificationCB(sender, notification, [action = std::move(action)](auto*, auto*) { action(); });
    }

    /// Makes `first` the initial state, and leads to the state `then` whenever the action that it returns is called: so
    /// that once the user has given something, the prompt asks for OK or for more rather than for the first values.
    std::function<void()> AddSecondStep(const char* first, const char* then)
    {
        ZOLDialogState* start = GetInitialPanelState(first);
        ZOLDialogState* next = AddPanelState(then);
        const ZOLDialogAgent_var given = MakeComponent<ZOLDialogAgent>(then, kNotificationAgentBehavior);
        for (ZOLDialogState* state : {start, next}) {
            state->AddDialogAgent(given);
            AddTransition(state, next, IsOutputSetCondition(given), {[given] {
                              given->InitializeAcquisition();
                              return true;
                          }});
        }
        return [given] { given->SetValuation(); };
    }

    /// Shows the feature as it now is.
    void Preview() { UpdateCurrentFeature(_Feature, false, true); }

    ZOLISpecObject_var _Feature;

private:
    ZOLSysWeakRef<FieldsPanel> _Panel;
};
