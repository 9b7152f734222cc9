#pragma once

#include "platform/dialog/ZOLDlgControls.h"

/// The entries of a menu are the plain controls: a push item is activated as a push button is, and so on.
using ZOLDlgPushItem = ZOLDlgPushButton;
using ZOLDlgCheckItem = ZOLDlgCheckButton;
using ZOLDlgRadioItem = ZOLDlgRadioButton;
using ZOLDlgSeparatorItem = ZOLDlgSeparator;

class ZOL_API ZOLDlgSubMenu : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgSubMenu);

    ZOLDlgSubMenu(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDialog(parent, name, style) {}

    ZOLControlKind GetKind() const override { return ZOLControlKind::Menu; }
};

/// The menu that opens on a right click on its parent, or on a control inside that parent. It is hidden until then.
/// A chosen entry sends its notification first, and the menu closes afterwards.
class ZOL_API ZOLDlgContextualMenu : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgContextualMenu);

    /// The entries are made anew for each opening: the menu destroys them when it closes.
    static constexpr ZOLDlgStyle kTransient = 0x20000;

    ZOLDlgContextualMenu(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);

    /// Sent when the menu opens, in time to fill it, and when it closes; `GetVisibility` tells which.
    static ZOLNotification* GetVisibilityNotification();

    /// Showing the menu opens it, as a viewer does once it knows what is under the pointer.
    void SetVisibility(Visibility visibility) override;

    ZOLControlKind GetKind() const override { return ZOLControlKind::Menu; }
};
