#include "platform/shapedesign/selection/ZOLHUXMenuHost.h"

#include <map>
#include <set>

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
        item->SetOwner(ZOLBaseUnknown_var(_Host._Field.Get()).Detach());

        bool available = false;
        auto state = ZOLIHUXCtxItem::State::Unknown;
        ZOLString id;
        if (Failed(item->IsAvailable(available, state, _Selection)) || !available || Failed(item->GetId(id)))
            return;
        ZOLUnicodeString title = declared.title;
        if (title.IsEmpty())
            item->GetTitle(title);
        // An item has no title when the host lacks the command that it would run.
        if (title.IsEmpty() || !_Shown.insert(id).second)
            return;

        ZOLDialog& parent = MenuOf(declared.category);
        bool separated = false;
        item->GetFlag(separated);
        if (separated && parent.GetChildCount() > 0)
            new ZOLDlgSeparatorItem(&parent, "Separator");
        AddEntry(parent, *item, id, state).SetTitle(title);
    }

private:
    ZOLDialog& MenuOf(const ZOLString& categoryClass)
    {
        ZOLDialog*& menu = _Menus[categoryClass];
        if (menu)
            return *menu;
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
        auto kind = ZOLIHUXCtxItem::Kind::Push;
        ZOLString icon;
        ZOLNotification* notification = nullptr;
        item.GetKind(kind);
        item.GetIconName(icon);
        item.GetNotification(notification);

        ZOLDialog* entry = nullptr;
        ZOLNotification* picked = ZOLDlgPushItem::GetPushBActivateNotification();
        if (kind == ZOLIHUXCtxItem::Kind::Check) {
            auto* check = new ZOLDlgCheckItem(&parent, id);
            check->SetState(CheckedIf(state == ZOLIHUXCtxItem::State::Checked));
            entry = check;
            picked = ZOLDlgCheckItem::GetModifyNotification();
        } else {
            entry = new ZOLDlgPushItem(&parent, id);
        }
        entry->SetIconName(icon);
        _Host.AddAnalyseNotificationCB(
            entry, picked,
            [host = &_Host, held = ZOLNotification_var(notification)](auto...) { host->Pick(held.Get()); });
        return *entry;
    }

    ZOLHUXMenuHost& _Host;
    const ZOLListValZOLISpecObject_var& _Selection;
    std::set<ZOLString> _Shown;
    std::map<ZOLString, ZOLDialog*> _Menus;
};

ZOLHUXMenuHost::ZOLHUXMenuHost(ZOLDialog* control, ZOLCommand* field, std::function<Content()> content)
    : ZOLDlgContextualMenu(control, "FieldMenu", kTransient), _Field(field), _Content(std::move(content))
{
    AddAnalyseNotificationCB(this, GetVisibilityNotification(), [this](auto...) {
        if (GetVisibility() != Visibility::Shown)
            return;
        const Content now = _Content();
        Builder builder(*this, now.selection);
        for (const auto& entry : now.menu.GetEntries())
            builder.Add(entry);
    });
}

void ZOLHUXMenuHost::Pick(ZOLNotification* notification)
{
    const ZOLCommand_var field = _Field.Get();
    if (!field || !notification)
        return;
    if (_BeforePick)
        _BeforePick(notification);
    field->SendNotification(field.Get(), notification);
}
