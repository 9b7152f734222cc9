/*
 * Runs the shared behaviour of a transform dialog, built on an elements list, two result radio
 * buttons and an optional repetition button. Requests from the command are passed to whichever of
 * these controls exist, and a missing control makes the call do nothing or answer false or null.
 * In the other direction, clicks on the list's buttons are turned into notifications sent to the
 * father. Highlighting goes through two hooks, SetHighlightSpecific and ResetHighlightSpecific,
 * for the fields that are not handled here.
 */
#include "transform/ZOLHUXUITransformPanel.h"

#include "transform/ZOLIHUXUITransformPanel.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLTrace.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUITransformPanel, ZOLHUXUIDialog);

namespace {
constexpr ZOLDlgStyle kCommonStyle =
    ZOLDlgDialog::kResizable | ZOLDlgDialog::kFitContents | ZOLDlgDialog::kCancelButton | ZOLDlgDialog::kPreviewButton;
} // namespace

ZOLHUXUITransformPanel::ZOLHUXUITransformPanel(ZOLDialog* parent, const ZOLString& name)
    : ZOLHUXUIDialog(parent, name, kCommonStyle | kValidateButton), _VolumeOptionOffered(true), _DefaultBuild(true),
      _VolumeResultNotification(MakeComponent<ZOLHUXUIVolumeResultNotification>())
{}

// The unnamed int is never read and only tells the two overloads apart. This one asks for OK and
// Help buttons where the other asks for Validate.
ZOLHUXUITransformPanel::ZOLHUXUITransformPanel(ZOLDialog* parent, const ZOLString& name, int)
    : ZOLHUXUIDialog(parent, name, kCommonStyle | kOkButton | kHelpButton)
{}

ZOLHUXUITransformPanel::~ZOLHUXUITransformPanel()
{
    // Deletion waits for the end of the transaction, so a notification sent earlier in it does not
    // vanish along with the panel.
    for (const auto& notification : {_ToTransformNotification, _ShowNotification, _PushBagNotification,
                                     _PushCloseNotification, _ListToTransformNotification, _VolumeResultNotification})
        ZOLCleaner::DeleteOnTransactionEnd(notification);
}

void ZOLHUXUITransformPanel::RequestDelayedDestruction()
{
    // Must come before the base class call, which starts the destruction that this prepares.
    PrepareDestruction();
    ZOLHUXUIDialog::RequestDelayedDestruction();
}

void ZOLHUXUITransformPanel::SetHighlight(int field)
{
    // Clearing first keeps the previous field from staying highlighted beside the new one. The
    // elements field also falls through to the specific hook when there is no list.
    ResetHighlight();
    if (field == ZOLIHUXUITransformPanel::kElementsField && _ElementsList)
        _ElementsList->SetSelect();
    else
        SetHighlightSpecific(field);
}

void ZOLHUXUITransformPanel::ResetHighlight()
{
    if (_ElementsList)
        _ElementsList->ClearSelect();
    ResetHighlightSpecific();
}

void ZOLHUXUITransformPanel::SetTransformedFeature(const ZOLISpecObject_var& feature)
{
    if (_ElementsList)
        _ElementsList->SetFeature(feature);
}

void ZOLHUXUITransformPanel::GetFeatureList(ZOLListValZOLISpecObject_var& features)
{
    // Without a list the caller's features are left as they were, not emptied.
    if (const ZOLHUXUISelectorList* list = GetHUXSelectorList())
        features = list->GetFeatures();
}

ZOLHUXUISelectorList* ZOLHUXUITransformPanel::GetHUXSelectorList()
{
    return _ElementsList ? _ElementsList->GetHUXSelectorList() : nullptr;
}

void ZOLHUXUITransformPanel::CloseElementsListPanel()
{
    if (_ElementsList)
        _ElementsList->CloseCB();
}

bool ZOLHUXUITransformPanel::GetVolumeResult()
{
    return _VolumeRadio && _VolumeRadio->IsChecked();
}

void ZOLHUXUITransformPanel::SetVolumeResult(bool volume)
{
    // The two buttons are set as opposites, so neither is touched unless both exist.
    if (!_VolumeRadio || !_SurfaceRadio)
        return;
    _VolumeRadio->SetState(CheckedIf(volume));
    _SurfaceRadio->SetState(CheckedIf(!volume));
}

void ZOLHUXUITransformPanel::SetResultFrameSensitivity(Sensitivity sensitivity)
{
    if (_ResultFrame)
        _ResultFrame->SetSensitivity(sensitivity);
}

void ZOLHUXUITransformPanel::SetRepetition(bool offered)
{
    ZOLDlgCheckButton* button = GetRepetitionButton();
    if (!button)
        return;
    // Withdrawing the offer also unchecks the button, so a greyed button never stays checked.
    // Offering it again restores the sensitivity but not the earlier check.
    button->SetSensitivity(SensitiveIf(offered));
    if (!offered)
        button->SetState(CheckState::Off);
}

void ZOLHUXUITransformPanel::AnalyseNotifsMultiSelButton(ZOLCommand*, ZOLNotification*, void* data)
{
    // The data pointer serves as a tag that is compared, never dereferenced.
    if (data == DataOf(ListButton::Bag))
        SendNotification(GetFather(), _PushBagNotification.Get());
    else if (data == DataOf(ListButton::Close))
        SendNotification(GetFather(), _PushCloseNotification.Get());
    else
        ZOLSysLogAbend("Notif inconnue!");
}
