#include "frames/ZOLGuiCouplingFrame.h"

#include "CouplingLists.h"

#include "platform/dialog/ZOLDlgMenu.h"

namespace {

using Frame = ZOLGuiCouplingFrame;

template <class Notification>
ZOLNotification_var Make()
{
    return MakeComponent<Notification>();
}

constexpr struct
{
    const char* name;
    int allowedBy;
    ZOLNotification_var (*makeNotification)(); ///< null for the item that does what a double click does
} kItems[] = {
    {"CouplingEditItem", Frame::kEdit, nullptr},
    {"CouplingRemoveItem", Frame::kRemove, Make<ZOLGuiCouplingRemoveNotif>},
    {"CouplingAddItem", Frame::kAdd, Make<ZOLGuiCouplingAddNotif>},
    {"CouplingAddAfterItem", Frame::kAddAfter, Make<ZOLGuiCouplingAddAfterNotif>},
    {"CouplingAddBeforeItem", Frame::kAddBefore, Make<ZOLGuiCouplingAddBeforeNotif>},
    {"CouplingRemoveAllItem", Frame::kRemove | Frame::kRemoveAll, Make<ZOLGuiCouplingRemoveAllNotif>},
};

} // namespace

ZOLGuiCouplingFrame::ZOLGuiCouplingFrame(ZOLDialog* parent, ZOLCommand* father)
    : ZOLDlgFrame(parent, "couplPointsFrame", kNoBorder | kGridLayout)
{
    if (father)
        SetFather(father);
    Build();
}

ZOLStatus ZOLGuiCouplingFrame::Init()
{
    if (_List) {
        std::exchange(_List, nullptr)->RequestDelayedDestruction();
        std::exchange(_ShowLinesButton, nullptr)->RequestDelayedDestruction();
        _Menu = nullptr;
    }
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::Build()
{
    Init();
    _CouplingName = GetResourceText("CouplingName", "Coupling");
    SetGridColumnResizable(0);
    SetGridRowResizable(0);
    BuildList();
    BuildShowLinesButton();
    return kOk;
}

void ZOLGuiCouplingFrame::BuildList()
{
    auto* list = _List = new ZOLDlgMultiList(this, "CouplingList");
    list->SetLongHelp(GetResourceText("CouplingListLongHelp"));
    list->SetGridConstraints({});
    list->SetColumnTitles({GetResourceText("NumberColumn", "N°"), GetResourceText("Coupling", "Coupling")});
    CouplingLists::Number(*list, 0);
    list->SetColumnTextWidth(1, 7);
    list->SetVisibleLineCount(1);
    list->SetVisibleColumnCount(2);

    const auto relayIfSelected = [&](ZOLNotification* event, const ZOLNotification_var& notification) {
        AddAnalyseNotificationCB(list, event, [this, list, notification](auto*, auto*) {
            if (list->GetSelectCount() > 0)
                SendNotification(GetFather(), notification.Get());
        });
    };
    const ZOLNotification_var edit = Make<ZOLGuiCouplingEditNotif>();
    relayIfSelected(list->GetListSelectNotification(), Make<ZOLGuiCouplingSelNotif>());
    relayIfSelected(list->GetListActivateNotification(), edit);
    BuildMenu(edit);
}

void ZOLGuiCouplingFrame::BuildMenu(const ZOLNotification_var& edit)
{
    auto* menu = new ZOLDlgContextualMenu(_List, "CouplingCxtMenu");
    for (const auto& [name, allowedBy, makeNotification] : kItems) {
        auto* item = new ZOLDlgPushItem(menu, name);
        item->SetTitle(GetResourceText(name));
        Relay(item, item->GetPushBActivateNotification(), makeNotification ? makeNotification() : edit);
    }
    // The items act on the selected line, which must be the one under the pointer.
    AddAnalyseNotificationCB(menu, menu->GetVisibilityNotification(), [menu, list = _List](auto*, auto*) {
        if (menu->GetVisibility() == Visibility::Shown && list->GetContextualLine() >= 0)
            list->SetSelect(list->GetContextualLine(), true);
    });
    _Menu = menu;
}

void ZOLGuiCouplingFrame::BuildShowLinesButton()
{
    _ShowLinesButton = new ZOLDlgCheckButton(this, "ShowCouplLinesButton");
    _ShowLinesButton->SetTitle(GetResourceText("ShowCouplLinesButton", "ShowCouplLines"));
    _ShowLinesButton->SetLongHelp(GetResourceText("ShowCouplLinesButtonLongHelp"));
    _ShowLinesButton->SetGridConstraints({.row = 1});
    Relay(_ShowLinesButton, ZOLDlgToggle::GetModifyNotification(), Make<ZOLGuiCouplingShowLinesNotif>());
}

void ZOLGuiCouplingFrame::Relay(ZOLDialog* control, ZOLNotification* event, const ZOLNotification_var& notification)
{
    AddAnalyseNotificationCB(control, event,
                             [this, notification](auto*, auto*) { SendNotification(GetFather(), notification.Get()); });
}

ZOLStatus ZOLGuiCouplingFrame::SetNumberOfCoupling(int count)
{
    _List->ClearLine();
    CouplingLists::Number(*_List, count);
    for (int number = 1; number <= count; ++number)
        _List->SetColumnItem(1, _CouplingName + std::to_string(number));
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::SetObjectActions(int actions)
{
    for (const auto& item : kItems)
        _Menu->FindControl(item.name)->SetSensitivity(SensitiveIf(actions & item.allowedBy));
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::SetSelected(int index)
{
    CouplingLists::Select(*_List, index);
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::GetSelected(int& index) const
{
    index = CouplingLists::Selected(*_List, 1);
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::ClearSelections(bool keep)
{
    if (!keep)
        _List->ClearSelect();
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::SetShowCouplingLines(bool show)
{
    _ShowLinesButton->SetState(CheckedIf(show));
    _ShowLinesButton->SetSensitivity(Sensitivity::On);
    return kOk;
}
