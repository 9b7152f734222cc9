/*
 * Offers a choice of smoothing type and, unless it is None, a deviation editor and a 3D smoothing
 * check button. Build discards the previous controls and creates new ones, so it can be called
 * again when the type changes. A click runs one of the Modify methods, which notifies the father;
 * the chosen type is then available from GetSmoothingType. Separately from the layout, the
 * settings decide whether the deviation is read-only.
 */
#include "frames/ZOLGuiTolerantModelingFrame.h"

#include "DestroyLater.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/shapedesign/services/ZOLPreferences.h"

#include <utility>
#include <vector>

namespace {

using SmoothingType = ZOLHUXTolerantModelingSmoothingType;

// The position in this table is also the index in _TypeButtons, so both must keep the same order
// and length.
constexpr struct
{
    const char* button;
    SmoothingType type;
} kChoices[] = {{"NoneButton", SmoothingType::None}, {"G1Button", SmoothingType::G1}, {"G2Button", SmoothingType::G2}};

} // namespace

ZOLGuiTolerantModelingFrame::ZOLGuiTolerantModelingFrame(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgFrame(parent, name, style)
{}

ZOLGuiTolerantModelingFrame::~ZOLGuiTolerantModelingFrame()
{
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_TypeChanged));
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_3DSmoothingChanged));
}

void ZOLGuiTolerantModelingFrame::Build(const ZOLICkeParm_var& deviation, SmoothingType type, bool smoothing3D)
{
    // A null deviation keeps the one from an earlier call, so a rebuild can pass none.
    if (deviation)
        _Deviation = deviation;
    // Stored before the controls are made, because BuildExpansedFrame reads it to set the check
    // button.
    _3DSmoothing = smoothing3D;

    RemoveControls();
    if (GetStyle() != 0)
        _Separator = new ZOLGuiDlgSeparatorWithLabel(this, "Separator");
    BuildRadioFrame();
    // BuildRadioFrame has already turned None on, so a type without a button leaves None chosen.
    SetSmoothingType(type);
    if (type != SmoothingType::None)
        BuildExpansedFrame();
    GlobalFrameAttachment();
}

void ZOLGuiTolerantModelingFrame::RemoveControls()
{
    DestroyLater(_Separator);
    DestroyLater(_RadioFrame);
    DestroyLater(_DeviationFrame);
    DestroyLater(_3DSmoothingButton);
}

void ZOLGuiTolerantModelingFrame::BuildRadioFrame()
{
    _RadioFrame = new ZOLDlgFrame(this, "FrameRadio", kNoBorder);
    for (int i = 0; i < std::ssize(kChoices); ++i) {
        ZOLDlgToggle* button = _TypeButtons[i] = new ZOLDlgRadioButton(_RadioFrame, kChoices[i].button);
        AddAnalyseNotificationCB(button, button->GetModifyNotification(),
                                 [this, button](auto*, auto*) { ModifyTMType(*button); });
        _RadioFrame->SetVerticalAttachment(i, Attachment::Leading, {button});
    }
    _RadioFrame->SetHorizontalAttachment(0, Attachment::Centre, _RadioFrame->GetChildren());
    SetSmoothingType(SmoothingType::None);
}

/// A type that has no button changes nothing.
void ZOLGuiTolerantModelingFrame::SetSmoothingType(SmoothingType type)
{
    for (size_t i = 0; i < _TypeButtons.size(); ++i)
        if (kChoices[i].type == type)
            _TypeButtons[i]->SetState(CheckState::On);
}

void ZOLGuiTolerantModelingFrame::ModifyTMType(const ZOLDlgToggle& button)
{
    // A button that ends up unchecked stays silent, so the father hears only from the newly chosen
    // one.
    if (button.IsChecked())
        SendNotification(GetFather(), _TypeChanged.Get());
}

void ZOLGuiTolerantModelingFrame::Modify3DSmoothing(const ZOLDlgToggle& button)
{
    _3DSmoothing = button.IsChecked();
    SendNotification(GetFather(), _3DSmoothingChanged.Get());
}

void ZOLGuiTolerantModelingFrame::BuildExpansedFrame()
{
    _DeviationFrame = new ZOLDlgFrame(this, "FrameDeviation", kNoBorder);
    ZOLDialog* label = new ZOLDlgLabel(_DeviationFrame, "LabDeviation");
    ZOLDialog* editor = nullptr;
    // The editor stays null if there is no deviation or it cannot supply an editor frame; the
    // label is still laid out.
    if (const ZOLICkeParamFrame_var editors = _Deviation)
        editor = editors->CreateEditorFrame(nullptr, _DeviationFrame, ZOLCkeWithSpinner | ZOLCkeNoLabel,
                                            "FrameParmDeviation");
    _DeviationFrame->SetHorizontalAttachment(0, Attachment::Centre, {label, editor});
    _DeviationFrame->SetVerticalAttachment(0, Attachment::Leading, {label});
    _DeviationFrame->SetVerticalAttachment(1, Attachment::Leading, {editor});
    _DeviationFrame->SetVerticalAttachment(2, Attachment::Stretch, {editor});

    ZOLDlgToggle* button = _3DSmoothingButton = new ZOLDlgCheckButton(this, "3DSmoothingButton");
    button->SetState(CheckedIf(_3DSmoothing));
    AddAnalyseNotificationCB(button, button->GetModifyNotification(),
                             [this, button](auto*, auto*) { Modify3DSmoothing(*button); });
}

void ZOLGuiTolerantModelingFrame::GlobalFrameAttachment()
{
    const std::vector<ZOLDialog*> column{_Separator, _RadioFrame, _DeviationFrame, _3DSmoothingButton};
    // A null control still uses up its row number. Without a separator, row 0 is empty and the
    // radio frame keeps row 1.
    for (int row = 0; ZOLDialog * control : column)
        SetHorizontalAttachment(row++, Attachment::Centre, {control});
    SetVerticalAttachment(0, Attachment::Leading, column);
    // The deviation frame is left out here, so it gets the leading attachment but is not
    // stretched.
    SetVerticalAttachment(1, Attachment::Stretch, {_Separator, _RadioFrame, _3DSmoothingButton});
}

// With no button built or checked, the argument keeps the caller's value, so it must be
// initialised beforehand.
void ZOLGuiTolerantModelingFrame::GetSmoothingType(SmoothingType& type) const
{
    for (size_t i = 0; i < _TypeButtons.size(); ++i)
        if (_TypeButtons[i] && _TypeButtons[i]->IsChecked())
            type = kChoices[i].type;
}

// While the type is None there is no check button and the value is only stored. A later Build
// replaces it with its own argument.
void ZOLGuiTolerantModelingFrame::Set3DSmoothing(bool on)
{
    _3DSmoothing = on;
    if (_3DSmoothingButton)
        _3DSmoothingButton->SetState(CheckedIf(on));
}

void ZOLGuiTolerantModelingFrame::ManageDeviationStatusFromSettings(bool compare)
{
    if (!_Deviation)
        return;
    const auto access = MustLockDeviation(compare) ? ZOLCke::UserAccess::ReadOnly : ZOLCke::UserAccess::ReadWrite;
    // The access is written only when it differs, so repeated calls do not touch the parameter.
    if (_Deviation->GetUserAccess() != access)
        _Deviation->SetUserAccess(access);
}

bool ZOLGuiTolerantModelingFrame::MustLockDeviation(bool compare) const
{
    const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    if (!settings || !settings->GetInfoTMDeviation().IsLockedSetting())
        return false;
    const ZOLIScalesServices_var scales = compare ? ZOLGlobalFunctions2::GetScalesServices() : nullptr;
    // Null scales mean either that no comparison was asked for or that the service is unavailable;
    // both lock the deviation.
    return !scales || settings->GetTMDeviationValue(scales->GetCurrentScale()) == ZOLStoredValueOf(_Deviation);
}
