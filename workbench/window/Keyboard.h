#pragma once

#include "platform/dialog/ZOLDialog.h"

class QWidget;

/// Where the keyboard goes once the picks are done. A panel moves the next pick from one selector to the next by
/// itself; when a pick has filled a field and no field of that panel still waits for an element, the keyboard goes to
/// the panel's first value that can be typed, with its text selected, so that the designer types the value straight
/// away.
class KeyboardAfterPicks
{
public:
    /// To be called each time the widgets have been brought up to date; `stage` holds the widgets of the panels.
    void Follow(QWidget& stage);

private:
    struct WaitingField
    {
        ZOLSysWeakRef<ZOLDialog> field;
        ZOLUnicodeString text;
    };

    std::vector<WaitingField> _Waiting;
};
