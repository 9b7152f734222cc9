/*
 * Implements the simple controls: labels, buttons, toggles, editors and spinners. A user action
 * arrives in Perform, which changes the control's state and sends its notification, or returns
 * false if the control does not take that kind of action. Setters called by the program change the
 * same state but notify only when asked to. Typed text that cannot be used leaves the state alone
 * and is reported through TellRefusal, yet it counts as a handled action.
 */
#include "platform/dialog/ZOLDlgControls.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/src/Toolkit.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

ZOL_IMPLEMENT_CLASS(ZOLDlgLabel, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgSeparator, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgPushButton, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgToggle, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgCheckButton, ZOLDlgToggle);
ZOL_IMPLEMENT_CLASS(ZOLDlgRadioButton, ZOLDlgToggle);
ZOL_IMPLEMENT_CLASS(ZOLDlgEditor, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgSpinner, ZOLDialog);
CONTROL_NOTIFICATION(ZOLDlgPushButton::GetPushBActivateNotification, ZOLDlgPushBActivateNotification);
CONTROL_NOTIFICATION(ZOLDlgToggle::GetModifyNotification, ZOLDlgToggleModifyNotification);
CONTROL_NOTIFICATION(ZOLDlgEditor::GetEditModifyNotification, ZOLDlgEditModifyNotification);
CONTROL_NOTIFICATION(ZOLDlgEditor::GetEditSelectionChangeNotification, ZOLDlgEditSelectionChangeNotification);
CONTROL_NOTIFICATION(ZOLDlgSpinner::GetSpinnerModifyNotification, ZOLDlgSpinnerModifyNotification);

namespace {

using Action = ZOLUserAction::Kind;

std::optional<double> NumberIn(const ZOLUnicodeString& typed)
{
    const std::string text = typed.Strip(ZOLUnicodeString::StripMode::Both).Std();
    const char* const end = text.data() + text.size();
    double number = 0;
    // from_chars accepts no leading plus sign, so one is skipped. The whole text must be consumed:
    // "+5" gives 5, while "5 mm" and an empty text give nothing. It also reads "inf" and "nan",
    // which the isfinite test turns away.
    const auto read = std::from_chars(text.data() + text.starts_with('+'), end, number);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> WholeNumberIn(const ZOLUnicodeString& typed)
{
    const auto number = NumberIn(typed);
    // The value counts, not the spelling: "3.0" and "1e3" are whole, "3.5" is not.
    if (!number || *number != std::trunc(*number))
        return std::nullopt;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // A huge number thus becomes INT_MAX or INT_MIN instead of being refused.
    return static_cast<int>(std::clamp<double>(*number, INT_MIN, INT_MAX));
}

/// A typed text that a field keeps its value against is never dropped without a word: the user is told why, in the
/// words that a parameter's field uses.
void TellRefused(const ZOLDialog& field, std::string_view why, const ZOLUnicodeString& typed)
{
    TellRefusal(field,
                ZOLMsgCatalog::BuildMessage("ZOLICkeParm", why, {typed.Strip(ZOLUnicodeString::StripMode::Both)}));
}

/// A button must never be blank.
ZOLUnicodeString NameUnlessIcon(const ZOLDialog& button)
{
    return button.GetIconName().IsEmpty() ? button.GetName().Std() : "";
}

} // namespace

bool ZOLDlgPushButton::Perform(const ZOLUserAction& action)
{
    if (action.kind != Action::Click)
        return false;
    Notify(GetPushBActivateNotification());
    return true;
}

ZOLUnicodeString ZOLDlgPushButton::GetDefaultTitle() const
{
    return NameUnlessIcon(*this);
}

void ZOLDlgToggle::SetState(CheckState state, bool notify)
{
    // Switching a radio button on switches off all radio buttons of the same parent, this one
    // included, so its own state must be set after the loop. The others change silently; only this
    // button notifies.
    if (state == CheckState::On && GetKind() == ZOLControlKind::RadioButton && GetParent())
        for (ZOLDialog* sibling : GetParent()->GetChildren())
            if (ZOLDlgToggle* radio = ZOLSysDynamicCast<ZOLDlgRadioButton>(sibling))
                radio->_State = CheckState::Off;
    _State = state;
    if (notify)
        Notify(GetModifyNotification());
}

void ZOLDlgToggle::CompleteDescription(ZOLControlDescription& description) const
{
    description.checked = IsChecked();
}

bool ZOLDlgToggle::Perform(const ZOLUserAction& action)
{
    if (action.kind != Action::Click)
        return false;
    // A click turns a radio button on and cannot turn it off, whereas another toggle flips. The
    // notification is sent even if the radio button was already on.
    SetState(CheckedIf(GetKind() == ZOLControlKind::RadioButton || !IsChecked()), true);
    return true;
}

ZOLUnicodeString ZOLDlgToggle::GetDefaultTitle() const
{
    return NameUnlessIcon(*this);
}

void ZOLDlgEditor::SetText(const ZOLUnicodeString& text, bool notify)
{
    _Text = text;
    if (notify)
        Notify(GetEditModifyNotification());
}

void ZOLDlgEditor::SetIntegerValue(int value, bool notify)
{
    SetText(std::to_string(value), notify);
}

int ZOLDlgEditor::GetIntegerValue() const
{
    // A text that is not a whole number reads as 0, so the result does not tell "0" from an empty
    // editor.
    return WholeNumberIn(_Text).value_or(0);
}

void ZOLDlgEditor::CompleteDescription(ZOLControlDescription& description) const
{
    description.text = _Text;
    description.columnWidths = {_Width};
    description.readOnly = HasStyle(kReadOnly);
}

bool ZOLDlgEditor::Perform(const ZOLUserAction& action)
{
    // A click is taken even by a read-only editor, as it changes no text.
    if (action.kind == Action::Click) {
        Notify(GetEditSelectionChangeNotification());
        return true;
    }
    if (action.kind != Action::Type || HasStyle(kReadOnly))
        return false;
    // An integer editor tests the text but stores it as typed, so "3.0" stays "3.0" and
    // GetIntegerValue turns it into 3. A refused text leaves the old one in place.
    if (!HasStyle(kInteger) || WholeNumberIn(action.text))
        SetText(action.text, true);
    else
        TellRefused(*this, "NotAnInteger", action.text);
    return true;
}

void ZOLDlgSpinner::SetRange(double minimum, double maximum, int steps, bool notify)
{
    // Reversed limits are put in order, as std::clamp requires, and at least one step is kept so
    // that Perform does not divide by zero.
    _Minimum = std::min(minimum, maximum);
    _Maximum = std::max(minimum, maximum);
    _Steps = std::max(steps, 1);
    // The value is set again only if it has fallen outside: 50 becomes 10 when the range changes
    // to 0..10, and only then can a notification go out.
    if (_Value < _Minimum || _Value > _Maximum)
        SetCurrentValue(_Value, notify);
}

void ZOLDlgSpinner::SetCurrentValue(double value, bool notify)
{
    // A value out of range is moved to the nearest limit, not refused. When asked, this notifies
    // even if the value stays the same, so Perform makes its own comparison first.
    _Value = std::clamp(value, _Minimum, _Maximum);
    if (notify)
        Notify(GetSpinnerModifyNotification());
}

void ZOLDlgSpinner::CompleteDescription(ZOLControlDescription& description) const
{
    description.text.BuildFromNum(_Value, _Format.ConvertToChar());
}

bool ZOLDlgSpinner::Perform(const ZOLUserAction& action)
{
    if (action.kind != Action::Type && action.kind != Action::Step)
        return false;
    // One step is the range divided by the number of steps: with 0..100 and 20 steps it is 5.
    const double stepped = _Value + action.steps * (_Maximum - _Minimum) / _Steps;
    const std::optional<double> typed = action.kind == Action::Step ? stepped : NumberIn(action.text);
    if (!typed)
        TellRefused(*this, "NotANumber", action.text);
    // An unreadable text falls back to the current value, so the test below finds no change and
    // nothing is notified.
    const double wanted = typed.value_or(_Value);
    // Compares the value after clamping: a step of 5 from 98 in 0..100 gives 100 and notifies,
    // while a further step gives 100 again and stays silent.
    if (std::clamp(wanted, _Minimum, _Maximum) != _Value)
        SetCurrentValue(wanted, true);
    return true;
}
