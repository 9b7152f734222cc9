/*
 * Shows a numbered list of couplings with a contextual menu and a check button, and turns the
 * user's actions on them into notifications for the father command. The constructor builds the
 * controls, and the owner then fills the list, enables menu items and moves the selection through
 * the setters. Relay ties a control event to a notification prepared in advance, which goes out
 * through PushAction, either directly or after ModifyCoupling has found a selected line. The list
 * holds generated names and no coupling objects.
 */
#include "frames/ZOLGuiCouplingFrame.h"

#include "CouplingLists.h"
#include "DestroyLater.h"

#include "platform/dialog/ZOLDlgMenu.h"

#include <string>

namespace {

using Frame = ZOLGuiCouplingFrame;

// Column 0 holds the numbers, so the names go in column 1.
constexpr int kNameColumn = 1;
constexpr int kNameWidth = 7;

// Gives the makers of different notification classes one function type, so that kItems can hold
// pointers to them.
template <class Notification>
ZOLNotification_var Make()
{
    return MakeComponent<Notification>();
}

// The name serves three times: as the control's name, as the key of its title and as the key by
// which SetObjectActions finds it. allowedBy is a mask of which one matching bit is enough, so
// CouplingRemoveAllItem is enabled by kRemove or by kRemoveAll.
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
    // PushAction asks for the father only when it sends, so a father set after construction is
    // used too.
    if (father)
        SetFather(father);
    Build();
}

ZOLStatus ZOLGuiCouplingFrame::Init()
{
    // Runs before the new controls are made, so that an earlier list and button are given up and
    // not just overwritten. The menu is only forgotten here, since it was created as a child of
    // the list.
    DestroyLater(_List);
    DestroyLater(_ShowLinesButton);
    _Menu = nullptr;
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::Build()
{
    Init();
    // Read once here, because SetNumberOfCoupling puts it in front of the number on each line.
    _CouplingName = GetResourceText("CouplingName", "Coupling");
    SetGridColumnResizable(0);
    SetGridRowResizable(0);
    BuildList();
    BuildShowLinesButton();
    return kOk;
}

void ZOLGuiCouplingFrame::BuildList()
{
    _List = new ZOLDlgMultiList(this, "CouplingList");
    _List->SetLongHelp(GetResourceText("CouplingListLongHelp"));
    _List->SetGridConstraints({});
    _List->SetColumnTitles({GetResourceText("NumberColumn", "N°"), GetResourceText("Coupling", "Coupling")});
    CouplingLists::Number(*_List, 0);
    _List->SetColumnTextWidth(kNameColumn, kNameWidth);
    _List->SetVisibleLineCount(1);
    _List->SetVisibleColumnCount(2);

    // The double click and the edit item of the menu share this notification, so the father cannot
    // tell them apart and handles both the same way.
    const ZOLNotification_var edit = Make<ZOLGuiCouplingEditNotif>();
    Relay(_List, _List->GetListSelectNotification(), &Frame::ModifyCoupling, Make<ZOLGuiCouplingSelNotif>());
    Relay(_List, _List->GetListActivateNotification(), &Frame::ModifyCoupling, edit);
    BuildMenu(edit);
}

void ZOLGuiCouplingFrame::BuildMenu(const ZOLNotification_var& edit)
{
    _Menu = new ZOLDlgContextualMenu(_List, "CouplingCxtMenu");
    for (const auto& [name, allowedBy, makeNotification] : kItems) {
        auto* item = new ZOLDlgPushItem(_Menu, name);
        item->SetTitle(GetResourceText(name));
        Relay(item, item->GetPushBActivateNotification(), &Frame::PushAction,
              makeNotification ? makeNotification() : edit);
    }
    // The menu's appearance is watched so that SelectCxtMenu can move the selection before an item
    // is chosen.
    AddAnalyseNotificationCB(_Menu, ZOLDlgContextualMenu::GetVisibilityNotification(), &Frame::SelectCxtMenu);
}

void ZOLGuiCouplingFrame::BuildShowLinesButton()
{
    _ShowLinesButton = new ZOLDlgCheckButton(this, "ShowCouplLinesButton");
    _ShowLinesButton->SetTitle(GetResourceText("ShowCouplLinesButton", "ShowCouplLines"));
    _ShowLinesButton->SetLongHelp(GetResourceText("ShowCouplLinesButtonLongHelp"));
    _ShowLinesButton->SetGridConstraints({.row = 1});
    Relay(_ShowLinesButton, ZOLDlgToggle::GetModifyNotification(), &Frame::PushAction,
          Make<ZOLGuiCouplingShowLinesNotif>());
}

void ZOLGuiCouplingFrame::Relay(ZOLDialog* control, ZOLNotification* event, Report report,
                                const ZOLNotification_var& notification)
{
    // The notification is captured by value, so the callback keeps its own handle after the
    // variables of the Build methods are gone. The report decides whether a selection is needed:
    // ModifyCoupling checks for one, PushAction does not.
    AddAnalyseNotificationCB(control, event, [=, this](auto*, auto*) { (this->*report)(notification); });
}

void ZOLGuiCouplingFrame::ModifyCoupling(const ZOLNotification_var& notification)
{
    // With nothing selected the event is dropped, so the father is not asked to act on a line that
    // does not exist.
    if (_List && _List->GetSelectCount() > 0)
        PushAction(notification);
}

void ZOLGuiCouplingFrame::PushAction(const ZOLNotification_var& notification)
{
    SendNotification(GetFather(), notification.Get());
}

/// The items act on the selected line, which must be the one under the pointer.
void ZOLGuiCouplingFrame::SelectCxtMenu(ZOLCommand* menu, ZOLNotification*, void*)
{
    // A negative contextual line means there is no line to take, and the selection then stays as
    // it was.
    if (menu == _Menu && _Menu->GetVisibility() == Visibility::Shown && _List->GetContextualLine() >= 0)
        _List->SetSelect(_List->GetContextualLine(), true);
}

ZOLStatus ZOLGuiCouplingFrame::SetNumberOfCoupling(int count)
{
    if (!_List)
        return kOk;
    // The old lines go first, or they would remain beside the new ones. With the name "Coupling"
    // and a count of 3, the loop writes Coupling1, Coupling2 and Coupling3; a count of 0 writes no
    // names.
    _List->ClearLine();
    CouplingLists::Number(*_List, count);
    for (int number = 1; number <= count; ++number)
        _List->SetColumnItem(kNameColumn, _CouplingName + std::to_string(number));
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::SetObjectActions(int actions)
{
    if (!_Menu)
        return kOk;
    // Goes through the same table as BuildMenu, so the names looked up are those the items were
    // created with.
    for (const auto& item : kItems)
        _Menu->FindControl(item.name)->SetSensitivity(SensitiveIf(actions & item.allowedBy));
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::SetSelected(int index)
{
    if (_List)
        CouplingLists::Select(*_List, index);
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::GetSelected(int& index) const
{
    // The answer without a list is 1, the same value that is handed to Selected.
    index = _List ? CouplingLists::Selected(*_List, 1) : 1;
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::ClearSelections(bool keep)
{
    // With keep set, the call changes nothing.
    if (_List && !keep)
        _List->ClearSelect();
    return kOk;
}

ZOLStatus ZOLGuiCouplingFrame::SetShowCouplingLines(bool show)
{
    if (!_ShowLinesButton)
        return kOk;
    _ShowLinesButton->SetState(CheckedIf(show));
    // The button is enabled whichever way it is set, so hiding the lines does not lock it.
    _ShowLinesButton->SetSensitivity(Sensitivity::On);
    return kOk;
}
