#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgNotify.h"

/// Tells the user one thing. It shows itself without blocking and ends itself when it is dismissed, so its maker keeps
/// no pointer: `new ZOLHUXUIPanelInfo(text, parent);`
class QUILLON_API ZOLHUXUIPanelInfo : public ZOLFrmNotify
{
    ZOL_DECLARE_RESOURCE(ZOLHUXUIPanelInfo, ZOLFrmNotify);

    ZOLHUXUIPanelInfo(const ZOLUnicodeString& text, ZOLDialog* parent);

    void CancelCB(ZOLCommand* sender, ZOLNotification* notification, void* data);
};
