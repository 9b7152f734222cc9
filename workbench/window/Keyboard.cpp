#include "workbench/window/Keyboard.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/window/ControlView.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace {

/// A selector's field that is lit: the next pick goes to it.
bool WaitsForAPick(const ZOLDialog& control)
{
    if (control.GetKind() != ZOLControlKind::List || !IsSelectorField(control))
        return false;
    const ZOLControlDescription description = control.Describe();
    return description.highlighted || !description.selection.empty();
}

bool ShowsAnElement(const ZOLDialog& field)
{
    const auto* selector = ZOLSysDynamicCast<ZOLHUXUISelector>(field.GetParent());
    return !selector || selector->GetFeature();
}

ZOLUnicodeString TextOf(const ZOLDialog& field)
{
    const ZOLControlDescription description = field.Describe();
    return description.lines.empty() || description.lines.front().empty() ? ZOLUnicodeString()
                                                                          : description.lines.front().front();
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
    const std::vector<WaitingField> before = std::exchange(_Waiting, {});
    for (const ZOLDlgWindow* window : ZOLDialogHost::GetWindows())
        for (ZOLDialog* control : ShownControlsIn(*window))
            if (WaitsForAPick(*control))
                _Waiting.push_back({control, TextOf(*control)});

    const auto filled = std::ranges::find_if(before, [](const WaitingField& waiting) {
        return waiting.field && waiting.field->IsOnScreen() && TextOf(*waiting.field.Get()) != waiting.text;
    });
    if (filled == before.end())
        return;
    const ZOLDlgWindow* panel = filled->field->GetFatherWindow();
    const bool waitsForMore = std::ranges::any_of(_Waiting, [panel](const WaitingField& waiting) {
        return waiting.field->GetFatherWindow() == panel && !ShowsAnElement(*waiting.field.Get());
    });
    if (waitsForMore)
        return;
    if (const ZOLDialog* value = FirstTypedValue(*panel))
        if (QWidget* widget = ControlView::Find(stage, value))
            GiveKeyboardTo(*widget);
}
