#pragma once

#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"
#include "platform/shapedesign/selection/ZOLIHUXCtxItem.h"

#include <functional>
#include <utility>

/// The contextual menu of a field, classic or immersive. Made with `new`, it belongs to the control that it opens on.
///
/// Each time it opens it creates the declared items by name, and groups them by category. It leaves out those that are
/// unavailable or that no library provides, and shows a repeated one once. An entry is named by its item's id.
class ZOL_API ZOLHUXMenuHost : public ZOLDlgContextualMenu
{
    ZOL_DECLARE_CLASS(ZOLHUXMenuHost);

    /// What the menu is to show at this moment.
    struct Content
    {
        ZOLGuiContextualMenuData menu;
        ZOLListValZOLISpecObject_var selection; ///< the features that the field holds
    };

    /// The notification of a picked item is sent up the command tree from `field`, which is `control` or lies above it.
    ZOLHUXMenuHost(ZOLDialog* control, ZOLCommand* field, std::function<Content()> content);

    /// Called before the notification is sent. A field makes itself the active one here, as a click in it would, so
    /// that its own agent is waiting when a created element comes back.
    void SetBeforePick(std::function<void(ZOLNotification*)> action) { _BeforePick = std::move(action); }

private:
    class Builder;

    void Pick(ZOLNotification* notification);

    ZOLSysWeakRef<ZOLCommand> _Field;
    std::function<Content()> _Content;
    std::function<void(ZOLNotification*)> _BeforePick;
};
