/*
 * Lays out the panel and passes on what happens in its controls. The constructor creates the
 * controls on a grid and connects each of them, and `Relay` turns a control's own notification
 * into one that the panel sends to its father. Opening and closing the element list takes another
 * path, through a handler that is told which button was meant. The remaining methods answer
 * questions about the list by asking the selector that holds it.
 */
#include "workbench/commands/TranslatePanel.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"

TranslatePanel::TranslatePanel(const ZOLICkeParm_var& distance) : ZOLHUXUITransformPanel(nullptr, "TranslatePanel")
{
    constexpr unsigned kFill = ZOLDlgGridConstraints::kFourSides;
    int row = 0;
    // Label and field share a row, and only the second call moves on to the next. The three fields
    // thus take rows 0 to 2, which leaves row 3 for the button and row 4 for the frame. The order
    // of the calls is the order on screen.
    const auto addField = [&](const char* label, ZOLDialog* field) {
        (new ZOLDlgLabel(this, label))->SetGridConstraints(row, 0, 1, 1, kFill);
        field->SetGridConstraints(row++, 1, 1, 1, kFill);
    };
    addField("ElementLabel", _ElementsList = new ZOLHUXUIMultiSelector(this, "ElementSelector"));
    addField("DirectionLabel", _Direction = new ZOLHUXUISelector(this, "DirectionSelector"));
    addField("DistanceLabel", new ZOLCkeParamFrame(this, "Distance", distance, ZOLCkeNoLabel | ZOLCkeWithSpinner));
    // Column 1 holds the fields, so these take up the extra width when the panel is resized, while
    // the labels keep theirs.
    SetGridColumnResizable(1);

    auto* show = new ZOLDlgPushButton(this, "ShowButton");
    show->SetGridConstraints(row++, 0, 1, 2, kFill);
    _ResultFrame = new ZOLDlgFrame(this, "ResultFrame");
    _ResultFrame->SetGridConstraints(row, 0, 1, 2, kFill);
    _SurfaceRadio = new ZOLDlgRadioButton(_ResultFrame, "SurfaceRadio");
    _SurfaceRadio->SetGridConstraints(0, 0, 1, 1, kFill);
    _VolumeRadio = new ZOLDlgRadioButton(_ResultFrame, "VolumeRadio");
    _VolumeRadio->SetGridConstraints(0, 1, 1, 1, kFill);

    Relay(show, show->GetPushBActivateNotification(), _ShowNotification);
    // Both radio buttons send the same notification, so the receiver has to ask the panel which
    // one is on.
    Relay(_SurfaceRadio, _SurfaceRadio->GetModifyNotification(), _VolumeResultNotification);
    Relay(_VolumeRadio, _VolumeRadio->GetModifyNotification(), _VolumeResultNotification);
    Relay(_ElementsList->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(), _ToTransformNotification);
    // One handler serves both events; the attached data tells it whether the list was opened or
    // closed.
    AddAnalyseNotificationCB(_ElementsList, ZOLHUXUIListOpenedNotification::ClassName(),
                             &TranslatePanel::AnalyseNotifsMultiSelButton, DataOf(ListButton::Bag));
    AddAnalyseNotificationCB(_ElementsList, ZOLHUXUIListClosedNotification::ClassName(),
                             &TranslatePanel::AnalyseNotifsMultiSelButton, DataOf(ListButton::Close));
}

void TranslatePanel::Relay(ZOLDialog* control, ZOLNotification* from, const ZOLNotification_var& to)
{
    // The lambda keeps a plain pointer, so the notification passed in must outlive the callback.
    // The father is looked up at sending time, not when the callback is set up.
    AddAnalyseNotificationCB(control, from, [this, sent = to.Get()](auto...) { SendNotification(GetFather(), sent); });
}

// The number is ignored because the direction is the only field that this panel highlights itself.
void TranslatePanel::SetHighlightSpecific(int)
{
    _Direction->SetSelect();
}

void TranslatePanel::ResetHighlightSpecific()
{
    _Direction->ClearSelect();
}

bool TranslatePanel::IsFeatureListEmpty()
{
    return GetHUXSelectorList()->GetFeatures().IsEmpty();
}

bool TranslatePanel::IsReplaceModeOn()
{
    return _ElementsList->IsReplaceModeOn();
}

ZOLStatus TranslatePanel::GetLineToReplace(int& line)
{
    // The line is whatever the list reports, and the status is success in every case.
    line = _ElementsList->GetLineToReplace();
    return kOk;
}

void TranslatePanel::ReplaceFeature(const ZOLISpecObject_var& replaced, const ZOLISpecObject_var& replacement)
{
    _ElementsList->ReplaceFeature(replaced, replacement);
}
