#pragma once

#include "workbench/commands/FieldsPanel.h"

#include "platform/editor/ZOLPathElementAgent.h"
#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"

/// What the samples of the library's feedback share: one state, and a panel whose texts are in the command's own
/// catalogue. A derived class puts its feedback on the screen in `Start`; its symbols end with it.
class FeedbackSample : public ZOLMMUIPanelStateCmd
{
public:
    FieldsPanel* GiveMyPanel() override { return _Panel.Get(); }

    void BuildGraph() final
    {
        _Panel = new FieldsPanel(GetResourceFilename());
        _State = GetInitialPanelState("Show");
        Start();
    }

    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override
    {
        for (ZOLCommand* symbol : std::exchange(_Symbols, {}))
            symbol->RequestDelayedDestruction();
        return ZOLMMUIPanelStateCmd::Cancel(from, why);
    }

protected:
    explicit FeedbackSample(const ZOLString& name) : ZOLMMUIPanelStateCmd(name, 0, ZOLCommandMode::Normal, true) {}

    virtual void Start() = 0;

    /// Adds a check button to the panel, and calls the action with its state now and at each click.
    void AddSwitch(const char* name, bool on, const std::function<void(bool)>& action)
    {
        auto* button = _Panel->AddControl<ZOLDlgCheckButton>(name);
        button->SetState(CheckedIf(on));
        AddAnalyseNotificationCB(button, button->GetModifyNotification(),
                                 [=](auto...) { action(button->IsChecked()); });
        action(on);
    }

    /// Calls the action for each feature of that type that the user picks. A pick leads to the state "Picked", whose
    /// prompt says what is still missing, or, when `completes` answers true before the action, to the state "Ready",
    /// whose prompt asks for OK. The pick's agent waits in every state.
    void OnPick(const char* type, std::function<void(const ZOLISpecObject_var&, const ZOLPathElement&)> action,
                std::function<bool()> completes = {})
    {
        const auto agent = MakeComponent<ZOLPathElementAgent>("Pick", type);
        const auto take = [agent = agent.Get(), action = std::move(action)] {
            const ZOLPathElement_var path = agent->GetValue();
            agent->InitializeAcquisition();
            action(path->Find<ZOLISpecObject>(), *path);
            return true;
        };
        ZOLDialogState* picked = AddPanelState("Picked");
        ZOLDialogState* ready = completes ? AddPanelState("Ready") : nullptr;
        for (ZOLDialogState* state : {_State, picked, ready}) {
            if (!state)
                continue;
            state->AddDialogAgent(agent);
            if (ready)
                AddTransition(state, ready, AndCondition(IsOutputSetCondition(agent), completes), {take});
            AddTransition(state, picked, IsOutputSetCondition(agent), {take});
        }
    }

    /// Makes a symbol under this command.
    template <class Symbol, class... Arguments>
    Symbol* AddSymbol(Arguments&&... arguments)
    {
        auto* symbol = new Symbol(this, std::forward<Arguments>(arguments)...);
        _Symbols.push_back(symbol);
        return symbol;
    }

private:
    ZOLSysWeakRef<FieldsPanel> _Panel;
    ZOLDialogState* _State = nullptr;
    std::vector<ZOLCommand*> _Symbols;
};
