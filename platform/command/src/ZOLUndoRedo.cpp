/*
 * Sends undo and redo to the steps of the active state command or, when no command is active, to
 * the history of the current container. CanUndo and CanRedo choose in the same way and also refuse
 * while locked; Undo and Redo ask them before dispatching.
 */
#include "platform/command/host/ZOLUndoRedo.h"

#include "platform/command/ZOLCommandGlobalUndo.h"
#include "platform/command/ZOLStateCommand.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/model/ZOLIContainer.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLCommandGlobalUndo, ZOLBaseUnknown);

namespace {

bool locked = false;

ZOLStateCommand* ActiveStateCommand()
{
    return ZOLSysDynamicCast<ZOLStateCommand>(ZOLCommand::GetActiveCommand());
}

/// The history of whole commands; null while one runs or no part is open.
ZOLTransactions* History()
{
    const ZOLIContainer_var container = ZOLIContainer::GetCurrent();
    return container && !ZOLCommand::GetActiveCommand() ? &container->GetTransactions() : nullptr;
}

} // namespace

ZOLStatus ZOLAfrLockUndoRedoTransactions()
{
    // Locks do not nest: a second lock gets kFail, and a single unlock releases it.
    return std::exchange(locked, true) ? kFail : kOk;
}

void ZOLAfrUnlockUndoRedoTransactions()
{
    locked = false;
}

bool ZOLUndoRedo::CanUndo()
{
    if (locked)
        return false;
    // With an active command of another kind both sources are null, so the answer is false.
    return ActiveStateCommand() ? ActiveStateCommand()->CanUndoStep() : History() && History()->CanUndo();
}

bool ZOLUndoRedo::CanRedo()
{
    if (locked)
        return false;
    return ActiveStateCommand() ? ActiveStateCommand()->CanRedoStep() : History() && History()->CanRedo();
}

void ZOLUndoRedo::Undo()
{
    if (!CanUndo())
        return;
    ZOLEventLoop::Dispatch([] {
        if (ZOLTransactions* history = History())
            history->Undo();
        else
            ActiveStateCommand()->UndoStep();
    });
}

void ZOLUndoRedo::Redo()
{
    if (!CanRedo())
        return;
    // Run as an event so that the loop settles what follows, such as the end of a command.
    ZOLEventLoop::Dispatch([] {
        if (ZOLTransactions* history = History())
            history->Redo();
        else
            ActiveStateCommand()->RedoStep();
    });
}
