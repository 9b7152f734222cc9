/*
 * Connects the profile, direction and symmetry controls of a panel to the command that owns it.
 * TemplateDataUpdated finds the controls by name, and the other methods work through the pointers
 * it fills, so it has to run before they can show anything. The direction is also kept as
 * _Direction, which ShowDirection displays. Command stack notifications take a separate path: once
 * the relay is registered, they are passed on to the father command.
 */
#include "immersive/ZOLHUXUIProfileVidWidget.h"

#include "WidgetSupport.h"

#include "platform/shapedesign/features/ZOLIHUXDirection.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"

void ZOLHUXUIProfileVidWidget::TemplateDataUpdated()
{
    Vid::Bind(_ProfileSelector, *this, "ProfileSelector");
    Vid::Bind(_DirectionSelector, *this, "DirectionSelector");
    Vid::Bind(_SymmetryCheck, *this, "CheckSym");
}

void ZOLHUXUIProfileVidWidget::RelayCommandStackNotifications()
{
    // The null first argument means that no particular sender is named.
    AddAnalyseNotificationCB(nullptr, ZOLGuiCommandStackNotification::ClassName(),
                             &ZOLHUXUIProfileVidWidget::ResendNotifStackCommand);
}

void ZOLHUXUIProfileVidWidget::ResendNotifStackCommand(ZOLCommand*, ZOLNotification* notification, void*)
{
    if (_FatherCommand)
        SendNotification(_FatherCommand.Get(), notification);
}

void ZOLHUXUIProfileVidWidget::SetExtruded(const ZOLISpecObject_var& profile)
{
    if (profile)
        Vid::ShowElement(_ProfileSelector, profile);
}

void ZOLHUXUIProfileVidWidget::DeSelectProfile()
{
    Vid::ShowElement(_ProfileSelector, nullptr);
}

void ZOLHUXUIProfileVidWidget::SetDirectionFeature(const ZOLISpecObject_var& feature)
{
    if (feature)
        Vid::ShowElement(_DirectionSelector, feature);
    // A feature that is not a direction is shown in the field but leaves the earlier _Direction in
    // place. A null feature changes neither.
    if (const ZOLIHUXDirection_var direction = feature)
        _Direction = direction;
}

void ZOLHUXUIProfileVidWidget::SetDirectionText(const ZOLUnicodeString& text)
{
    if (_DirectionSelector)
        _DirectionSelector->SetNoSelectionText(text);
    // The text belongs to an empty field, so the selection is cleared too. _Direction is kept.
    DeSelectAxis();
}

void ZOLHUXUIProfileVidWidget::DeSelectAxis()
{
    Vid::ShowElement(_DirectionSelector, nullptr);
}

void ZOLHUXUIProfileVidWidget::ShowDirection()
{
    Vid::ShowDirection(_DirectionSelector, _Direction);
}

void ZOLHUXUIProfileVidWidget::FocusInput(int field)
{
    // Both fields are set on each call, so at most one is given the focus; any other number takes
    // it from both.
    Vid::SetFocus(_ProfileSelector, field == kProfile);
    Vid::SetFocus(_DirectionSelector, field == kDirection);
}

void ZOLHUXUIProfileVidWidget::SetMirrorSensitivity(bool enabled)
{
    Vid::SetEnabled(_SymmetryCheck, enabled);
}

void ZOLHUXUIProfileVidWidget::SetMirrorStatus(bool mirrored)
{
    Vid::SetChecked(_SymmetryCheck, mirrored);
}

bool ZOLHUXUIProfileVidWidget::GetMirrorStatus() const
{
    return Vid::IsChecked(_SymmetryCheck);
}
