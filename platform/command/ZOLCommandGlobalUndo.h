#pragma once

#include "platform/core/ZOLBaseUnknown.h"

/// What is to be done after the user has undone or redone a whole command, which is gone by then.
class ZOL_API ZOLCommandGlobalUndo : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLCommandGlobalUndo);

    using Method = void (*)(void* data);

    ZOLCommandGlobalUndo() = default;
    ~ZOLCommandGlobalUndo() override { Call(_Deallocate); }
    ZOLCommandGlobalUndo(const ZOLCommandGlobalUndo&) = delete;
    ZOLCommandGlobalUndo& operator=(const ZOLCommandGlobalUndo&) = delete;

    void SetAfterUndoMeth(Method method) { _AfterUndo = method; }
    void SetAfterRedoMeth(Method method) { _AfterRedo = method; }
    /// The deallocation method frees the data when this object dies.
    void SetDeallocatMeth(Method method) { _Deallocate = method; }
    void SetData(void* data) { _Data = data; }
    void* GetData() const { return _Data; }

    void AfterUndo() const { Call(_AfterUndo); }
    void AfterRedo() const { Call(_AfterRedo); }

private:
    void Call(Method method) const
    {
        if (method)
            method(_Data);
    }

    Method _AfterUndo = nullptr;
    Method _AfterRedo = nullptr;
    Method _Deallocate = nullptr;
    void* _Data = nullptr;
};
ZOL_HANDLE(ZOLCommandGlobalUndo);

/// Keeps the user from undoing and redoing until the unlock; fails when the lock is already held.
ZOL_API ZOLStatus ZOLAfrLockUndoRedoTransactions();
ZOL_API void ZOLAfrUnlockUndoRedoTransactions();
