#include "platform/command/host/ZOLEventLoop.h"

#include "platform/command/ZOLApplication.h"
#include "platform/command/ZOLCleaner.h"
#include "platform/command/src/RunningCommands.h"
#include "platform/core/ZOLDictionary.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <utility>

namespace {

struct TimeOut
{
    int delay;
    ZOLSysWeakRef<> owner;
    std::function<void()> function;
};

struct Loop
{
    bool inEvent = false;
    std::deque<ZOLSysWeakRef<ZOLCommand>> toDestroy;
    std::vector<ZOLBaseUnknown_var> toClean;
    std::int64_t now = 0;
    std::multimap<std::int64_t, TimeOut> timeOuts;
};

Loop& TheLoop()
{
    // Never destroyed: at exit the libraries of the objects that it still holds may be gone.
    static auto* const loop = new Loop;
    return *loop;
}

/// One piece of what follows an event; each may ask for more. False when nothing is left.
bool SettleOneStep(Loop& loop)
{
    // Commands that have made way for another die before it starts: until then they may hold what it will work on.
    const bool destroyFirst = RunningCommands::Get().IsEmpty() && !loop.toDestroy.empty();
    if (!destroyFirst && RunningCommands::Get().Step())
        return true;
    if (!loop.toDestroy.empty()) {
        ZOLCommand* command = loop.toDestroy.front().Get();
        loop.toDestroy.pop_front();
        Adopt(command);
        return true;
    }
    return !std::exchange(loop.toClean, {}).empty();
}

} // namespace

void DestroyAfterEvent(ZOLCommand& command)
{
    TheLoop().toDestroy.emplace_back(&command);
}

void ZOLCleaner::DeleteOnTransactionEnd(ZOLBaseUnknown* object)
{
    if (object)
        TheLoop().toClean.push_back(Adopt(object));
}

void ZOLApplication::AddTimeOut(int milliseconds, ZOLBaseUnknown* owner, std::function<void()> function)
{
    // At least one tick away, or a time-out that adds itself again would hold the clock still.
    const std::int64_t due = TheLoop().now + std::max(milliseconds, 1);
    TheLoop().timeOuts.emplace(due, TimeOut{milliseconds, owner, std::move(function)});
}

void ZOLApplication::RemoveTimeOut(int milliseconds, const ZOLBaseUnknown* owner)
{
    std::erase_if(TheLoop().timeOuts, [&](const auto& entry) {
        const TimeOut& timeOut = entry.second;
        return !timeOut.owner || (timeOut.delay == milliseconds && timeOut.owner.Get() == owner);
    });
}

void ZOLEventLoop::Dispatch(const std::function<void()>& event)
{
    Loop& loop = TheLoop();
    if (std::exchange(loop.inEvent, true))
        return event();

    // An error reaches the host only once the loop is in order again.
    std::exception_ptr firstError;
    for (bool begun = false, busy = true; busy;) {
        try {
            if (!std::exchange(begun, true))
                event();
            busy = SettleOneStep(loop);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    loop.inEvent = false;
    if (firstError)
        std::rethrow_exception(firstError);
}

void ZOLEventLoop::Settle()
{
    Dispatch([] {});
}

void ZOLEventLoop::AdvanceClock(int milliseconds)
{
    Loop& loop = TheLoop();
    const std::int64_t end = loop.now + milliseconds;
    while (!loop.timeOuts.empty() && loop.timeOuts.begin()->first <= end) {
        const auto due = loop.timeOuts.extract(loop.timeOuts.begin());
        loop.now = due.key();
        if (due.mapped().owner)
            Dispatch(due.mapped().function);
    }
    loop.now = end;
}

bool ZOLEventLoop::HasTimeOuts()
{
    return !TheLoop().timeOuts.empty();
}

bool ZOLEventLoop::StartCommandByName(std::string_view name)
{
    bool started = false;
    Dispatch([&] {
        ZOLCommand_var command = ZOLCreateByName(name);
        started = command && command->GetStartMode() != ZOLCommandMode::Undefined;
        // A command that runs gives up its first reference by itself, when it ends.
        if (started)
            static_cast<void>(command.Detach());
    });
    return started;
}

void ZOLEventLoop::CancelActiveCommand()
{
    Dispatch([] {
        if (const ZOLCommand* active = ZOLCommand::GetActiveCommand())
            RunningCommands::Get().RequestEnd(*active, true);
    });
}

void ZOLEventLoop::CancelAllCommands()
{
    Dispatch([] { RunningCommands::Get().RequestAbortOfAll(); });
}

std::vector<ZOLCommand*> ZOLEventLoop::GetRunningCommands()
{
    return RunningCommands::Get().All();
}
