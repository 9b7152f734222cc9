#pragma once

// What the agents that work on a support share, whatever their base.

#include "platform/model/ZOLICkeParm.h"

#include <functional>

namespace WorkOnSupport {

/// The element itself, or a feature of its own for a sub-element, which belongs to the feature that refers to it.
ZOLISpecObject_var AsOwnInput(const ZOLISpecObject_var& element);
/// Whether `input` is what `AsOwnInput` gave for the element.
bool IsSameInput(const ZOLISpecObject_var& input, const ZOLISpecObject_var& element);

/// In a shape body a new input must come before the feature of the running command: that one, or else null.
ZOLISpecObject_var PositionIn(const ZOLISpecObject_var& tool);

void SetLength(const ZOLICkeParm_var& literal, double length);
ZOLUnicodeString ShowLength(double length, const ZOLBaseUnknown_var& context);

/// Runs `write` with the journal's log open, if the journal is active.
void Journal(const std::function<void()>& write);

} // namespace WorkOnSupport
