#pragma once

#include "platform/core/ZOLPlatform.h"

#include <functional>
#include <string_view>
#include <vector>

class ZOLCommand;

/// The host's side of the command tree. Whatever the user does enters through `Dispatch`.
namespace ZOLEventLoop {

/// Runs one event to its end. Then commands end, start and resume as it asked, delayed destructions are carried out,
/// and the cleaner is emptied. An event dispatched inside another, as under a blocking window, is part of the outer
/// one.
ZOL_API void Dispatch(const std::function<void()>& event);

/// An empty event: carries out what was asked for outside any event.
ZOL_API void Settle();

/// Moves the clock on, and dispatches the time-outs that fall due, in their order.
ZOL_API void AdvanceClock(int milliseconds);
/// Whether anything waits for the clock.
ZOL_API bool HasTimeOuts();

/// Starts the command that a library has registered for creation by that name; false when there is none.
ZOL_API bool StartCommandByName(std::string_view name);

/// Escape: gives up the active command, if any, at the end of the event. The one under it resumes.
ZOL_API void CancelActiveCommand();

/// Gives up every running command, the newest first, at the end of the event.
ZOL_API void CancelAllCommands();

/// The running commands, the oldest first and the active one last.
ZOL_API std::vector<ZOLCommand*> GetRunningCommands();

} // namespace ZOLEventLoop
