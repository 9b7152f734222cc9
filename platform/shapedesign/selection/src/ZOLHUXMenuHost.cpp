/*
 * Builds a field's contextual menu anew each time it is shown and passes the picked item's
 * notification to the field. The host asks its content function for the menu and the selection,
 * and a Builder turns the declared entries into controls, grouped into submenus by category. Each
 * control recognises its own pick and calls Pick, which has the field send the request.
 */
#include "platform/shapedesign/selection/ZOLHUXMenuHost.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXMenuHost, ZOLDlgContextualMenu);

/// Fills the menu for one opening. The entries keep the notifications and let the items go, since an item holds its
/// owner and would keep a closed panel's field alive.
class ZOLHUXMenuHost::Builder
{
public:
    Builder(ZOLHUXMenuHost& host, const ZOLListValZOLISpecObject_var& selection) : _Host(host), _Selection(selection) {}

    void Add(const ZOLGuiContextualMenuData::Entry& declared)
    {
        const ZOLIHUXCtxItem_var item = ZOLInstantiateComponent(declared.item);
        if (!item)
            return;
        // SetOwner takes over a reference from its caller. The temporary handle acquires one and
        // Detach gives it up without releasing it, so the count stays balanced.
        item->SetOwner(ZOLBaseUnknown_var(_Host._Field.Get()).Detach());

        bool available = false;
        auto state = ZOLIHUXCtxItem::State::Unknown;
        ZOLString id;
        if (Failed(item->IsAvailable(available, state, _Selection)) || !available || Failed(item->GetId(id)))
            return;
        // The declared title wins, and the item is asked for its own only when that is empty. An
        // id already shown drops the entry, so the first of two equal ids stays.
        ZOLUnicodeString title = declared.title;
        if (title.IsEmpty())
            item->GetTitle(title);
        // An item has no title when the host lacks the command that it would run.
        if (title.IsEmpty() || IsShown(id))
            return;

        // Asked for after the checks above, since MenuOf may create a submenu, which would stay
        // empty if the entry were then dropped.
        ZOLDialog& parent = MenuOf(declared.category);
        bool separated = false;
        item->GetFlag(separated);
        // A separator needs something before it, so the first entry of a menu gets none even when
        // its item asks for one.
        if (separated && parent.GetChildCount() > 0)
            new ZOLDlgSeparatorItem(&parent, "Separator");
        AddEntry(parent, *item, id, state).SetTitle(title);
    }

private:
    /// Hears its own pick, which is much cheaper than a subscription for each entry at each opening.
    template <class Control>
    class Entry : public Control
    {
    public:
        Entry(ZOLHUXMenuHost& host, ZOLDialog& parent, const ZOLString& id, const ZOLNotification* picked,
              ZOLNotification* request)
            : Control(&parent, id), _Host(host), _Picked(picked), _Request(request)
        {}

    private:
        bool AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification) override
        {
            if (notification != _Picked)
                return Control::AnalyseNotification(sender, notification);
            _Host.Pick(_Request.Get());
            return true;
        }

        ZOLHUXMenuHost& _Host;
        const ZOLNotification* _Picked;
        // GetNotification hands out a pointer that stays the item's, so the entry takes its own
        // reference to outlive the item.
        ZOLNotification_var _Request;
    };

    bool IsShown(const ZOLString& id) const
    {
        return std::ranges::any_of(_Entries, [&](const ZOLDialog* entry) { return entry->GetName() == id; });
    }

    ZOLDialog& MenuOf(const ZOLString& categoryClass)
    {
        for (const auto& [known, menu] : _Menus)
            if (known == categoryClass)
                return *menu;
        // The class is recorded before its category is made. One that cannot be made is remembered
        // as the host itself, so its items stand directly in the main menu and the next entry does
        // not try again.
        ZOLDialog*& menu = _Menus.emplace_back(categoryClass, nullptr).second;
        const ZOLIHUXCtxCategory_var category = ZOLInstantiateComponent(categoryClass);
        if (!category)
            return *(menu = &_Host);
        ZOLString id;
        ZOLUnicodeString title;
        category->GetId(id);
        category->GetTitle(title);
        menu = new ZOLDlgSubMenu(&_Host, id);
        menu->SetTitle(title);
        return *menu;
    }

    ZOLDialog& AddEntry(ZOLDialog& parent, ZOLIHUXCtxItem& item, const ZOLString& id, ZOLIHUXCtxItem::State state)
    {
        // These defaults hold when an item does not offer an operation, since its output is then
        // left alone: a push item, no icon and no notification. Picking an entry without a
        // notification does nothing.
        auto kind = ZOLIHUXCtxItem::Kind::Push;
        ZOLString icon;
        ZOLNotification* notification = nullptr;
        item.GetKind(kind);
        item.GetIconName(icon);
        item.GetNotification(notification);

        ZOLDialog* entry = nullptr;
        if (kind == ZOLIHUXCtxItem::Kind::Check) {
            auto* check =
                new Entry<ZOLDlgCheckItem>(_Host, parent, id, ZOLDlgCheckItem::GetModifyNotification(), notification);
            check->SetState(CheckedIf(state == ZOLIHUXCtxItem::State::Checked));
            entry = check;
        } else {
            entry = new Entry<ZOLDlgPushItem>(_Host, parent, id, ZOLDlgPushItem::GetPushBActivateNotification(),
                                              notification);
        }
        entry->SetIconName(icon);
        _Entries.push_back(entry);
        return *entry;
    }

    ZOLHUXMenuHost& _Host;
    const ZOLListValZOLISpecObject_var& _Selection;
    std::vector<const ZOLDialog*> _Entries;
    std::vector<std::pair<ZOLString, ZOLDialog*>> _Menus;
};

ZOLHUXMenuHost::ZOLHUXMenuHost(ZOLDialog* control, ZOLCommand* field, std::function<Content()> content)
    : ZOLDlgContextualMenu(control, "FieldMenu", kTransient), _Field(field), _Content(std::move(content))
{
    AddAnalyseNotificationCB(this, GetVisibilityNotification(), [this](auto...) {
        if (GetVisibility() != Visibility::Shown)
            return;
        // Asked at each opening, so the menu follows the present selection. It must outlive the
        // builder, which keeps a reference to the selection.
        const Content now = _Content();
        Builder builder(*this, now.selection);
        for (const auto& entry : now.menu.GetEntries())
            builder.Add(entry);
    });
}

void ZOLHUXMenuHost::Pick(ZOLNotification* notification)
{
    // The local handle keeps the field alive while the hook and the send run.
    const ZOLCommand_var field = _Field.Get();
    if (!field || !notification)
        return;
    if (_BeforePick)
        _BeforePick(notification);
    field->SendNotification(field.Get(), notification);
}
