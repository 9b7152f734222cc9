// The line panel's lengths, options, tangent modes and last-used values.

#include "immersive/ZOLHUXUILinePanelVidWidget.h"

#include "WidgetSupport.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"

#include <algorithm>
#include <span>
#include <utility>

using enum ZOLHUXLineLengthType;

// Length types

ZOLHUXLineLengthType ZOLHUXUILinePanelVidWidget::GetLengthType() const
{
    // The position of the checked button is cast to the enumeration, so lengthTypes must keep the
    // order of its values. With none checked, as in a frame without these buttons, the type is
    // Length.
    const auto checked = std::ranges::find_if(_Roles.lengthTypes, Vid::IsChecked);
    if (checked == _Roles.lengthTypes.end())
        return Length;
    return static_cast<ZOLHUXLineLengthType>(checked - _Roles.lengthTypes.begin());
}

void ZOLHUXUILinePanelVidWidget::SetLengthType(ZOLHUXLineLengthType type)
{
    // BuildPanel casts a stored integer to this type, so a value outside the range can arrive; it
    // leaves _LengthType and the buttons as they were.
    if (type >= Length && type <= InfiniteEnd) {
        _LengthType = type;
        for (ZOLHUXLineLengthType each : {Length, Infinite, InfiniteStart, InfiniteEnd})
            Vid::SetChecked(_Roles.lengthTypes[static_cast<int>(each)], each == type);
        // A line can be symmetric only with two finite ends, and reversing means nothing for one
        // that is infinite both ways.
        Vid::SetEnabled(_Roles.symmetry, type == Length && !GetBiTangentStatus());
        Vid::SetEnabled(_Roles.reverse, type != Infinite && !GetBiTangentStatus());
    }
    // The buttons are set before these two calls because both rely on GetLengthType, which reads
    // them back.
    SetLitteralAccess(type);
    SetUptoSensitivity();
}

void ZOLHUXUILinePanelVidWidget::SetLitteralAccess(ZOLHUXLineLengthType type)
{
    if (GetBiTangentStatus()) {
        Vid::SetEditable(_Start, true);
        Vid::SetEditable(_End, true);
        return;
    }
    switch (type) {
    case Infinite:
        return SetLengths(TypedEnds::None);
    // The start is infinite here, so the end is the one left to type; InfiniteEnd is the opposite
    // case.
    case InfiniteStart:
        return SetLengths(TypedEnds::End);
    case InfiniteEnd:
        return SetLengths(TypedEnds::Start);
    default:
        return SetLengths(TypedEnds::Both);
    }
}

void ZOLHUXUILinePanelVidWidget::SetLengths(TypedEnds ends)
{
    // An end is typed when the length type allows it and no up-to element fixes it. With
    // TypedEnds::Start and an element in the start selector, neither length can be edited.
    const bool startIsTyped = ends == TypedEnds::Both || ends == TypedEnds::Start;
    const bool endIsTyped = ends == TypedEnds::Both || ends == TypedEnds::End;
    // The start of a mirrored line is the command's to lock.
    if (!GetMirrorStatus() || GetLengthType() != Length)
        Vid::SetEditable(_Start, startIsTyped && !Vid::HoldsElement(_Roles.startUpTo));
    Vid::SetEditable(_End, endIsTyped && !Vid::HoldsElement(_Roles.endUpTo));
}

void ZOLHUXUILinePanelVidWidget::SetUptoSensitivity()
{
    const ZOLHUXLineLengthType type = GetLengthType();
    // For InfiniteEnd the start may be up to an element and the end may not; for a mirrored Length
    // it is the other way round; for Infinite neither may.
    Vid::SetEnabled(_Roles.startUpTo, type == InfiniteEnd || (type == Length && !GetMirrorStatus()));
    Vid::SetEnabled(_Roles.endUpTo, type == InfiniteStart || type == Length);
}

bool ZOLHUXUILinePanelVidWidget::GetUptoSensitivity(int end) const
{
    // The answer is read from the controls, so it reflects whichever method last enabled or
    // disabled them.
    return (end == kStart && Vid::IsEnabled(_Roles.startUpTo)) || (end == kEnd && Vid::IsEnabled(_Roles.endUpTo));
}

void ZOLHUXUILinePanelVidWidget::OnLengthRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // SetLengths does not touch the start of a mirrored line, so one locked by an infinite type
    // would stay locked without this.
    Vid::SetEditable(_Start, true);
    // The feature gets its symmetry back from the check box, since OnInfEndRdButtonClick may have
    // taken it away while the box stayed checked.
    if (const ZOLIHUXLine_var line = LineIfOfType(GetCurrentLine()); line && _Roles.symmetry)
        line->SetSymmetry(GetMirrorStatus());
    ChooseLengthType(Length);
}

void ZOLHUXUILinePanelVidWidget::OnInfiniteRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    ChooseLengthType(Infinite);
}

void ZOLHUXUILinePanelVidWidget::OnInfStartRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    ChooseLengthType(InfiniteStart);
}

void ZOLHUXUILinePanelVidWidget::OnInfEndRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // The symmetry goes before the new type is announced, so the command finds the feature already
    // without it.
    if (_Roles.symmetry)
        SwitchFeatureSymmetryOff();
    ChooseLengthType(InfiniteEnd);
}

void ZOLHUXUILinePanelVidWidget::ChooseLengthType(ZOLHUXLineLengthType type)
{
    // The panel is updated first, so a receiver that calls GetLengthType gets the new type.
    SetLengthType(type);
    Vid::Throw(*this, ZOLHUXOnLineLengthSelected());
}

void ZOLHUXUILinePanelVidWidget::SwitchFeatureSymmetryOff()
{
    const ZOLIHUXLine_var line = LineIfOfType(GetCurrentLine());
    if (!line)
        return;

    // A feature may rewrite its lengths when it loses its symmetry; the user is to keep the values that were shown.
    line->GetLengths(_Start, _End);
    const Lengths shown{ZOLStoredValueOf(_Start), ZOLStoredValueOf(_End)};
    line->SetSymmetry(false);
    Vid::SetStoredValue(_Start, shown.start);
    Vid::SetStoredValue(_End, shown.end);
    // GetLengths may have put other parameters into _Start and _End, so the subscriptions are
    // renewed for the ones held now.
    AddCallBacks();
}

// Options

bool ZOLHUXUILinePanelVidWidget::GetMirrorStatus() const
{
    return Vid::IsChecked(_Roles.symmetry);
}

void ZOLHUXUILinePanelVidWidget::SetMirrorStatus(bool mirrored)
{
    // The member outlives the check box state, which BuildFrame clears; BuildPanel restores the
    // box from it.
    _Mirrored = mirrored;
    Vid::SetChecked(_Roles.symmetry, mirrored);
    Vid::SetEnabled(_Roles.symmetry, GetLengthType() == Length);
}

void ZOLHUXUILinePanelVidWidget::SetReverseDirectionStatus()
{
    Vid::SetEnabled(_Roles.reverse, GetLengthType() == Infinite || !GetBiTangentStatus());
}

bool ZOLHUXUILinePanelVidWidget::GetRepeatStatus() const
{
    return Vid::IsChecked(_Roles.repeat);
}

void ZOLHUXUILinePanelVidWidget::SetRepeatStatus(bool repeat)
{
    // ChangeType checks the box of the next frame from this member, so the choice survives a
    // change of type.
    _Repeat = repeat;
    Vid::SetChecked(_Roles.repeat, repeat);
}

bool ZOLHUXUILinePanelVidWidget::GetGeodesicStatus() const
{
    return Vid::IsChecked(_Roles.onSupport);
}

void ZOLHUXUILinePanelVidWidget::SetGeodesicStatus(bool onSupport)
{
    // The Angle frame takes its check box from this member when it is built, and ChangeType resets
    // it to false.
    _OnSupport = onSupport;
    Vid::SetChecked(_Roles.onSupport, onSupport);
    Vid::AnnounceProperty(*this, "GeodesicStatus");
}

// Tangent modes

int ZOLHUXUILinePanelVidWidget::GetSelectTangentCurveComboIndex() const
{
    return Vid::SelectedIndex(_TangentCombo);
}

void ZOLHUXUILinePanelVidWidget::SetSelectTangentCurveComboIndex(int index)
{
    Vid::Select(_TangentCombo, index);
    Vid::AnnounceProperty(*this, "SelectTangentCurveComboIndex");
}

bool ZOLHUXUILinePanelVidWidget::GetBiTangentStatus() const
{
    return GetCurrentLine() == ZOLHUXLineType::BiTangent;
}

void ZOLHUXUILinePanelVidWidget::SetBiTangentStatus(bool on, bool skipButtons)
{
    // The combo must change first, because the call at the end compares its index with the last
    // mode reported and throws an event only if they differ.
    SetSelectTangentCurveComboIndex(on ? kBiTangentMode : kMonoTangentMode);
    if (!skipButtons) {
        const Frame& tangent = FrameOf(ZOLHUXLineType::Tangent);
        Vid::SetEnabled(_Roles.reverse, !on && GetLengthType() != Infinite);
        Vid::SetEnabled(tangent.symmetry, !on && GetLengthType() == Length);
        Vid::SetEnabled(_Roles.nextSolution, on);
        Vid::SetEmptyText(tangent.support, on ? "NoSelection" : "None");
    }
    UpdateOldTangentType(!on);
    OnSelectTangentCurveCombo(nullptr, nullptr);
}

void ZOLHUXUILinePanelVidWidget::SetBiTangentOn()
{
    Vid::SetChecked(_Roles.symmetry, false);
    Vid::SetEnabled(_Roles.symmetry, false);
    Vid::SetEnabled(_Roles.reverse, false);
    Vid::SetEnabled(_Roles.nextSolution, true);
    Vid::SetEmptyText(_Roles.support, "Plane");
    Vid::SetEnabled(_Roles.startUpTo, false);
    Vid::SetEnabled(_Roles.endUpTo, false);

    // Like a line through two points, a bi-tangent line has its ends given.
    StoreValues(ZOLHUXLineType::PointPoint);
    // The lengths are locked while _Start and _End still point to them; ForgetParameters then sets
    // both to null.
    Vid::SetEditable(_Start, false);
    Vid::SetEditable(_End, false);
    ForgetParameters();
    ChangeFeatureType(ZOLHUXLineType::BiTangent, {_Inputs[0], _Inputs[1], _SupportElement});
}

void ZOLHUXUILinePanelVidWidget::SetBiTangentOff()
{
    Vid::SetEnabled(_Roles.symmetry, GetLengthType() == Length);
    Vid::SetEnabled(_Roles.reverse, GetLengthType() != Infinite);
    Vid::SetEnabled(_Roles.nextSolution, false);
    Vid::SetEmptyText(_Roles.support, "None");
    Vid::SetEnabled(_Roles.startUpTo, true);
    Vid::SetEnabled(_Roles.endUpTo, true);

    ForgetParameters();
    // The feature becomes a tangent line before BuildLengths runs, because that hands over the new
    // lengths through the tangency interface.
    ChangeFeatureType(ZOLHUXLineType::Tangent, {_Inputs[0], _Inputs[1], _SupportElement});
    BuildLengths(ZOLHUXLineType::Tangent);
    // BuildLengths has created new parameters, and nothing follows them until this call.
    AddCallBacks();
}

// Parameters

void ZOLHUXUILinePanelVidWidget::GetLitteraux(std::span<ZOLICkeParm_var, 3> parameters) const
{
    // The places are start, end and angle, in the same order as in SetLitteraux.
    parameters[0] = _Start;
    parameters[1] = _End;
    parameters[2] = _Angle;
}

void ZOLHUXUILinePanelVidWidget::SetLitteraux(std::span<const ZOLICkeParm_var, 3> parameters)
{
    _Start = parameters[0];
    _End = parameters[1];
    _Angle = parameters[2];
    // This runs after the assignment, so it takes the manipulators off the new lengths and ends
    // the subscriptions to the old parameters. The new ones are followed once a layout calls
    // AddCallBacks.
    RemoveCallbacks();
}

void ZOLHUXUILinePanelVidWidget::ForgetParameters()
{
    // The lengths are still needed here to take their manipulators off, so they are set to null
    // afterwards.
    RemoveCallbacks();
    _Start = _End = _Angle = nullptr;
}

void ZOLHUXUILinePanelVidWidget::AddCallBacks()
{
    // Earlier subscriptions end first, so that repeated calls do not report one change several
    // times.
    StopFollowingParameters();
    for (const ZOLIParmEvents_var events : {_Start, _End, _Angle}) {
        if (events)
            _ParameterCallbacks.push_back(AddCallback(events->GetPublisher(), events->GetValueChangeEvent(),
                                                      &ZOLHUXUILinePanelVidWidget::UpdateCurrentBody1));
    }
}

void ZOLHUXUILinePanelVidWidget::StopFollowingParameters()
{
    // The list is emptied before the callbacks are removed, so a second call finds nothing left to
    // remove.
    for (ZOLCallback callback : std::exchange(_ParameterCallbacks, {}))
        RemoveCallback(callback);
}

void ZOLHUXUILinePanelVidWidget::RemoveCallbacks()
{
    // The range of a point-point length goes with its frame.
    for (const ZOLICkeParm_var& length : {_Start, _End}) {
        if (length)
            length->SetManipulator(nullptr);
    }
    StopFollowingParameters();
}

// Last-used values

void ZOLHUXUILinePanelVidWidget::ReadValues()
{
    if (!_DefaultValues)
        return;
    _DefaultValues->GetLinePtPtLengths(_PointPointLengths.start, _PointPointLengths.end);
    _DefaultValues->GetLineLengthes(_OtherLengths.start, _OtherLengths.end);
    _AngleValue = _DefaultValues->GetLineAngle();
    SetLocked(_DefaultValues->GetLockState());
}

void ZOLHUXUILinePanelVidWidget::StoreValues(ZOLHUXLineType type)
{
    Lengths& lengths = type == ZOLHUXLineType::PointPoint ? _PointPointLengths : _OtherLengths;
    // The second argument is the fallback for a missing parameter. With _Start at 15 and no _End,
    // the start becomes 15 and the end keeps its earlier value.
    lengths = {ZOLStoredValueOf(_Start, lengths.start), ZOLStoredValueOf(_End, lengths.end)};
    // Types without an angle have a null _Angle, and the remembered value then stays as it was.
    if (type != ZOLHUXLineType::PointPoint)
        _AngleValue = ZOLStoredValueOf(_Angle, _AngleValue);
}

void ZOLHUXUILinePanelVidWidget::WriteValues()
{
    const ZOLHUXLineType type = GetCurrentLine();
    // The members are updated even when there are no default values to write to.
    StoreValues(type);
    if (!_DefaultValues)
        return;
    _DefaultValues->SetLockState(_Locked);
    _DefaultValues->SetLinePtPtLengths(_PointPointLengths.start, _PointPointLengths.end);
    _DefaultValues->SetLineLengthes(_OtherLengths.start, _OtherLengths.end);
    _DefaultValues->SetLineAngle(_AngleValue);
    // BiTangent is saved as such, and BuildPanel turns it into Tangent when it restores the type.
    _DefaultValues->SetLineType(static_cast<int>(type));
    // BuildPanel reads the length type back under the same setting, so the two conditions must
    // stay alike.
    if (ZOLUILevelManager::YAR_INFINITE_LINE())
        _DefaultValues->SetLineLengthType(static_cast<int>(_LengthType));
}
