/*
 * Shows a modal information box as soon as it is constructed and disposes of it when the user
 * presses OK or closes it.
 */
#include "command/ZOLHUXUIPanelInfo.h"

ZOLHUXUIPanelInfo::ZOLHUXUIPanelInfo(const ZOLUnicodeString& text, ZOLDialog* parent)
    : ZOLFrmNotify(parent, "InfoPanel", kInformation | kModal | kOkOnly)
{
    SetText(text);
    AddAnalyseNotificationCB(this, GetNfyOKNotification(), &ZOLHUXUIPanelInfo::CancelCB);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZOLHUXUIPanelInfo::CancelCB);
    SetVisibility(Visibility::Shown);
}

void ZOLHUXUIPanelInfo::CancelCB(ZOLCommand*, ZOLNotification*, void*)
{
    SetVisibility(Visibility::Hidden);
    // Destruction is delayed because the panel is still inside its own callback.
    RequestDelayedDestruction();
}
