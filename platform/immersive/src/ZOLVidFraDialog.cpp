/*
 * Implements a dialog window around one replaceable widget and the buttons OK, Cancel and Preview.
 * The dialog's constructor requests the three buttons and then hides them, so that
 * SetStandardButtons only has to switch their visibility. Button codes are translated to names, by
 * which the base dialog finds its buttons.
 */
#include "platform/immersive/ZOLVidFraDialog.h"

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/immersive/ZOLVidCtl.h"

ZOL_IMPLEMENT_CLASS(ZOLVidFraWindow, ZOLDlgDialog);
ZOL_IMPLEMENT_CLASS(ZOLVidFraDialog, ZOLVidFraWindow);

namespace {

const char* NameOf(ZOLVidFraDialog::StandardButton button)
{
    switch (button) {
    case ZOLVidFraDialog::OkButton:
        return "OK";
    case ZOLVidFraDialog::CancelButton:
        return "Cancel";
    case ZOLVidFraDialog::PreviewButton:
        return "Preview";
    }
    return "";
}

} // namespace

ZOLVidFraWindow::ZOLVidFraWindow(ZOLCommand* father, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgDialog(nullptr, name, style)
{
    SetFather(father);
    SetGridColumnResizable(0);
}

void ZOLVidFraWindow::SetApplicativeWidget(ZOLVidWidget* widget)
{
    // Without this return, setting the same widget again would schedule it for destruction and
    // then keep it.
    if (widget == _Widget.Get())
        return;
    if (_Widget)
        _Widget->RequestDelayedDestruction();

    // A null widget just removes the former one and leaves the window without content.
    _Widget = widget;
    if (widget) {
        widget->SetParent(this);
        widget->SetGridConstraints({});
    }
}

ZOLVidWidget* ZOLVidFraWindow::GetApplicativeWidget() const
{
    return _Widget.Get();
}

void ZOLVidFraWindow::Answer(ZOLNotification* notification)
{
    // The window is hidden before the notification is passed on. Preview is the exception, as the
    // user goes on working in the dialog after it.
    if (_AutoClose && notification != GetDiaPREVIEWNotification())
        SetVisibleFlag(false);
    ZOLDlgDialog::Answer(notification);
}

ZOLVidFraDialog::ZOLVidFraDialog(ZOLCommand* father, const ZOLString& name)
    : ZOLVidFraWindow(father, name, kOkButton | kCancelButton | kPreviewButton)
{
    SetStandardButtons(0);
}

void ZOLVidFraDialog::SetStandardButtons(unsigned buttons)
{
    // The argument is a bit mask: OkButton | CancelButton shows those two and hides Preview.
    // Buttons left out are hidden, not left as they were.
    for (StandardButton button : {OkButton, CancelButton, PreviewButton})
        GetButton(NameOf(button))->SetVisibility(ShownIf((buttons & button) != 0));
}

void ZOLVidFraDialog::SetDefaultButton(StandardButton button)
{
    SetDefaultButtonName(NameOf(button));
}

void ZOLVidFraDialog::SetEscapeButton(StandardButton button)
{
    SetEscapeButtonName(NameOf(button));
}

void ZOLVidFraDialog::SetButtonLabel(StandardButton button, const ZOLUnicodeString& label)
{
    // The label is dropped when the dialog has no such button.
    if (ZOLDlgPushButton* pushButton = GetButton(NameOf(button)))
        pushButton->SetTitle(label);
}
