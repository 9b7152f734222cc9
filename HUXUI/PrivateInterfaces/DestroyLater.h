#pragma once

#include "platform/core/ZOLBaseUnknown.h"

#include <utility>

/// Asks a command or a control, if there is one, for its delayed destruction, and forgets it.
template <class Command>
void DestroyLater(Command*& command)
{
    if (command)
        std::exchange(command, nullptr)->RequestDelayedDestruction();
}

template <class Command>
void DestroyLater(ZOLSysWeakRef<Command>& reference)
{
    Command* command = std::exchange(reference, {}).Get();
    DestroyLater(command);
}
