#pragma once

#include "platform/dialog/ZOLDialog.h"

class QWidget;
class ZOLDlgWindow;

/// Where the keyboard goes once the picks are done. A panel moves the next pick from one selector to the next by
/// itself; when a pick has filled a field, or a panel opens, and no field of that panel still waits for an element,
/// the keyboard goes to the panel's first value that can be typed, with its text selected, so that the designer types
/// the value straight away. A field that shows a default, or is not lit, waits for nothing; a greyed value is skipped.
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

    const ZOLDlgWindow* PanelToServe(const std::vector<ShownField>& fields,
                                     const std::vector<ZOLSysWeakRef<ZOLDlgWindow>>& shown) const;

    std::vector<ShownField> _Fields;
    std::vector<ZOLSysWeakRef<ZOLDlgWindow>> _Shown;
};
