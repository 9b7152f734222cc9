#include "multiselection/ZOLHUXUIUpdateErrorMSPanel.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/core/ZOLTrace.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgLists.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <cstdint>
#include <vector>

namespace {

constexpr const char* kCatalogue = "ZOLHUXUIUpdateErrorMSPanel";
/// The selection's buttons begin with Deactivate and Delete, which take any number of lines; the others replace a
/// parent.
constexpr std::size_t kDeactivateAndDelete = 2;

ZOLUnicodeString ColumnTitle(const char* key, const char* defaultText)
{
    return ZOLMsgCatalog::BuildMessage(kCatalogue, key, {}, defaultText);
}

ZOLUnicodeString NameOf(const ZOLListValZOLISpecObject_var& features, int index)
{
    return index <= features.Size() && features[index] ? ZOLGmoUtilitiesServices::GetSpecDisplayName(features[index])
                                                       : ZOLUnicodeString();
}

} // namespace

ZOLHUXUIUpdateErrorMSPanel::ZOLHUXUIUpdateErrorMSPanel(ZOLDialog* parent)
    : ZOLFrmDialog(parent, "UpdateErrorPanel", kResizable | kOkButton),
      _Notifications{MakeComponent<ZOLHUXUIUpdateErrorMSDeactivateNotification>(),
                     MakeComponent<ZOLHUXUIUpdateErrorMSDeleteNotification>(),
                     MakeComponent<ZOLHUXUIUpdateErrorMSDeactivateAllNotification>(),
                     MakeComponent<ZOLHUXUIUpdateErrorMSDeleteAllNotification>(),
                     MakeComponent<ZOLHUXUIUpdateErrorMSReplaceParentNotification>(),
                     MakeComponent<ZOLHUXUIUpdateErrorMSReplaceParentNotification2>()}
{}

ZOLHUXUIUpdateErrorMSPanel::~ZOLHUXUIUpdateErrorMSPanel()
{
    for (const ZOLNotification_var& notification : _Notifications)
        ZOLCleaner::DeleteOnTransactionEnd(notification);
}

void ZOLHUXUIUpdateErrorMSPanel::BuildPanel(bool twoParents)
{
    _TwoParents = twoParents;
    BuildList();
    BuildButtons();

    SetVerticalAttachment(0, Attachment::Leading, {_List});
    SetVerticalAttachment(1, Attachment::Stretch, {_List});
    SetVerticalAttachment(2, Attachment::Trailing, {_ButtonFrame});
    SetHorizontalAttachment(0, Attachment::Leading, {_List, _ButtonFrame});
    SetHorizontalAttachment(1, Attachment::Stretch, {_List});

    if (ZOLMsgCatalog catalogue; catalogue.LoadMsgCatalog(kCatalogue))
        SetOKTitle(catalogue.GetCatalogMsg("PanOkTitle").BuildMessage());
    SetVisibility(Visibility::Shown);
}

void ZOLHUXUIUpdateErrorMSPanel::BuildList()
{
    ZOLListValZOLUnicodeString titles{ColumnTitle("Col1", "Feature")};
    if (_TwoParents)
        titles.AppendAll({ColumnTitle("Col2a", "FirstParent"), ColumnTitle("Col2b", "SecondParent")});
    else
        titles.Append(ColumnTitle("Col2", "Parent"));
    titles.Append(ColumnTitle("Col3", "Diagnosis"));

    _List = new ZOLDlgMultiList(this, "ListOfFeatures", ZOLDlgMultiList::kMultipleSelection);
    _List->SetVisibleColumnCount(titles.Size());
    _List->SetColumnTitles(titles);
    AddAnalyseNotificationCB(_List, _List->GetListSelectNotification(), &ZOLHUXUIUpdateErrorMSPanel::SelectLines);
}

void ZOLHUXUIUpdateErrorMSPanel::BuildButtons()
{
    _ButtonFrame = new ZOLDlgFrame(this, "ButtonFrame", ZOLDlgFrame::kNoBorder);
    const auto button = [this](const char* name, Request request) -> ZOLDialog* {
        auto* made = new ZOLDlgPushButton(_ButtonFrame, name);
        AddAnalyseNotificationCB(made, made->GetPushBActivateNotification(), &ZOLHUXUIUpdateErrorMSPanel::AnalyseNotifs,
                                 reinterpret_cast<void*>(request));
        return made;
    };
    _SelectionButtons = {button("DeactivateButton", Request::Deactivate), button("DeleteButton", Request::Delete)};
    _AllButtons = {button("DeactivateAllButton", Request::DeactivateAll),
                   button("DeleteAllButton", Request::DeleteAll)};
    _SelectionButtons.push_back(
        button(_TwoParents ? "ReplaceParentButton1" : "ReplaceParentButton", Request::Replace1));
    if (_TwoParents)
        _SelectionButtons.push_back(button("ReplaceParentButton2", Request::Replace2));
    ActivateButtons(false);

    _ButtonFrame->SetVerticalAttachment(0, Attachment::Leading, _ButtonFrame->GetChildren());
    _ButtonFrame->SetVerticalAttachment(1, Attachment::Trailing, _ButtonFrame->GetChildren());
}

void ZOLHUXUIUpdateErrorMSPanel::SetListOfFeature(const ZOLListValZOLISpecObject_var& features,
                                                  const ZOLListValZOLISpecObject_var& firstParents,
                                                  const ZOLListValZOLISpecObject_var& secondParents,
                                                  const ZOLListValZOLUnicodeString& diagnoses)
{
    if (!_List)
        return;
    for (int i = 1; i <= features.Size(); ++i) {
        int column = 0;
        const auto write = [&](const ZOLUnicodeString& text) { _List->SetColumnItem(column++, text, i - 1); };
        write(NameOf(features, i));
        write(NameOf(firstParents, i));
        if (_TwoParents)
            write(NameOf(secondParents, i));
        write(i <= diagnoses.Size() ? diagnoses[i] : ZOLUnicodeString());
    }
}

void ZOLHUXUIUpdateErrorMSPanel::UpdatePanel(const std::vector<int>& lines)
{
    if (!_List)
        return;
    if (lines.empty())
        _List->ClearLine();
    else
        _List->ClearLine(lines);
    if (_List->GetLineCount() == 0)
        for (ZOLDialog* button : _AllButtons)
            button->SetSensitivity(Sensitivity::Off);
    ActivateButtons(_List->GetSelectCount() > 0);
}

std::vector<int> ZOLHUXUIUpdateErrorMSPanel::GetSelectedLines() const
{
    return _List ? _List->GetSelectedLines() : std::vector<int>();
}

void ZOLHUXUIUpdateErrorMSPanel::AnalyseNotifs(ZOLCommand*, ZOLNotification*, void* data)
{
    const auto request = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    if (request >= 1 && request <= _Notifications.Size())
        SendNotification(GetFather(), _Notifications[request].Get());
    else
        ZOLSysLogAbend("Notif inconnue!");
}

void ZOLHUXUIUpdateErrorMSPanel::SelectLines(ZOLCommand*, ZOLNotification*, void*)
{
    ActivateButtons(_List->GetSelectCount() > 0);
}

void ZOLHUXUIUpdateErrorMSPanel::ActivateButtons(bool sensitive)
{
    // A parent is replaced for one feature at a time, so its buttons are offered only for a single line.
    const bool single = sensitive && _List && _List->GetSelectCount() == 1;
    for (std::size_t index = 0; index < _SelectionButtons.size(); ++index)
        _SelectionButtons[index]->SetSensitivity(SensitiveIf(index < kDeactivateAndDelete ? sensitive : single));
}
