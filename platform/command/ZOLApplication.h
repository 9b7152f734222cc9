#pragma once

#include "platform/core/ZOLBaseUnknown.h"

#include <functional>

/// The application's time-outs.
namespace ZOLApplication {

/// Calls the function once, as an event of its own, after that many milliseconds, unless the owner has died.
ZOL_API void AddTimeOut(int milliseconds, ZOLBaseUnknown* owner, std::function<void()> function);

/// Removes the owner's time-outs of that delay.
ZOL_API void RemoveTimeOut(int milliseconds, const ZOLBaseUnknown* owner);

} // namespace ZOLApplication
