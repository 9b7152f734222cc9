#pragma once

#include "platform/command/ZOLStateCommand.h"

#include <functional>

/// The states of a transformation while its list of elements is open, each with a prompt that fits what is still
/// missing: the first whose condition holds is the one to be in, such as one that offers OK once OK can be pressed;
/// the last one's condition is empty. All of them take the picks of elements. After each change of the inputs,
/// `Follow` moves to the state that fits.
class ListStates
{
public:
    struct Step
    {
        ZOLDialogState* state;
        ZOLStateCondition holds;
    };

    ListStates(ZOLStateCommand& command, std::vector<Step> steps) : _Steps(std::move(steps))
    {
        const ZOLDiaAction moved{[this] {
            _Moved->InitializeAcquisition();
            return true;
        }};
        const ZOLStateCondition hasMoved = ZOLStateCommand::IsOutputSetCondition(_Moved);
        for (const Step& from : _Steps) {
            from.state->AddDialogAgent(_Moved);
            for (const Step& to : _Steps)
                if (to.state != from.state)
                    command.AddTransition(
                        from.state, to.state,
                        ZOLStateCommand::AndCondition(hasMoved, [this, to = to.state] { return Fitting() == to; }),
                        moved);
        }
    }
    ListStates(const ListStates&) = delete;
    ListStates& operator=(const ListStates&) = delete;

    /// The state that fits the inputs, and that an opening list leads to.
    ZOLDialogState* Fitting() const
    {
        return std::ranges::find_if(_Steps, [](const Step& step) { return !step.holds || step.holds(); })->state;
    }

    bool Holds(const ZOLDialogState* state) const
    {
        return std::ranges::any_of(_Steps, [state](const Step& step) { return step.state == state; });
    }

    void Follow(const ZOLDialogState* current)
    {
        if (Holds(current) && current != Fitting())
            _Moved->SetValuation();
    }

private:
    std::vector<Step> _Steps;
    ZOLDialogAgent_var _Moved = MakeComponent<ZOLDialogAgent>(ZOLString("ListMoved"), kNotificationAgentBehavior);
};
