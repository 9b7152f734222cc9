#pragma once

#include "platform/shapedesign/selection/ZOLIHUXCtxItem.h"

/// What an availability rule may read and write.
struct MenuQuery
{
    const ZOLListValZOLISpecObject_var& selection;
    ZOLNotification* notification;
    ZOLIHUXCtxItem::State& state;
};

/// All that tells one item from another.
struct MenuItemDescription
{
    const char* id = nullptr; ///< null for an item that is not implemented
    const char* titleKey = nullptr;
    const char* icon = nullptr;   ///< null when the item offers none
    const char* header = nullptr; ///< the command header that gives title and icon instead
    ZOLNotification_var (*makeNotification)() = nullptr;
    bool (*isAvailable)(const MenuQuery&) = nullptr;
    bool flag = false;
    ZOLIHUXCtxItem::Kind kind = ZOLIHUXCtxItem::Kind::Push;
};

/// The text of a key in the catalogue of items and categories.
ZOLUnicodeString MenuTitle(const char* key);

/// Base of the menu items, which answers the operations of `ZOLIHUXCtxItem` from the item's description. It has no
/// meta-class, so a host never sees it.
class ZOLHUXCtxItemBase : public ZOLBaseUnknown
{
public:
    ~ZOLHUXCtxItemBase() override;
    ZOLHUXCtxItemBase(const ZOLHUXCtxItemBase&) = delete;
    ZOLHUXCtxItemBase& operator=(const ZOLHUXCtxItemBase&) = delete;

    ZOLStatus SetOwner(ZOLBaseUnknown* const& owner);
    ZOLStatus GetOwner(ZOLBaseUnknown*& owner) const;
    ZOLStatus GetId(ZOLString& id) const;
    ZOLStatus GetTitle(ZOLUnicodeString& title) const;
    ZOLStatus GetIconName(ZOLString& icon) const;
    ZOLStatus GetNotification(ZOLNotification*& notification) const;
    ZOLStatus IsAvailable(bool& available, ZOLIHUXCtxItem::State& state,
                          const ZOLListValZOLISpecObject_var& selection) const;
    ZOLStatus GetFlag(bool& flag) const;
    ZOLStatus GetKind(ZOLIHUXCtxItem::Kind& kind) const;

protected:
    /// The description must outlive the item.
    explicit ZOLHUXCtxItemBase(const MenuItemDescription& description);

    /// For the items that act on a feature: their request is made when first asked for, and refreshed from then on.
    ZOLStatus GetEditionRequest(const ZOLISpecObject_var& feature, ZOLNotification*& notification);

private:
    const MenuItemDescription& _Description;
    ZOLBaseUnknown_var _Owner;
    ZOLNotification_var _Notification;
};
