#pragma once

#include "platform/command/ZOLStateCommand.h"

/// The states of a transformation while its list of elements is open, each with a prompt that fits what is still
/// missing: the first whose condition holds is the one to be in, such as one that offers OK once OK can be pressed;
/// the last one's condition is empty. After each change of the inputs, `Follow` points every move from one of them to
/// another, or to itself, at the one that now fits. The engine reads a transition's final state once its action has
/// run, so the move that changed the inputs lands there, and an undo of it still goes back to where it started.
class ListStates
{
public:
    struct Step
    {
        ZOLDialogState* state;
        ZOLStateCondition holds;
    };

    ListStates(ZOLStateCommand& command, std::vector<Step> steps) : _Command(command), _Steps(std::move(steps)) {}
    ListStates(const ListStates&) = delete;
    ListStates& operator=(const ListStates&) = delete;

    /// The state that fits the inputs, and that an opening list leads to.
    ZOLDialogState* Fitting() const
    {
        return std::ranges::find_if(_Steps, [](const Step& step) { return !step.holds || step.holds(); })->state;
    }

    void Follow()
    {
        ZOLDialogState* fitting = Fitting();
        for (const Step& from : _Steps)
            for (ZOLDialogTransition* transition : _Command.GetTransitionsFrom(from.state))
                if (Holds(transition->GetFinalState()))
                    transition->SetFinalState(fitting);
    }

    bool Holds(const ZOLDialogState* state) const
    {
        return std::ranges::any_of(_Steps, [state](const Step& step) { return step.state == state; });
    }

private:
    ZOLStateCommand& _Command;
    std::vector<Step> _Steps;
};
