/*
 * Moves the keyboard to a panel's first typable value when the panels have changed. Follow takes a
 * fresh snapshot of the selector fields, the front window's controls and the control with the
 * keyboard, and swaps it for the one of the previous call. PanelToServe compares the two to choose
 * a panel, or none. The focus then moves unless a lit, enabled field of that panel is still empty.
 * The widgets must be up to date before each call, since focus is given to widgets found in the
 * stage.
 */
#include "workbench/window/Keyboard.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/window/ControlView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>

#include <ranges>

namespace {

bool IsField(const ZOLDialog& control)
{
    return control.GetKind() == ZOLControlKind::List && IsSelectorField(control);
}

/// A selector's field that is lit: the next pick goes to it.
bool WaitsForAPick(const ZOLDialog& control)
{
    if (!IsField(control))
        return false;
    const ZOLControlDescription description = control.Describe();
    return description.highlighted || !description.selection.empty();
}

/// What a selector's field says when it holds nothing; any other text is an element or a default that the field keeps.
const ZOLUnicodeString& EmptyFieldText()
{
    // Built at the first call and kept, so every comparison uses the same text.
    static const ZOLUnicodeString text =
        ZOLMsgCatalog::BuildMessage("ZOLHUXUISelector", "NoSelection", {}, "No selection");
    return text;
}

// Reads the first cell of the first line; a field without lines or cells gives an empty text.
ZOLUnicodeString TextOf(const ZOLDialog& field)
{
    const ZOLControlDescription description = field.Describe();
    return description.lines.empty() || description.lines.front().empty() ? ZOLUnicodeString()
                                                                          : description.lines.front().front();
}

bool ShowsNothing(const ZOLDialog& field)
{
    const ZOLUnicodeString text = TextOf(field);
    return text.IsEmpty() || text == EmptyFieldText();
}

// With one field filled and a second lit and showing "No selection", this is true and the keyboard
// stays put; once the second is filled it turns false.
bool WaitsForMorePicks(const ZOLDlgWindow& panel)
{
    return std::ranges::any_of(ShownControlsIn(panel), [](const ZOLDialog* control) {
        return WaitsForAPick(*control) && control->IsEnabled() && ShowsNothing(*control);
    });
}

bool IsTypable(const ZOLDialog& control)
{
    const ZOLControlKind kind = control.GetKind();
    return (kind == ZOLControlKind::Editor || kind == ZOLControlKind::Spinner) && control.IsEnabled() &&
           !control.Describe().readOnly;
}

ZOLDialog* FirstTypedValue(const ZOLDialog& window)
{
    const std::vector<ZOLDialog*> shown = ShownControlsIn(window);
    const auto value = std::ranges::find_if(shown, [](const ZOLDialog* control) { return IsTypable(*control); });
    return value != shown.end() ? *value : nullptr;
}

/// The control whose widget has the keyboard, or null.
ZOLDialog* KeyboardControl()
{
    // The focus may be on a widget nested inside a control's view, so the search climbs through
    // the parents.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (const auto* view = dynamic_cast<const ControlView*>(widget))
            return view->Control();
    return nullptr;
}

void GiveKeyboardTo(QWidget& widget)
{
    // With everything selected, the first key typed replaces the old value.
    widget.setFocus(Qt::TabFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        line->selectAll();
    else if (auto* spinner = qobject_cast<QAbstractSpinBox*>(&widget))
        spinner->selectAll();
}

} // namespace

void KeyboardAfterPicks::Follow(QWidget& stage)
{
    // Taking the old snapshot also empties the member, which the loop below fills again.
    const std::vector<ShownField> fields = std::exchange(_Fields, {});
    const Front front = std::exchange(_Front, {});
    const std::vector<ZOLDlgWindow*> windows = ZOLDialogHost::GetWindows();
    for (ZOLDlgWindow* window : windows) {
        const std::vector<ZOLDialog*> shown = ShownControlsIn(*window);
        for (ZOLDialog* control : shown)
            if (IsField(*control))
                _Fields.push_back({control, TextOf(*control)});
        if (window == windows.back())
            _Front = {window, {shown.begin(), shown.end()}};
    }

    const ZOLDialog* typedIn = std::exchange(_TypedIn, KeyboardControl()).Get();
    const ZOLDlgWindow* panel = PanelToServe(fields, front, typedIn);
    if (!panel || WaitsForMorePicks(*panel))
        return;
    if (const ZOLDialog* value = FirstTypedValue(*panel))
        if (QWidget* widget = ControlView::Find(stage, value)) {
            GiveKeyboardTo(*widget);
            // Read again because the focus has just moved; the next call would otherwise compare
            // with the earlier control.
            _TypedIn = KeyboardControl();
        }
}

/// The panel of a field that a pick has just filled or changed, or else the panel in front when it is another one
/// than before, or when it shows other controls around a keyboard that has lost its value.
const ZOLDlgWindow* KeyboardAfterPicks::PanelToServe(const std::vector<ShownField>& fields, const Front& before,
                                                     const ZOLDialog* typedIn) const
{
    // Any change of text counts, filling and clearing alike. A field that is gone or off screen is
    // passed over before its text is read.
    const auto filled = std::ranges::find_if(fields, [](const ShownField& shown) {
        return shown.field && shown.field->IsOnScreen() && TextOf(*shown.field.Get()) != shown.text;
    });
    if (filled != fields.end())
        return filled->field->GetFatherWindow();

    const ZOLDlgWindow* front = _Front.window.Get();
    if (!front || front != before.window.Get())
        return front;
    const auto same = [](const ZOLSysWeakRef<ZOLDialog>& now, const ZOLSysWeakRef<ZOLDialog>& then) {
        return now.Get() == then.Get();
    };
    // Compared by identity and in order, so an added, removed or replaced control makes the panel
    // count as changed.
    if (std::ranges::equal(_Front.controls, before.controls, same))
        return nullptr;
    // The keyboard stays only if it is on the same control as at the last call, and that control
    // can still be typed in and is still shown in front.
    const bool stillTyping =
        typedIn && typedIn == KeyboardControl() && IsTypable(*typedIn) &&
        std::ranges::find(_Front.controls, typedIn, &ZOLSysWeakRef<ZOLDialog>::Get) != _Front.controls.end();
    return stillTyping ? nullptr : front;
}
