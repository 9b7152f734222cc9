/*
 * Shows a floating window with a single spinner and tells its father when the number changes. A
 * spinner change arrives in ValueHasChanged, which sends the one notification object made in the
 * constructor; the father can then read the number with GetValue. SetSpinnerRange can silence one
 * such message.
 */
#include "law/ZOLGuiValueEditor.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/dialog/ZOLDlgControls.h"

#include <utility>

namespace {

class ZOLHUXEditValueChangedNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS(ZOLHUXEditValueChangedNotification, ZOLNotification);
};

constexpr double kDefaultBound = 10000;
constexpr int kDefaultSteps = 1000000;

} // namespace

ZOLGuiValueEditor::ZOLGuiValueEditor(ZOLDialog* father, ZOLString name)
    : ZOLFrmDialog(father, name, kFloating | kFixedSize | kNoButtons),
      _Changed(MakeComponent<ZOLHUXEditValueChangedNotification>())
{
    auto* frame = new ZOLDlgFrame(this, "edit", ZOLDlgFrame::kNoBorder);
    Attach4Sides(frame);
    _Spinner = new ZOLDlgSpinner(frame, "spinner", ZOLDlgSpinner::kEntry);
    frame->Attach4Sides(_Spinner);
    _Spinner->SetRange(-kDefaultBound, kDefaultBound, kDefaultSteps, true);
    _Spinner->SetFormat("%4.4f");

    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZOLGuiValueEditor::Exit);
    AddAnalyseNotificationCB(_Spinner, ZOLDlgSpinner::GetSpinnerModifyNotification(),
                             &ZOLGuiValueEditor::ValueHasChanged);
}

ZOLGuiValueEditor::~ZOLGuiValueEditor()
{
    // The notification is handed to the cleaner instead of being destroyed together with the
    // editor.
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_Changed));
}

float ZOLGuiValueEditor::GetValue() const
{
    return static_cast<float>(_Spinner->GetCurrentValue());
}

void ZOLGuiValueEditor::SetValue(float value)
{
    _Spinner->SetCurrentValue(value);
}

// With `notify` false the next change is not reported to the father; the ones after it are.
void ZOLGuiValueEditor::SetSpinnerRange(float minimum, float maximum, int steps, bool notify)
{
    _Spinner->SetRange(minimum, maximum, steps, true);
    _NotifyNextChange = notify;
}

void ZOLGuiValueEditor::ValueHasChanged(ZOLCommand*, ZOLNotification*, void*)
{
    // The exchange sets the flag back to true, so a silenced change uses up the silence.
    if (std::exchange(_NotifyNextChange, true))
        SendNotification(GetFather(), _Changed.Get());
}

// Closing hides the window and keeps the editor and its value, so it can be shown again.
void ZOLGuiValueEditor::Exit(ZOLCommand*, ZOLNotification*, void*)
{
    SetVisibility(Visibility::Hidden);
}
