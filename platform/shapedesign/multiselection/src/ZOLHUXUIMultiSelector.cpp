/*
 * Extends a one-line selector to several features, with a floating panel that lists them. The
 * panel's buttons do not alter the list: they send notifications, and the list changes when
 * SetFeature, RemoveFeatures or ReplaceFeature is called. Each of these ends in ShowSummary, which
 * brings the selector's own line back in step with the list. Replace mode is no more than the
 * state of a check button, cleared after a replacement and on closing.
 */
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"

#include <string>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIMultiSelector, ZOLHUXUISelector);

namespace {
constexpr unsigned kFill = ZOLDlgGridConstraints::kFourSides;
} // namespace

ZOLHUXUIMultiSelector::ZOLHUXUIMultiSelector(ZOLDialog* parent, const ZOLString& name, ZOLGuiContextualMenuData menu)
    : ZOLHUXUISelector(parent, name, std::move(menu))
{
    // The panel is shown before the notification goes out, so a receiver finds it already open.
    auto* bag = new ZOLDlgPushButton(this, "Bag");
    bag->SetGridConstraints(0, 1, 1, 1, kFill);
    AddAnalyseNotificationCB(bag, bag->GetPushBActivateNotification(), [this](auto...) {
        _ListPanel->SetVisibility(Visibility::Shown);
        Report(MakeComponent<ZOLHUXUIListOpenedNotification>());
    });
    BuildListPanel();
}

void ZOLHUXUIMultiSelector::BuildListPanel()
{
    _ListPanel = new ZOLDlgDialog(this, "ElementsPanel", ZOLDlgDialog::kCloseButton | ZOLDlgDialog::kFloating);
    _List = new ZOLHUXUISelectorList(_ListPanel, "Elements");
    auto* remove = new ZOLDlgPushButton(_ListPanel, "Remove");
    auto* removeAll = new ZOLDlgPushButton(_ListPanel, "RemoveAll");
    _Replace = new ZOLDlgCheckButton(_ListPanel, "Replace");
    _List->SetGridConstraints(0, 0, 1, 3, kFill);
    remove->SetGridConstraints(1, 0, 1, 1, kFill);
    removeAll->SetGridConstraints(1, 1, 1, 1, kFill);
    _Replace->SetGridConstraints(1, 2, 1, 1, kFill);
    _ListPanel->SetGridRowResizable(0);

    AddAnalyseNotificationCB(remove, remove->GetPushBActivateNotification(), [this](auto...) {
        // Without a selected line there is nothing to remove, and no notification is sent.
        if (!_List->GetSelectedFeatures().IsEmpty())
            Report(MakeComponent<ZOLHUXUISelectorRemoveNotification>());
    });
    AddAnalyseNotificationCB(removeAll, removeAll->GetPushBActivateNotification(),
                             [this](auto...) { Report(MakeComponent<ZOLHUXUISelectorRemoveAllNotification>()); });
    // The dialog's close and the window's close arrive as separate notifications; both must hide
    // the panel and report it.
    for (ZOLNotification* closing : {_ListPanel->GetDiaCLOSENotification(), _ListPanel->GetWindCloseNotification()}) {
        AddAnalyseNotificationCB(_ListPanel, closing, [this](auto...) {
            CloseCB();
            Report(MakeComponent<ZOLHUXUIListClosedNotification>());
        });
    }
}

void ZOLHUXUIMultiSelector::Report(ZOLNotification_var notification)
{
    // Deletion is put off to the end of the transaction, so the notification is still there while
    // receivers deal with it.
    Notify(notification.Get());
    ZOLCleaner::DeleteOnTransactionEnd(notification);
}

// Adds to the list rather than replacing what is shown; a null feature goes to ClearLine instead.
void ZOLHUXUIMultiSelector::SetFeature(const ZOLISpecObject_var& feature, const ZOLUnicodeString&)
{
    if (feature)
        _List->AppendFeature(feature);
    else
        _List->ClearLine();
    ShowSummary();
}

void ZOLHUXUIMultiSelector::RemoveFeatures(const ZOLListValZOLISpecObject_var& features)
{
    _List->RemoveFeatures(features);
    ShowSummary();
}

void ZOLHUXUIMultiSelector::RemoveFeature(const ZOLISpecObject_var& feature)
{
    RemoveFeatures({feature});
}

void ZOLHUXUIMultiSelector::ReplaceFeature(const ZOLISpecObject_var& old, const ZOLISpecObject_var& replacement)
{
    _List->ReplaceFeature(old, replacement);
    // One check of the button serves for one replacement.
    _Replace->SetState(CheckState::Off);
    ShowSummary();
}

bool ZOLHUXUIMultiSelector::IsReplaceModeOn() const
{
    return _Replace->IsChecked();
}

int ZOLHUXUIMultiSelector::GetLineToReplace() const
{
    const ZOLDlgMultiList* lines = _List->GiveMyDlgMultiList();
    // Lines count from 1 for the caller: a single selection at index 2 gives 3. With no line or
    // several selected, the result is 0, meaning no definite line.
    return lines->GetSelectCount() == 1 ? lines->GetSelect() + 1 : 0;
}

void ZOLHUXUIMultiSelector::CloseCB(ZOLCommand*, ZOLNotification*, void*)
{
    // Otherwise replace mode would stay on with its check button out of sight.
    _Replace->SetState(CheckState::Off);
    _ListPanel->SetVisibility(Visibility::Hidden);
}

void ZOLHUXUIMultiSelector::ShowSummary()
{
    const ZOLListValZOLISpecObject_var& features = _List->GetFeatures();
    if (features.Size() > 1)
        ZOLHUXUISelector::SetFeature(nullptr, FindResource("Count", {std::to_string(features.Size())}));
    else
        ZOLHUXUISelector::SetFeature(features.IsEmpty() ? nullptr : features[1]);
}
