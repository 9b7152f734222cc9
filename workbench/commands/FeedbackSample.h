#pragma once

#include "workbench/commands/FieldsPanel.h"

#include "platform/editor/ZOLPathElementAgent.h"
#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"

#include <memory>
#include <ranges>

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

    /// A state that a pick leads to when its condition holds once the pick is taken.
    struct Step
    {
        const char* state;
        std::function<bool()> holds;
    };

    /// Calls the action for each feature of that type that the user picks. A pick leads to the first of the steps
    /// whose condition then holds, such as "Ready", whose prompt asks for OK, or else to the state "Picked", whose
    /// prompt says what is still missing. The pick's agent waits in every state.
    void OnPick(const char* type, std::function<void(const ZOLISpecObject_var&, const ZOLPathElement&)> action,
                const std::vector<Step>& steps = {})
    {
        const auto agent = MakeComponent<ZOLPathElementAgent>("Pick", type);
        std::vector<std::pair<ZOLDialogState*, std::function<bool()>>> next;
        for (const Step& step : steps)
            next.emplace_back(AddPanelState(step.state), step.holds);
        next.emplace_back(AddPanelState("Picked"), [] { return true; });
        const auto fitting = [next] {
            return std::ranges::find_if(next, [](const auto& step) { return step.second(); })->first;
        };

        std::vector<ZOLDialogState*> states{_State};
        std::ranges::copy(next | std::views::keys, std::back_inserter(states));
        for (ZOLDialogState* state : states) {
            state->AddDialogAgent(agent);
            // The state that fits is known only once the action has run; the engine reads the final state after it.
            auto transition = std::make_shared<ZOLDialogTransition*>();
            const auto take = [=, agent = agent.Get()] {
                const ZOLPathElement_var path = agent->GetValue();
                agent->InitializeAcquisition();
                action(path->Find<ZOLISpecObject>(), *path);
                (*transition)->SetFinalState(fitting());
                return true;
            };
            *transition = AddTransition(state, state, IsOutputSetCondition(agent), {take});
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
