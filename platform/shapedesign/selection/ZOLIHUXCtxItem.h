#pragma once

#include "platform/core/ZOLDictionary.h"
#include "platform/core/ZOLNotification.h"
#include "platform/core/ZOLString.h"

ZOL_HANDLE(ZOLISpecObject);
using ZOLListValZOLISpecObject_var = ZOLList<ZOLISpecObject_var>;

/// An entry of a field's contextual menu. The menu host creates it by its class name each time the menu opens.
///
/// An operation that an item does not offer returns `kNotImplemented`; one that has nothing to give returns `kOk`.
/// Both leave their output as it was.
class ZOL_API ZOLIHUXCtxItem : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXCtxItem, ZOLBaseUnknown);

    enum class Kind { Push = 1, Check = 2 };
    /// The state of a check item.
    enum class State { Unknown = 0, Checked = 0x40000, Unchecked = 0x80000 };

    /// The item takes over one of the caller's references to the owner.
    virtual ZOLStatus SetOwner(ZOLBaseUnknown* const& owner) = 0;
    /// Adds no reference.
    virtual ZOLStatus GetOwner(ZOLBaseUnknown*& owner) = 0;

    virtual ZOLStatus GetId(ZOLString& id) = 0;
    virtual ZOLStatus GetTitle(ZOLUnicodeString& title) = 0;
    virtual ZOLStatus GetIconName(ZOLString& icon) = 0;
    /// What is sent when the item is picked; it stays the item's.
    virtual ZOLStatus GetNotification(ZOLNotification*& notification) = 0;

    /// Asked first, since some items take their title, icon and notification from the selection.
    virtual ZOLStatus IsAvailable(bool& available, State& state, ZOLListValZOLISpecObject_var selection) = 0;
    /// Whether a separator stands before the item.
    virtual ZOLStatus GetFlag(bool& flag) = 0;
    virtual ZOLStatus GetKind(Kind& kind) = 0;
};
ZOL_HANDLE(ZOLIHUXCtxItem);

/// Names a group of items, which the menu host shows as a submenu.
class ZOL_API ZOLIHUXCtxCategory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXCtxCategory, ZOLBaseUnknown);

    virtual ZOLStatus GetId(ZOLString& id) = 0;
    virtual ZOLStatus GetTitle(ZOLUnicodeString& title) = 0;
};
ZOL_HANDLE(ZOLIHUXCtxCategory);

template <class Class>
struct TIEZOLIHUXCtxItem : ZOLAdapter<ZOLIHUXCtxItem, Class>
{
    using ZOLAdapter<ZOLIHUXCtxItem, Class>::ZOLAdapter;

    ZOLStatus SetOwner(ZOLBaseUnknown* const& owner) override { return this->Target().SetOwner(owner); }
    ZOLStatus GetOwner(ZOLBaseUnknown*& owner) override { return this->Target().GetOwner(owner); }
    ZOLStatus GetId(ZOLString& id) override { return this->Target().GetId(id); }
    ZOLStatus GetTitle(ZOLUnicodeString& title) override { return this->Target().GetTitle(title); }
    ZOLStatus GetIconName(ZOLString& icon) override { return this->Target().GetIconName(icon); }
    ZOLStatus GetFlag(bool& flag) override { return this->Target().GetFlag(flag); }
    ZOLStatus GetKind(ZOLIHUXCtxItem::Kind& kind) override { return this->Target().GetKind(kind); }

    ZOLStatus GetNotification(ZOLNotification*& notification) override
    {
        return this->Target().GetNotification(notification);
    }

    ZOLStatus IsAvailable(bool& available, ZOLIHUXCtxItem::State& state,
                          ZOLListValZOLISpecObject_var selection) override
    {
        return this->Target().IsAvailable(available, state, selection);
    }
};

template <class Class>
struct TIEZOLIHUXCtxCategory : ZOLAdapter<ZOLIHUXCtxCategory, Class>
{
    using ZOLAdapter<ZOLIHUXCtxCategory, Class>::ZOLAdapter;

    ZOLStatus GetId(ZOLString& id) override { return this->Target().GetId(id); }
    ZOLStatus GetTitle(ZOLUnicodeString& title) override { return this->Target().GetTitle(title); }
};
