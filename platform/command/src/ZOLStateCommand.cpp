/*
 * Runs a command as a graph of states, in which a value gained by an agent of the current state
 * fires the first enabled transition. Input enters through AnalyseNotification, OnValuation notes
 * the agent that gained a value, and Advance runs transitions until no value is pending. A
 * transition that can be undone leaves a step with a mark of the model, by which UndoStep and
 * RedoStep move back and forth. The changes lie in one transaction, which AfterCancel keeps or
 * aborts.
 */
#include "platform/command/ZOLStateCommand.h"

#include "platform/command/ZOLCommandGlobalUndo.h"
#include "platform/command/src/RunningCommands.h"
#include "platform/core/ZOLError.h"
#include "platform/model/ZOLIContainer.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLStateCommand, ZOLDialogAgent);

namespace {
/// More transitions than this for one input of the user can only be a graph that goes round in a circle.
constexpr int kLongestChain = 1000;
} // namespace

void ZOLDialogState::AddDialogAgent(const ZOLDialogAgent_var& agent)
{
    if (!agent || std::find(_Agents.begin(), _Agents.end(), agent) != _Agents.end())
        return;
    agent->SetFather(&_Command);
    _Agents.push_back(agent);
}

ZOLStateCommand::ZOLStateCommand(ZOLString name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
    : ZOLDialogAgent(std::move(name), behavior, mode), _Container(ZOLIContainer::GetCurrent())
{
    if (_Container && mode == ZOLCommandMode::FromSelection && _Container->GetTransactions().IsOpen())
        _Link = _Container->GetTransactions().Begin();
}

ZOLStateCommand::~ZOLStateCommand()
{
    if (!_Container)
        return;
    // Still open only when `Cancel` raised an error.
    _Container->GetTransactions().Abort(_Transaction);
    _Container->GetTransactions().Commit(_Link);
}

ZOLDialogState* ZOLStateCommand::GetInitialState(const ZOLString& name)
{
    if (!_Initial) {
        _Initial = AddDialogState(name);
        _Initial->SetEnterAction(Action(&ZOLStateCommand::EnterFirstStateAction));
    }
    return _Initial;
}

ZOLDialogState* ZOLStateCommand::AddDialogState(const ZOLString& name)
{
    // Transitions, _Initial and _Current hold this address, so a state must not move while the
    // graph is in use.
    return &_States.emplace_back(*this, name);
}

ZOLDialogTransition* ZOLStateCommand::AddTransition(ZOLDialogState* from, ZOLDialogState* to,
                                                    ZOLStateCondition condition, ZOLDiaAction action)
{
    return &_Transitions.emplace_back(from, to, std::move(condition), std::move(action));
}

// Keeps the order in which the transitions were added, which decides in FireFirstEnabled which one
// wins.
std::vector<ZOLDialogTransition*> ZOLStateCommand::GetTransitionsFrom(const ZOLDialogState* state)
{
    std::vector<ZOLDialogTransition*> transitions;
    for (ZOLDialogTransition& transition : _Transitions)
        if (state && transition.GetInitialState() == state)
            transitions.push_back(&transition);
    return transitions;
}

ZOLUnicodeString ZOLStateCommand::GetPrompt() const
{
    return _Current ? FindResource(_Current->GetName() + ".Message") : ZOLUnicodeString();
}

ZOLStateCondition ZOLStateCommand::IsOutputSetCondition(const ZOLDialogAgent_var& agent)
{
    return [agent] { return agent && agent->IsOutputSet(); };
}

ZOLStateCondition ZOLStateCommand::AndCondition(ZOLStateCondition first, ZOLStateCondition second)
{
    return [=] { return (!first || first()) && (!second || second()); };
}

ZOLStateCondition ZOLStateCommand::OrCondition(ZOLStateCondition first, ZOLStateCondition second)
{
    // An empty condition counts as true, as in AndCondition, so one empty operand makes the whole
    // true.
    return [=] { return !first || first() || !second || second(); };
}

ZOLStateCondition ZOLStateCommand::NotCondition(ZOLStateCondition condition)
{
    return [=] { return condition && !condition(); };
}

ZOLDiaAction ZOLStateCommand::AndAction(ZOLDiaAction first, ZOLDiaAction second)
{
    ZOLDiaAction both{AndCondition(first.run, second.run)};
    // Undo runs in reverse order. If either part lacks an undo, the pair has none, and RunAction
    // then forgets the earlier steps.
    if (first.undo && second.undo) {
        both.undo = AndCondition(second.undo, first.undo);
        both.redo = AndCondition(first.redo, second.redo);
    }
    return both;
}

void ZOLStateCommand::ExecuteUndoAtEnd()
{
    if (_Outcome == Outcome::Open)
        _Outcome = Outcome::Undo;
}

ZOLCommandGlobalUndo_var ZOLStateCommand::GetGlobalUndo()
{
    return nullptr;
}

void ZOLStateCommand::GetLongHelpIdKey(ZOLString& key, ZOLString& catalogue)
{
    key = "LongHelpId";
    catalogue = GetResourceFilename(0);
}

bool ZOLStateCommand::EnterFirstStateAction(void*)
{
    return true;
}

bool ZOLStateCommand::AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    if (ZOLDialogAgent::AnalyseNotification(sender, notification))
        return true;
    if (!_Current || !IsRunning())
        return false;
    // The mark is taken before an agent sees the input, so that undoing the step also takes back
    // what the agent changed while examining it. The guard clears the mark on return and on error
    // alike.
    struct Guard
    {
        ~Guard() { mark.reset(); }
        std::optional<std::size_t>& mark;
    } guard{_MarkBeforeInput = GetMark()};

    // A copy, since the transition that an agent sets off may add agents.
    for (const ZOLDialogAgent_var& agent : std::vector(_Current->GetAgents()))
        if (agent->IsListening() && agent->Examine(sender, notification))
            return true;
    return false;
}

void ZOLStateCommand::BeforeFirstActivation()
{
    if (_Container) {
        _Transaction = _Container->GetTransactions().Begin(GetName().Std());
        _FirstMark = GetMark();
    }
    BuildGraph();
    _Current = _Initial;
    if (_Current)
        _Current->GetEnterAction().Execute();
}

void ZOLStateCommand::AfterActivation()
{
    // Done inside Advance so that a value gained during Listen is only noted, and its transition
    // fires once Listen has finished.
    Advance([this] {
        Listen();
        // An agent may have got its output while it was not listening, as from the first enter action.
        if (_Current)
            for (const ZOLDialogAgent_var& agent : _Current->GetAgents())
                if (!_Valued && agent->IsOutputSet() && std::exchange(agent->_Unheard, false))
                    _Valued = agent;
    });
}

void ZOLStateCommand::BeforeDeactivation()
{
    StopListening();
    // What the other command changes will lie on top of them.
    ForgetSteps();
}

void ZOLStateCommand::BeforeCancel(bool)
{
    StopListening();
    std::vector<ZOLDialogAgent_var> agents;
    for (const ZOLDialogState& state : _States)
        for (const ZOLDialogAgent_var& agent : state.GetAgents())
            if (std::find(agents.begin(), agents.end(), agent) == agents.end())
                agents.push_back(agent);
    for (const ZOLDialogAgent_var& agent : agents)
        agent->Cancel(this, nullptr);
}

void ZOLStateCommand::AfterCancel(bool aborted)
{
    ForgetSteps();
    if (!_Container)
        return;
    // An open outcome follows the way the command ended: changes are kept at a normal end and
    // taken back when it was aborted. Outcome Undo takes them back either way.
    if (_Outcome == Outcome::Undo || (aborted && _Outcome == Outcome::Open))
        _Container->GetTransactions().Abort(_Transaction);
    else
        KeepChanges();
    _Container->GetTransactions().Commit(_Link);
}

void ZOLStateCommand::KeepChanges()
{
    ZOLTransactions& transactions = _Container->GetTransactions();
    // If the mark has not moved since the start, say 4 then and 4 now, no global undo is asked
    // for.
    const ZOLCommandGlobalUndo_var global = GetMark() > _FirstMark ? GetGlobalUndo() : nullptr;
    if (global) {
        // Recorded before the commit so that it becomes part of this transaction. The flag flips
        // at each call: the first, an undo, makes it false and leads to AfterUndo; the next, a
        // redo, makes it true and leads to AfterRedo.
        transactions.Record([&transactions, global, done = true]() mutable {
            done = !done;
            transactions.WhenSettled([global, done] { done ? global->AfterRedo() : global->AfterUndo(); });
        });
    }
    transactions.Commit(_Transaction);
}

void ZOLStateCommand::OnValuation(ZOLDialogAgent& agent)
{
    // Replaces a value that was noted but not yet handled. While Advance is running, its loop
    // picks this one up, so transitions do not nest.
    _Valued = &agent;
    if (!_Advancing)
        Advance([] {});
}

void ZOLStateCommand::Advance(const std::function<void()>& move)
{
    struct Guard
    {
        ~Guard() { advancing = false; }
        bool& advancing;
    } guard{_Advancing = true};

    move();
    for (int chain = 0; _Valued; ++chain) {
        const ZOLDialogAgent_var agent = std::exchange(_Valued, nullptr);
        ZOL_ASSERT(chain < kLongestChain);
        if (IsRunning())
            FireFirstEnabled(agent);
    }
}

void ZOLStateCommand::FireFirstEnabled(const ZOLDialogAgent_var& agent)
{
    for (const ZOLDialogTransition* transition : GetTransitionsFrom(_Current)) {
        if (!transition->IsEnabled())
            continue;
        // Only the first enabled transition is tried: if its action fails, the command stays in
        // its state.
        if (RunAction(*transition, agent))
            GoTo(transition->GetFinalState());
        return;
    }
}

bool ZOLStateCommand::RunAction(const ZOLDialogTransition& transition, const ZOLDialogAgent_var& agent)
{
    // Only the first transition after an input uses the mark taken before it; those chained behind
    // it start from the model as it is now.
    const std::size_t mark = std::exchange(_MarkBeforeInput, std::nullopt).value_or(GetMark());
    if (!transition.GetAction().Execute())
        return false;
    if (transition.GetAction().undo) {
        // Drops the steps that were undone before the new one is added: with three steps of which
        // one is done, the size goes to 1 and then 2, and two are done.
        _Steps.resize(_StepsDone++);
        _Steps.push_back({&transition, agent, mark});
    } else {
        // There is no way back across an action without an undo, so the steps before it go too.
        ForgetSteps();
    }
    return true;
}

void ZOLStateCommand::GoTo(ZOLDialogState* state)
{
    StopListening();
    _Current->GetLeaveAction().Execute();
    _Current = state;
    // No final state means that the command ends, as aborted if its outcome is Undo.
    if (!state)
        return RunningCommands::Get().RequestEnd(*this, _Outcome == Outcome::Undo);

    // The enter action may give an agent its output, to pass straight on.
    for (const ZOLDialogAgent_var& agent : state->GetAgents())
        agent->_Listening = true;
    state->GetEnterAction().Execute();
    Listen();
}

void ZOLStateCommand::Listen()
{
    if (!_Current || !IsRunning())
        return;
    for (const ZOLDialogAgent_var& agent : std::vector(_Current->GetAgents())) {
        agent->_Listening = true;
        agent->Activate(this, nullptr);
    }
}

void ZOLStateCommand::StopListening()
{
    if (!_Current)
        return;
    // The flag is cleared first, so a value gained during Desactivate is marked unheard and fires
    // nothing.
    for (const ZOLDialogAgent_var& agent : std::vector(_Current->GetAgents()))
        if (std::exchange(agent->_Listening, false))
            agent->Desactivate(this, nullptr);
}

std::size_t ZOLStateCommand::GetMark() const
{
    return _Container ? _Container->GetTransactions().GetMark() : 0;
}

void ZOLStateCommand::AddUndoStep()
{
    _Steps.resize(_StepsDone++);
    // A step without a transition restores the model and leaves the state alone. Call this before
    // the change it should cover, since the mark is taken here.
    _Steps.push_back({nullptr, nullptr, GetMark()});
}

void ZOLStateCommand::ForgetSteps()
{
    _Steps.clear();
    _StepsDone = 0;
}

bool ZOLStateCommand::CanRedoStep() const
{
    // What was taken back only fits the model as it was left.
    return _StepsDone < _Steps.size() && _Steps[_StepsDone].mark == GetMark();
}

void ZOLStateCommand::UndoStep()
{
    if (!CanUndoStep())
        return;
    Advance([this] {
        // The step stays in the list for RedoStep. The model is taken back first, then the agent's
        // value, then the action, and the state changes last.
        Step& step = _Steps[--_StepsDone];
        if (_Container)
            step.takenBack = _Container->GetTransactions().TakeBack(step.mark);
        if (!step.transition)
            return;
        step.agent->UndoValue();
        step.transition->GetAction().undo();
        GoTo(step.transition->GetInitialState());
    });
}

void ZOLStateCommand::RedoStep()
{
    if (!CanRedoStep())
        return;
    Advance([this] {
        Step& step = _Steps[_StepsDone++];
        if (_Container)
            _Container->GetTransactions().Reapply(std::move(step.takenBack));
        if (!step.transition)
            return;
        step.agent->RedoValue();
        if (const auto& redo = step.transition->GetAction().redo)
            redo();
        GoTo(step.transition->GetFinalState());
    });
}
