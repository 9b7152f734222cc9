#include "workbench/window/Keyboard.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/window/ControlView.h"

#include <QAbstractSpinBox>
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
    static const ZOLUnicodeString text =
        ZOLMsgCatalog::BuildMessage("ZOLHUXUISelector", "NoSelection", {}, "No selection");
    return text;
}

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

bool WaitsForMorePicks(const ZOLDlgWindow& panel)
{
    return std::ranges::any_of(ShownControlsIn(panel), [](const ZOLDialog* control) {
        return WaitsForAPick(*control) && control->IsEnabled() && ShowsNothing(*control);
    });
}

ZOLDialog* FirstTypedValue(const ZOLDialog& window)
{
    for (ZOLDialog* control : ShownControlsIn(window)) {
        const ZOLControlKind kind = control->GetKind();
        if ((kind == ZOLControlKind::Editor || kind == ZOLControlKind::Spinner) && control->IsEnabled() &&
            !control->Describe().readOnly)
            return control;
    }
    return nullptr;
}

void GiveKeyboardTo(QWidget& widget)
{
    widget.setFocus(Qt::TabFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        line->selectAll();
    else if (auto* spinner = qobject_cast<QAbstractSpinBox*>(&widget))
        spinner->selectAll();
}

} // namespace

void KeyboardAfterPicks::Follow(QWidget& stage)
{
    const std::vector<ShownField> fields = std::exchange(_Fields, {});
    const std::vector<ZOLSysWeakRef<ZOLDlgWindow>> shown = std::exchange(_Shown, {});
    for (ZOLDlgWindow* window : ZOLDialogHost::GetWindows()) {
        _Shown.emplace_back(window);
        for (ZOLDialog* control : ShownControlsIn(*window))
            if (IsField(*control))
                _Fields.push_back({control, TextOf(*control)});
    }

    const ZOLDlgWindow* panel = PanelToServe(fields, shown);
    if (!panel || WaitsForMorePicks(*panel))
        return;
    if (const ZOLDialog* value = FirstTypedValue(*panel))
        if (QWidget* widget = ControlView::Find(stage, value))
            GiveKeyboardTo(*widget);
}

/// The panel of a field that a pick has just filled or changed, or else the newest panel that has just opened.
const ZOLDlgWindow* KeyboardAfterPicks::PanelToServe(const std::vector<ShownField>& fields,
                                                     const std::vector<ZOLSysWeakRef<ZOLDlgWindow>>& shown) const
{
    const auto filled = std::ranges::find_if(fields, [](const ShownField& shown) {
        return shown.field && shown.field->IsOnScreen() && TextOf(*shown.field.Get()) != shown.text;
    });
    if (filled != fields.end())
        return filled->field->GetFatherWindow();
    for (const ZOLSysWeakRef<ZOLDlgWindow>& window : _Shown | std::views::reverse) {
        if (std::ranges::none_of(
                shown, [&](const ZOLSysWeakRef<ZOLDlgWindow>& before) { return before.Get() == window.Get(); }))
            return window.Get();
    }
    return nullptr;
}
