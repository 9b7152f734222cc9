#pragma once

#include "platform/dialog/ZOLDialog.h"

class QWidget;
class ZOLDlgWindow;

/// Where the keyboard goes once the panel that the designer works in has changed. A panel moves the next pick from
/// one selector to the next by itself; when a pick has filled a field, when the panel in front is another (a panel
/// opens, or comes back as a command over it ends or a report or message over it closes), or when it shows other
/// controls (a type switched), and no field of that panel still waits for an element, the keyboard goes to the
/// panel's first value that can be typed, with its text selected, so that the designer types the value straight away.
/// A field that shows a default, or is not lit, waits for nothing; a greyed value is skipped. A value that has the
/// keyboard and is still shown keeps it while the panel changes around it, so that typing is never cut short.
class KeyboardAfterPicks
{
public:
    /// To be called each time the widgets have been brought up to date; `stage` holds the widgets of the panels.
    void Follow(QWidget& stage);

private:
    /// A selector's field, and what it showed.
    struct ShownField
    {
        ZOLSysWeakRef<ZOLDialog> field;
        ZOLUnicodeString text;
    };

    /// The newest window, which the designer works in, and the controls that it showed.
    struct Front
    {
        ZOLSysWeakRef<ZOLDlgWindow> window;
        std::vector<ZOLSysWeakRef<ZOLDialog>> controls;
    };

    const ZOLDlgWindow* PanelToServe(const std::vector<ShownField>& fields, const Front& front,
                                     const ZOLDialog* typedIn) const;

    std::vector<ShownField> _Fields;
    Front _Front;
    /// The value that had the keyboard when the widgets were last brought up to date.
    ZOLSysWeakRef<ZOLDialog> _TypedIn;
};
