#pragma once

#include "platform/command/ZOLDialogAgent.h"

#include <functional>
#include <utility>
#include <vector>

class ZOLStateCommand;

/// Says whether a transition is to fire. An empty condition always holds.
using ZOLStateCondition = std::function<bool()>;

/// What a transition does, or a state when it is entered or left. Any of the three functions may be empty.
struct ZOLDiaAction
{
    using Function = std::function<bool()>;

    explicit operator bool() const { return static_cast<bool>(run); }
    bool Execute() const { return !run || run(); }

    Function run = {}; ///< false keeps the command in its state
    /// With these, the user can undo and redo the transition. The engine has restored the model when they are called.
    Function undo = {};
    Function redo = {};
};

/// One state of a state command, which owns it: the agents that listen in it, in the order they are asked.
class ZOL_API ZOLDialogState
{
public:
    ZOLDialogState(ZOLStateCommand& command, ZOLString name) : _Command(command), _Name(std::move(name)) {}
    ZOLDialogState(const ZOLDialogState&) = delete;
    ZOLDialogState& operator=(const ZOLDialogState&) = delete;

    const ZOLString& GetName() const { return _Name; }
    /// The command that the state belongs to.
    ZOLStateCommand* GetCallingCommand() const { return &_Command; }

    /// The state holds a reference to the agent, and its command becomes the agent's father. Null is passed over.
    void AddDialogAgent(const ZOLDialogAgent_var& agent);
    const std::vector<ZOLDialogAgent_var>& GetAgents() const { return _Agents; }

    const ZOLDiaAction& GetEnterAction() const { return _EnterAction; }
    void SetEnterAction(ZOLDiaAction action) { _EnterAction = std::move(action); }
    const ZOLDiaAction& GetLeaveAction() const { return _LeaveAction; }
    void SetLeaveAction(ZOLDiaAction action) { _LeaveAction = std::move(action); }

private:
    ZOLStateCommand& _Command;
    ZOLString _Name;
    std::vector<ZOLDialogAgent_var> _Agents;
    ZOLDiaAction _EnterAction;
    ZOLDiaAction _LeaveAction;
};

/// One transition of a state command, which owns it. An open transition, one without a final state, ends the command.
class ZOLDialogTransition
{
public:
    ZOLDialogTransition(ZOLDialogState* from, ZOLDialogState* to, ZOLStateCondition condition, ZOLDiaAction action)
        : _From(from), _To(to), _Condition(std::move(condition)), _Action(std::move(action))
    {}

    ZOLDialogState* GetInitialState() const { return _From; }
    ZOLDialogState* GetFinalState() const { return _To; }
    /// The transition's own action may call it: the final state is read afterwards.
    void SetFinalState(ZOLDialogState* state) { _To = state; }

    bool IsEnabled() const { return !_Condition || _Condition(); }
    const ZOLDiaAction& GetAction() const { return _Action; }

private:
    ZOLDialogState* _From;
    ZOLDialogState* _To;
    ZOLStateCondition _Condition;
    ZOLDiaAction _Action;
};
