#pragma once

#include "platform/core/ZOLString.h"

#include <functional>
#include <vector>

/// The undo history of a container.
///
/// Transactions may overlap, as those of stacked commands do; when the last open one is committed, all that was kept
/// becomes one step of the history. What changes in the part while none is open joins the last step.
class ZOL_API ZOLTransactions
{
public:
    /// Exchanges a piece of the model with the value that the function holds: called once it undoes, again it redoes.
    using Change = std::function<void()>;
    using Changes = std::vector<Change>;
    /// Never 0. Ending a transaction that is not open does nothing.
    using Id = int;

    ZOLTransactions() = default;
    ZOLTransactions(const ZOLTransactions&) = delete;
    ZOLTransactions& operator=(const ZOLTransactions&) = delete;

    Id Begin(const ZOLUnicodeString& title = {});
    void Commit(Id transaction);
    /// Undoes all that has changed since it began, whichever transaction made the change.
    void Abort(Id transaction);
    bool IsOpen() const { return !_Open.empty(); }

    /// For undoing the steps of a running command: `TakeBack` undoes what changed since the mark was taken, and hands
    /// it over for `Reapply`, which is only valid while nothing else has changed.
    std::size_t GetMark() const { return _Pending.size(); }
    Changes TakeBack(std::size_t mark);
    void Reapply(Changes changes);
    /// Undoes for good what changed since the mark: for an attempt that has been refused.
    void Revert(std::size_t mark) { TakeBack(mark); }

    /// Neither is possible while a transaction is open.
    bool CanUndo() const { return !IsOpen() && !_Done.empty(); }
    bool CanRedo() const { return !IsOpen() && !_Undone.empty(); }
    int GetUndoDepth() const { return static_cast<int>(_Done.size()); }
    bool Undo();
    bool Redo();
    ZOLUnicodeString GetUndoTitle() const { return CanUndo() ? _Done.back().title : ZOLUnicodeString(); }
    ZOLUnicodeString GetRedoTitle() const { return CanRedo() ? _Undone.back().title : ZOLUnicodeString(); }

    /// Forgets the history, and lets go of what only it kept alive.
    void Clear();

    /// Enters a change that has just been made.
    void Record(Change change);
    /// Runs the action once the changes being undone or redone are all through, or now.
    void WhenSettled(std::function<void()> action);

private:
    struct Step
    {
        ZOLUnicodeString title;
        Changes changes;
    };
    struct OpenTransaction
    {
        Id id;
        std::size_t mark;
    };
    enum class Direction { Backward, Forward };

    void Replay(Changes& changes, Direction direction);
    void Settle();
    bool MoveStep(std::vector<Step>& from, std::vector<Step>& to, Direction direction);

    std::vector<OpenTransaction> _Open;
    Changes _Pending;
    ZOLUnicodeString _PendingTitle;
    std::vector<Step> _Done;
    std::vector<Step> _Undone;
    std::vector<std::function<void()>> _Deferred;
    bool _Replaying = false;
    Id _LastId = 0;
};
