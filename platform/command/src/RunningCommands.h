#pragma once

#include "platform/command/ZOLCommand.h"

#include <deque>
#include <optional>
#include <vector>

/// The stack of running commands. Starts and ends are only noted while an event runs; `Step` carries them out.
class RunningCommands
{
public:
    static RunningCommands& Get();

    void RequestStart(ZOLCommand& command) { _Starting.emplace_back(&command); }
    /// The first request holds. The commands over this one are given up.
    void RequestEnd(const ZOLCommand& command, bool abort);
    void RequestAbortOfAll();

    /// Carries out one end, start or activation; false when none is due.
    bool Step();

    bool IsEmpty() const { return _Stack.empty(); }
    bool Holds(const ZOLCommand& command) const { return IndexOf(command).has_value(); }
    bool IsRunning(const ZOLCommand& command) const;
    ZOLCommand* Active() const;
    ZOLCommand* Under(const ZOLCommand& command) const;
    std::vector<ZOLCommand*> All() const;

private:
    enum class Phase { NotBegun, Active, Waiting };
    enum class Ending { None, Keep, Abort };

    struct Entry
    {
        ZOLCommand_var command;
        Phase phase = Phase::NotBegun;
        Ending ending = Ending::None;
    };

    std::optional<std::size_t> IndexOf(const ZOLCommand& command) const;
    void EndTop();
    void StartNext();
    void ActivateTop();

    std::vector<Entry> _Stack;
    std::deque<ZOLSysWeakRef<ZOLCommand>> _Starting;
};

/// Releases the command's first reference once the event is over.
void DestroyAfterEvent(ZOLCommand& command);
