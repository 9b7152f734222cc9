#pragma once

#include "platform/command/ZOLDialogState.h"
#include "platform/model/ZOLTransactions.h"

#include <functional>
#include <list>
#include <optional>
#include <type_traits>
#include <vector>

ZOL_HANDLE(ZOLCommandGlobalUndo);
ZOL_HANDLE(ZOLIContainer);

/// A command that is a graph of states, which a derived class declares in `BuildGraph`.
///
/// When the command starts, the engine opens a transaction, calls `BuildGraph`, enters the initial state and calls
/// `Activate`; so change the model from `BuildGraph` on, never in the constructor. Whenever a listening agent gets its
/// output, the first transition of the current state whose condition holds fires: its action runs and, if that answers
/// true, the state is left and the final one entered, be it the same. At the end the changes become one entry of the
/// undo history, or are undone when the command was given up.
class ZOL_API ZOLStateCommand : public ZOLDialogAgent
{
    ZOL_DECLARE_CLASS(ZOLStateCommand);

    template <class Class>
    using Method = bool (Class::*)(void* data);

    explicit ZOLStateCommand(ZOLString name, ZOLDlgEngBehavior behavior = 0,
                             ZOLCommandMode mode = ZOLCommandMode::Normal);
    ~ZOLStateCommand() override;

    virtual void BuildGraph() {}

    /// Makes the initial state at the first call. Its enter action is `EnterFirstStateAction`.
    ZOLDialogState* GetInitialState(const ZOLString& name);
    ZOLDialogState* AddDialogState(const ZOLString& name);
    /// A null `to` ends the command.
    ZOLDialogTransition* AddTransition(ZOLDialogState* from, ZOLDialogState* to, ZOLStateCondition condition,
                                       ZOLDiaAction action = {});

    /// Null before the start, and once an open transition has fired.
    ZOLDialogState* GetCurrentState() const { return _Current; }
    std::vector<ZOLDialogTransition*> GetTransitionsFrom(const ZOLDialogState* state);
    /// What the status bar asks of the user: the text STATE.Message of the command's resource files.
    ZOLUnicodeString GetPrompt() const;

    // Conditions, filters and actions are plain functions, so a lambda does as well as these.

    static ZOLStateCondition IsOutputSetCondition(const ZOLDialogAgent_var& agent);
    /// The second is asked only when the first leaves the answer open.
    static ZOLStateCondition AndCondition(ZOLStateCondition first, ZOLStateCondition second);
    static ZOLStateCondition OrCondition(ZOLStateCondition first, ZOLStateCondition second);
    static ZOLStateCondition NotCondition(ZOLStateCondition condition);
    /// The second runs only when the first answered true.
    static ZOLDiaAction AndAction(ZOLDiaAction first, ZOLDiaAction second);

    template <class Class>
    ZOLStateCondition Condition(Method<Class> method, void* data = nullptr)
    {
        return Bind(method, data);
    }

    template <class Class>
    ZOLAcquisitionFilter Filter(bool (Class::*method)(ZOLDialogAgent*, void*), void* data = nullptr)
    {
        return [=, this](ZOLDialogAgent* agent) { return (static_cast<Class*>(this)->*method)(agent, data); };
    }

    template <class Class>
    ZOLDiaAction Action(Method<Class> method, std::type_identity_t<Method<Class>> undo = nullptr,
                        std::type_identity_t<Method<Class>> redo = nullptr, void* data = nullptr)
    {
        return {Bind(method, data), Bind(undo, data), Bind(redo, data)};
    }

    /// Has the command's changes undone when it ends, however it ends.
    void ExecuteUndoAtEnd();
    /// Asked when the command ends and keeps its changes.
    virtual ZOLCommandGlobalUndo_var GetGlobalUndo();
    virtual void GetLongHelpIdKey(ZOLString& key, ZOLString& catalogue);

    /// A step is a transition whose action has an undo function. Any other transition makes those before it final.
    bool CanUndoStep() const { return _StepsDone > 0; }
    bool CanRedoStep() const;
    void UndoStep();
    void RedoStep();
    /// Adds a step without a transition: undoing it takes back what changes in the model from now on.
    void AddUndoStep();

protected:
    virtual bool EnterFirstStateAction(void* data);

    /// From now on the changes are kept, even if the command is given up before it reaches its end.
    void KeepChangesAtEnd() { _Outcome = Outcome::Keep; }

    /// After the command's own callbacks, the agents of the current state are asked.
    bool AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification) override;

    void BeforeFirstActivation() override;
    void AfterActivation() override;
    void BeforeDeactivation() override;
    void BeforeCancel(bool aborted) override;
    void AfterCancel(bool aborted) override;

private:
    friend class ZOLDialogAgent;
    friend class ZOLDialogState;

    enum class Outcome { Open, Keep, Undo };

    struct Step
    {
        const ZOLDialogTransition* transition;
        ZOLDialogAgent_var agent;
        std::size_t mark; ///< of the model's changes before it
        ZOLTransactions::Changes takenBack = {};
    };

    template <class Class>
    std::function<bool()> Bind(Method<Class> method, void* data)
    {
        if (!method)
            return {};
        return [=, this] { return (static_cast<Class*>(this)->*method)(data); };
    }

    void OnValuation(ZOLDialogAgent& agent);
    /// Makes a move, then those that the valuations made meanwhile call for.
    void Advance(const std::function<void()>& move);
    void FireFirstEnabled(const ZOLDialogAgent_var& agent);
    bool RunAction(const ZOLDialogTransition& transition, const ZOLDialogAgent_var& agent);
    void GoTo(ZOLDialogState* state);
    void Listen();
    void StopListening();
    void ForgetSteps();
    std::size_t GetMark() const;
    void KeepChanges();

    std::list<ZOLDialogState> _States;
    std::list<ZOLDialogTransition> _Transitions;
    ZOLDialogState* _Initial = nullptr;
    ZOLDialogState* _Current = nullptr;
    ZOLDialogAgent_var _Valued; ///< the agent whose output the transitions have yet to be tried on
    bool _Advancing = false;
    std::vector<Step> _Steps;
    std::size_t _StepsDone = 0;
    /// What an agent changes while it examines the input, such as making a point, belongs to the step too.
    std::optional<std::size_t> _MarkBeforeInput;
    Outcome _Outcome = Outcome::Open;
    ZOLIContainer_var _Container;
    ZOLTransactions::Id _Transaction = 0;
    std::size_t _FirstMark = 0;
    /// Open from construction in a command that another one starts, so that both make one entry of the history even
    /// when the other has ended before this one begins.
    ZOLTransactions::Id _Link = 0;
};
