/*
 * Adds an optional repetition check box to a dialog and passes the multi-selection buttons on as
 * notifications. The box is created only when the settings offer repetition, so _RepetitionButton
 * may stay null and the methods that use it later test for that. Button presses go to the dialog's
 * father, which does the actual work.
 */
#include "command/ZOLHUXUIDialog.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLDlgControls.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUIDialog, ZOLFrmDialog);

namespace {

bool IsRepetitionOffered()
{
    constexpr int kFirstVersionWithRepetition = 4;
    const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    // Version 3 gives false and version 4 gives true; missing settings count as not offered.
    return settings && settings->GetPlenformVersion() >= kFirstVersionWithRepetition;
}

} // namespace

ZOLHUXUIDialog::ZOLHUXUIDialog(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLFrmDialog(parent, name, style)
{}

ZOLHUXUIDialog::~ZOLHUXUIDialog()
{
    // The receiver may still be handling one of them.
    for (const auto& notification : {_BagButtonNotification, _CloseButtonNotification, _ClearList1Notification})
        ZOLCleaner::DeleteOnTransactionEnd(notification);
}

// Creates the button without placing it; each AddRepetitionFrame overload then attaches it in its
// own way, by tabulation or by grid.
void ZOLHUXUIDialog::BuildElements(ZOLDialog* parent)
{
    const ZOLUnicodeString title = GetResourceText("CheckRepeat", "Repetition mode");
    _RepetitionButton = new ZOLDlgCheckButton(parent, "CheckRepeat");
    _RepetitionButton->SetTitle(title);
    _RepetitionButton->SetLongHelp(GetResourceText("CheckRepeatLH", title));
}

void ZOLHUXUIDialog::AddRepetitionFrame(ZOLDlgContainer* container, ZOLDialog* after, int tabulation)
{
    if (!IsRepetitionOffered())
        return;
    BuildElements(container);
    container->InsertAlongHorizontalTab(tabulation, _RepetitionButton, after);
}

void ZOLHUXUIDialog::AddRepetitionFrame(ZOLDlgFrame* frame, int row, int column, int rows, int columns)
{
    if (!IsRepetitionOffered())
        return;
    BuildElements(frame);
    _RepetitionButton->SetGridConstraints(row, column, rows, columns, ZOLDlgGridConstraints::kFourSides);
}

bool ZOLHUXUIDialog::IsRepetitionOn() const
{
    // The settings are asked again here, so a checked box no longer counts once repetition stops
    // being offered.
    return IsRepetitionOffered() && _RepetitionButton && _RepetitionButton->IsChecked();
}

void ZOLHUXUIDialog::DisableRepetition()
{
    // Callers need not know whether a repetition frame was ever added.
    if (!_RepetitionButton)
        return;
    _RepetitionButton->SetSensitivity(Sensitivity::Off);
    // The notification lets listeners of the button follow the change as well.
    _RepetitionButton->SetState(CheckState::Off, /*notify=*/true);
}

void ZOLHUXUIDialog::AnalyseNotifsMultiSelButton(ZOLCommand*, ZOLNotification*, void* data)
{
    // The callback data tells which button was pressed; any other value sends nothing.
    if (data == DataOf(MultiSelButton::Bag))
        SendNotification(GetFather(), _BagButtonNotification.Get());
    else if (data == DataOf(MultiSelButton::Close))
        SendNotification(GetFather(), _CloseButtonNotification.Get());
    else if (data == DataOf(MultiSelButton::ClearList1))
        SendNotification(GetFather(), _ClearList1Notification.Get());
}
