#include "platform/dialog/ZOLDlgMenu.h"

#include "platform/dialog/src/Toolkit.h"

#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLDlgSubMenu, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgContextualMenu, ZOLDialog);
CONTROL_NOTIFICATION(ZOLDlgContextualMenu::GetVisibilityNotification, ZOLDlgVisibilityNotification);

ZOLDlgContextualMenu::ZOLDlgContextualMenu(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDialog(parent, name, style)
{
    ZOLDialog::SetVisibility(Visibility::Hidden);
}

void ZOLDlgContextualMenu::SetVisibility(Visibility visibility)
{
    if (visibility == GetVisibility())
        return;
    ZOLDialog::SetVisibility(visibility);
    auto& open = Toolkit().openMenus;
    std::erase_if(open, [this](const auto& menu) { return !menu || menu.Get() == this; });
    if (visibility == Visibility::Shown)
        open.emplace_back(this);

    Notify(GetVisibilityNotification());
    if (visibility == Visibility::Hidden && HasStyle(kTransient))
        for (ZOLDialog* entry : std::vector(GetChildren()))
            entry->RequestDelayedDestruction();
}
