/*
 * Answers the menu item operations from a static description, so that an item differs from another
 * by data and function pointers rather than by code. A missing entry in the description gives
 * kNotImplemented for the id, title, icon and availability. The notification is made with the item
 * if the description has a maker, is lent to the availability rule, and may be replaced by
 * `GetEditionRequest`.
 */
#include "ZOLHUXCtxItemBase.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"

#include <memory>
#include <utility>

ZOLUnicodeString MenuTitle(const char* key)
{
    return ZOLMsgCatalog::BuildMessage("ZOLHUXCtxComponentsImpl", key);
}

ZOLHUXCtxItemBase::ZOLHUXCtxItemBase(const MenuItemDescription& description)
    : _Description(description), _Notification(description.makeNotification ? description.makeNotification() : nullptr)
{}

ZOLHUXCtxItemBase::~ZOLHUXCtxItemBase()
{
    _Owner = nullptr;
    // The host may still be sending the notification, so the cleaner frees it later.
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_Notification));
}

ZOLStatus ZOLHUXCtxItemBase::SetOwner(ZOLBaseUnknown* const& owner)
{
    _Owner = Adopt(owner);
    return kOk;
}

ZOLStatus ZOLHUXCtxItemBase::GetOwner(ZOLBaseUnknown*& owner) const
{
    owner = _Owner.Get();
    return kOk;
}

ZOLStatus ZOLHUXCtxItemBase::GetId(ZOLString& id) const
{
    if (!_Description.id)
        return kNotImplemented;
    id = _Description.id;
    return kOk;
}

// A title key wins over the header. If the description names a header that the list does not give,
// the result is still kOk and the title is left untouched.
ZOLStatus ZOLHUXCtxItemBase::GetTitle(ZOLUnicodeString& title) const
{
    if (_Description.titleKey) {
        title = MenuTitle(_Description.titleKey);
        return kOk;
    }
    if (!_Description.header)
        return kNotImplemented;
    if (const ZOLCommandHeader* header = ZOLCommandHeader::GetHeaderFromList(_Description.header, true))
        title = header->GetTitle();
    return kOk;
}

ZOLStatus ZOLHUXCtxItemBase::GetIconName(ZOLString& icon) const
{
    if (_Description.icon) {
        icon = _Description.icon;
        return kOk;
    }
    if (!_Description.header)
        return kNotImplemented;
    if (const ZOLCommandHeader* header = ZOLCommandHeader::GetHeaderFromList(_Description.header, true))
        icon = header->GetIconName(0);
    return kOk;
}

ZOLStatus ZOLHUXCtxItemBase::GetNotification(ZOLNotification*& notification) const
{
    notification = _Notification.Get();
    return kOk;
}

// The rule receives the caller's own state by reference, so it may change the state as well as
// answer. It also gets the item's notification, which it may fill before the command is sent.
ZOLStatus ZOLHUXCtxItemBase::IsAvailable(bool& available, ZOLIHUXCtxItem::State& state,
                                         const ZOLListValZOLISpecObject_var& selection) const
{
    if (!_Description.isAvailable)
        return kNotImplemented;
    available = _Description.isAvailable({selection, _Notification.Get(), state});
    return kOk;
}

ZOLStatus ZOLHUXCtxItemBase::GetFlag(bool& flag) const
{
    flag = _Description.flag;
    return kOk;
}

ZOLStatus ZOLHUXCtxItemBase::GetKind(ZOLIHUXCtxItem::Kind& kind) const
{
    kind = _Description.kind;
    return kOk;
}

// Without a feature this returns kOk and leaves the caller's pointer unchanged. Callers must
// therefore set it beforehand.
ZOLStatus ZOLHUXCtxItemBase::GetEditionRequest(const ZOLISpecObject_var& feature, ZOLNotification*& notification)
{
    if (!feature)
        return kOk;
    constexpr auto kEdition = ZOLGuiCommandStackInfo::Mode::Edition;
    // An existing request of the right type is updated in place, so pointers given out earlier
    // stay good. A notification of any other type, or none, is replaced by a new one.
    if (const auto* request = ZOLSysDynamicCast<ZOLGuiCommandStackNotification>(_Notification.Get())) {
        request->GetInfo()->SetCreationMode(kEdition);
        request->GetInfo()->SetFeature(feature);
    } else {
        _Notification = MakeComponent<ZOLGuiCommandStackNotification>(
            std::make_unique<ZOLGuiCommandStackInfo>(kEdition, feature, "", ""), 0);
    }
    return GetNotification(notification);
}
