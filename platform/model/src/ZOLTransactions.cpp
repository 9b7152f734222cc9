/*
 * Records changes as callable actions and replays them for abort, undo and redo. Transactions may
 * nest and share one pending list, which becomes a single step when the last of them closes.
 * During a replay, Record ignores new changes and WhenSettled puts work off until Settle.
 */
#include "platform/model/ZOLTransactions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

ZOLTransactions::Id ZOLTransactions::Begin(const ZOLUnicodeString& title)
{
    // The outermost transaction names the step.
    if (!IsOpen())
        _PendingTitle = title;
    // The mark is the number of changes pending now, where an abort cuts.
    _Open.push_back({++_LastId, _Pending.size()});
    return _LastId;
}

void ZOLTransactions::Commit(Id transaction)
{
    std::erase_if(_Open, [&](const OpenTransaction& open) { return open.id == transaction; });
    // An empty transaction leaves no step and keeps what can be redone.
    if (IsOpen() || _Pending.empty())
        return;
    _Undone.clear();
    _Done.push_back({_PendingTitle, std::exchange(_Pending, {})});
}

void ZOLTransactions::Abort(Id transaction)
{
    const auto open = std::ranges::find(_Open, transaction, &OpenTransaction::id);
    if (open == _Open.end())
        return;
    TakeBack(open->mark);
    Commit(transaction);
}

ZOLTransactions::Changes ZOLTransactions::TakeBack(std::size_t mark)
{
    if (mark >= _Pending.size())
        return {};
    const auto first = _Pending.begin() + static_cast<std::ptrdiff_t>(mark);
    Changes changes(std::make_move_iterator(first), std::make_move_iterator(_Pending.end()));
    _Pending.resize(mark);
    // No mark may lie past the shortened list: after a cut at 3, a mark of 5 becomes 3.
    for (OpenTransaction& open : _Open)
        open.mark = std::min(open.mark, mark);
    Replay(changes, Direction::Backward);
    Settle();
    return changes;
}

void ZOLTransactions::Reapply(Changes changes)
{
    // Replays first and records afterwards, since Record drops whatever arrives during a replay.
    Replay(changes, Direction::Forward);
    for (Change& change : changes)
        Record(std::move(change));
    Settle();
}

bool ZOLTransactions::Undo()
{
    return CanUndo() && MoveStep(_Done, _Undone, Direction::Backward);
}

bool ZOLTransactions::Redo()
{
    return CanRedo() && MoveStep(_Undone, _Done, Direction::Forward);
}

bool ZOLTransactions::MoveStep(std::vector<Step>& from, std::vector<Step>& to, Direction direction)
{
    to.push_back(std::move(from.back()));
    from.pop_back();
    Replay(to.back().changes, direction);
    Settle();
    return true;
}

void ZOLTransactions::Clear()
{
    _Open.clear();
    _Pending.clear();
    _Done.clear();
    _Undone.clear();
}

void ZOLTransactions::Record(Change change)
{
    if (_Replaying)
        return;
    if (IsOpen()) {
        _Pending.push_back(std::move(change));
        return;
    }
    // The undone steps started from a state that is now gone.
    _Undone.clear();
    // A change outside a transaction joins the last step and is undone with it. If there is no
    // step, it is not kept.
    if (!_Done.empty())
        _Done.back().changes.push_back(std::move(change));
}

void ZOLTransactions::WhenSettled(std::function<void()> action)
{
    if (_Replaying)
        _Deferred.push_back(std::move(action));
    else
        action();
}

void ZOLTransactions::Replay(Changes& changes, Direction direction)
{
    _Replaying = true;
    if (direction == Direction::Forward)
        std::for_each(changes.begin(), changes.end(), [](Change& change) { change(); });
    else
        std::for_each(changes.rbegin(), changes.rend(), [](Change& change) { change(); });
    _Replaying = false;
}

void ZOLTransactions::Settle()
{
    // Empties the list before running it. Replaying is over by now, so an action that calls
    // WhenSettled again runs at once.
    for (const auto& action : std::exchange(_Deferred, {}))
        action();
}
