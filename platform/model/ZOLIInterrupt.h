#pragma once

#include "platform/core/ZOLBaseUnknown.h"

/// How far a long computation has come, and whether the user may stop it.
class ZOL_API ZOLProgressTaskUI : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLProgressTaskUI);

    void SetRange(long first, long last);
    long GetFirst() const { return _First; }
    long GetLast() const { return _Last; }

    void SetInterruptible(bool on) { _Interruptible = on; }
    /// The user asks to stop; a task that is not interruptible goes on.
    void Interrupt() { _Interrupted = _Interruptible; }
    bool IsInterrupted() const { return _Interrupted; }

private:
    long _First = 0;
    long _Last = 0;
    bool _Interruptible = false;
    bool _Interrupted = false;
};
ZOL_HANDLE(ZOLProgressTaskUI);

/// Offered by a feature whose update may take long.
class ZOL_API ZOLIInterrupt : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIInterrupt, ZOLBaseUnknown);

    /// Asked by a computation, now and then; true stops it.
    using InterruptFunction = bool (*)(const ZOLIInterrupt&);

    /// Null ends the task.
    virtual void SetProgressTaskUI(const ZOLProgressTaskUI_var& task) = 0;
    /// Starts a task when none is set.
    virtual ZOLProgressTaskUI_var GetProgressTaskUI() = 0;
    virtual InterruptFunction GetInteruptFunction() const = 0;

    /// Whether the feature's computation reports its own progress.
    virtual ZOLStatus GetInterruptFlag(bool& flag) const = 0;
    /// After how many milliseconds the user is to be offered to stop it. The stand-in's features never take that long.
    virtual ZOLStatus GetInterruptValue(double& value) const = 0;
};
ZOL_HANDLE(ZOLIInterrupt);

/// Base of the extensions that implement it: keeps the task, and leaves the last two answers to them.
class ZOL_API ZOLExtInterrupt : public ZOLIInterrupt
{
public:
    void SetProgressTaskUI(const ZOLProgressTaskUI_var& task) override { _Task = task; }
    ZOLProgressTaskUI_var GetProgressTaskUI() override;
    InterruptFunction GetInteruptFunction() const override;

private:
    ZOLProgressTaskUI_var _Task;
};
