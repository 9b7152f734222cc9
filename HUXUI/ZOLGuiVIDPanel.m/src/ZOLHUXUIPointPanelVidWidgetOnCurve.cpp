// The frame of a point on curve: its options, and the menu and empty text of its reference point.

#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "FieldMenus.h"
#include "WidgetSupport.h"

#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/services/ZOLPreferences.h"

#include <algorithm>

using Widget = ZOLHUXUIPointPanelVidWidget;
using enum ZOLHUXCurveLengthType;

namespace {

// These texts stand in the reference field while no point is selected there, and tell the user
// which default applies.
constexpr const char* kDefaultExtremity = "Default (Extremity)";
constexpr const char* kDefaultCentre = "Default (Centre)";

/// Gives the reference field these entries, followed by the ways to create a point.
void SetReferenceMenu(ZOLBvkVidSelector* field, const FieldMenus::Menu& entries)
{
    // The point creation entries are appended here, so callers pass just the entries that depend
    // on the state of the reference.
    if (field)
        field->SetContextualMenu(entries | FieldMenus::PointGroup());
}

// This is the menu for a reference that the user picked: neither default is in effect then, so
// both are offered, along with the removal of the pick.
FieldMenus::Menu BothDefaultsAndRemove()
{
    return FieldMenus::DefaultOrigin() | FieldMenus::DefaultExtremity() | FieldMenus::Remove();
}

bool IsAlongDirection(const ZOLIHUXPointOnCurve_var& point)
{
    // A null point, or one that is not on a curve, gives a null handler here and so the answer
    // false. Callers can therefore pass _Point without knowing its type.
    return point && point->GetLengthType() == AlongDirection;
}

/// At the level of an earlier release, only a point that already records its extremity can.
bool CanSwapExtremities(const ZOLIHUXPointOnCurveAlongDirectionType& point)
{
    // The value read into this variable is not used; the status of the call alone tells whether
    // the point records its extremity.
    bool swapped = false;
    return !ZOLLevelServices::IsAtEarlierReleaseLevel() || point.GetExtremitiesSwapped(swapped) != kFail;
}

ZOLMathPoint PositionOf(const ZOLISpecObject_var& element)
{
    ZOLMathPoint position;
    // The element is taken to be a point, so the first cell of its body is read as a vertex.
    ZOLHUXUtilitiesBody::GetMathPointFromVertex(ZOLGmoUtilitiesBody::GetFirstCellFromSpec(element, 0), position);
    return position;
}

} // namespace

// The frame

void ZOLHUXUIPointPanelVidWidget::BuildOnCurveFrameLayoutInitialize(int, Measure measure, const ZOLCommandMode& mode)
{
    OpenFields(Type::OnCurve);
    // ForbidRepetition works on _ActiveRepeatBox, so the box has to be chosen before that call.
    _ActiveRepeatBox = _RepeatBox;
    if (_StartMode == ZOLCommandMode::FromSelection)
        ForbidRepetition();
    // The dynamic part resets the measure, which would lose the last-used one.
    const Measure wanted = measure == kCurrentMeasure ? _Measure : measure;
    // For example, if the last-used measure is Euclidean and the caller passes kCurrentMeasure,
    // this call sets _Measure to Geodesic for a distance or a ratio, and the finalizing call then
    // puts Euclidean back from the saved value.
    BuildOnCurveDynamicFrame(mode);
    BuildOnCurveFrameLayoutFinalize(wanted);
}

void ZOLHUXUIPointPanelVidWidget::BuildOnCurveDynamicFrame(const ZOLCommandMode& mode)
{
    // A point along a direction has a direction to show. This branch returns early, so the repeat
    // box and the measure stay as they are.
    if (_LengthType == AlongDirection) {
        MakeDirection();
        Vid::ShowDirection(FrameOf(Type::OnCurve).direction, _Direction);
        return;
    }
    if (mode != ZOLCommandMode::FromSelection)
        Vid::SetEnabled(_RepeatBox, true);
    SetEucStatus(Measure::Geodesic, false, false);
}

void ZOLHUXUIPointPanelVidWidget::BuildOnCurveFrameLayoutFinalize(Measure measure)
{
    // Passing the current measure is not idle: it brings the buttons back in line with _Measure.
    // No event is thrown, since the user changed nothing.
    SetEucStatus(measure == kCurrentMeasure ? _Measure : measure, false, false);
}

void ZOLHUXUIPointPanelVidWidget::SetAttachmentsForOnCurve(const ZOLCommandMode& mode)
{
    // In the selection mode the dynamic frame does not enable the repeat box, so the call below
    // does not undo anything it has just done.
    BuildOnCurveDynamicFrame(mode);
    if (mode == ZOLCommandMode::FromSelection)
        ForbidRepetition();
}

void ZOLHUXUIPointPanelVidWidget::BuildOnCurveLengthFrameLayoutFinalize(const ZOLICkeParm_var&)
{
    ShowLiteral(kLengthLiteral, "LenParmCtrl");
}

void ZOLHUXUIPointPanelVidWidget::BuildOnCurveRatioFrameLayoutFinalize(const ZOLICkeParm_var&)
{
    ShowLiteral(kRatioLiteral, "RatioOnCrvParmCtrl");
}

void ZOLHUXUIPointPanelVidWidget::BuildOnCurveDistAlongDirFrameLayoutFinalize(const ZOLICkeParm_var&,
                                                                              const ZOLCommandMode& mode)
{
    // The offset along a direction uses the same literal as the length on the curve, but it is
    // shown in a control of its own.
    ShowLiteral(kLengthLiteral, "OffsetOnCrvParmCtrl");
    if (mode != ZOLCommandMode::FromSelection)
        ForbidRepetition();
}

// Length type and measure

Widget::LengthType ZOLHUXUIPointPanelVidWidget::GetLengthType() const
{
    if (Vid::IsChecked(_DistanceRadio))
        return Distance;
    if (Vid::IsChecked(_RatioRadio))
        return Ratio;
    // With no radio checked the answer is kNoLengthType, which ChangeRadioFrameInitialize turns
    // into Distance.
    return Vid::IsChecked(_AlongDirectionRadio) ? AlongDirection : kNoLengthType;
}

bool ZOLHUXUIPointPanelVidWidget::GetRadio1State() const
{
    return Vid::IsChecked(_DistanceRadio);
}

Widget::Measure ZOLHUXUIPointPanelVidWidget::GetDistanceType() const
{
    // Along a direction the answer is Geodesic even if the Euclidean radio is still checked. The
    // radios are read here, not _Measure.
    return GetLengthType() != AlongDirection && Vid::IsChecked(_EuclideanRadio) ? Measure::Euclidean
                                                                                : Measure::Geodesic;
}

void ZOLHUXUIPointPanelVidWidget::SetLengthTypeInitialize(LengthType type)
{
    // Any value other than the two named types, kNoLengthType included, checks the distance radio,
    // so exactly one of the three is asked to be checked. _LengthType is not touched;
    // ChangeRadioFrameInitialize copies the choice into it.
    Vid::SetChecked(_DistanceRadio, type != Ratio && type != AlongDirection);
    Vid::SetChecked(_AlongDirectionRadio, type == AlongDirection);
    Vid::SetChecked(_RatioRadio, type == Ratio);
}

// Takes the length type over from the radios, then brings the menu, the empty text and the rest of
// the frame in line with it. _LengthType has to be updated first, because the menu choice below
// and BuildOnCurveDynamicFrame both read it.
void ZOLHUXUIPointPanelVidWidget::ChangeRadioFrameInitialize(const ZOLCommandMode& mode)
{
    LengthType chosen = Distance;
    // If any of the three radios is absent, _LengthType and the stored default keep their values,
    // while the text below is chosen as for Distance.
    if (_DistanceRadio && _RatioRadio && _AlongDirectionRadio) {
        if (GetLengthType() != kNoLengthType)
            chosen = GetLengthType();
        _LengthType = chosen;
        if (_DefaultValues)
            _DefaultValues->SetPointOnCurveDistanceType(static_cast<int>(chosen));
    }

    // The radios and the point can disagree for a while: the panel may already say along direction
    // when the point does not. The menu is then left alone, since SetContextual needs a point of
    // that type.
    if (_LengthType != AlongDirection)
        SetReferenceMenu(GetOnCurveReference(), FieldMenus::Remove());
    else if (IsAlongDirection(_Point))
        SetContextual();
    SetReferenceText(chosen == AlongDirection && !IsFromExtremityAlongDirection() ? kDefaultCentre : kDefaultExtremity);
    SetAttachmentsForOnCurve(mode);
}

void ZOLHUXUIPointPanelVidWidget::OnPointChangeEucClick(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // This is the path of a user's click, so it asks for the event to be thrown, unlike the calls
    // that build the frame.
    if (Vid::IsChecked(_GeodesicRadio))
        SetEucStatus(Measure::Geodesic, true, false);
    else if (Vid::IsChecked(_EuclideanRadio))
        SetEucStatus(Measure::Euclidean, true, false);
}

void ZOLHUXUIPointPanelVidWidget::SetEucStatus(Measure measure, bool notify, bool lockReverse)
{
    // The buttons below are used without a null test of their own, so this return has to come
    // before them. It also means that without the buttons neither _Measure changes nor an event
    // goes out.
    if (!HasMeasureButtons())
        return;
    // The measure is stored as given, so a caller has to replace kCurrentMeasure by a real measure
    // first, as BuildOnCurveFrameLayoutFinalize does.
    _Measure = measure;
    _GeodesicRadio->SetCheckState(measure != Measure::Euclidean);
    _EuclideanRadio->SetCheckState(measure == Measure::Euclidean);
    _ReverseOnCurve->SetEnableFlag(!lockReverse);
    if (notify)
        Vid::Throw(*this, OnPointChangeEucSelected());
}

void ZOLHUXUIPointPanelVidWidget::SetRatioSensitivity(RatioSensitivity sensitivity)
{
    // The comparison relies on the order of the enumerators, with OffKeepingText the lowest and On
    // the highest; a new one has to be placed between them.
    if (sensitivity < RatioSensitivity::OffKeepingText || sensitivity > RatioSensitivity::On)
        return;
    const bool on = sensitivity == RatioSensitivity::On;
    if (on || (_DistanceRadio && _RatioRadio))
        for (ZOLVidCtlButton* radio : {_DistanceRadio, _RatioRadio, _AlongDirectionRadio})
            Vid::SetEnabled(radio, on);
    Vid::SetEnabled(_NearestButton, on);
    Vid::SetEnabled(_MiddleOnCurve, on);

    const bool alongDirection = Vid::IsChecked(_AlongDirectionRadio);
    if (!on) {
        // Off replaces the text whatever the length type. OffKeepingText keeps it, except along a
        // direction.
        if (sensitivity == RatioSensitivity::Off || alongDirection)
            SetReferenceText("Default(Centre)");
    } else if (IsFromExtremityAlongDirection() || !alongDirection) {
        SetReferenceText(kDefaultExtremity);
    } else if (ZOLISpecObject_var origin; Succeeded(GetCurrentAxisSystemOrigin(origin))) {
        // Asking for the origin makes a feature by Featurize. Only the success of the question
        // matters here, so that feature is removed at once, and the text stays as it was.
        QuillonServices::Remove(origin);
    } else {
        SetReferenceText(kDefaultCentre);
    }
}

// First half of a pair: this one switches the panel to a ratio, and PushNearestOrMiddleFinalize
// then writes the ratio into its literal. The flag tells the caller whether there is a ratio radio
// to switch to.
void ZOLHUXUIPointPanelVidWidget::PushNearestOrMiddleInitialize(bool& pushed)
{
    pushed = _RatioRadio != nullptr;
    Vid::SetChecked(_RatioRadio, true);
}

void ZOLHUXUIPointPanelVidWidget::PushNearestOrMiddleFinalize(double ratio)
{
    Vid::SetStoredValue(_Literals[kRatioLiteral], ratio);
}

// Repetition

void ZOLHUXUIPointPanelVidWidget::SetRepeatStatus(bool repeat)
{
    // The box and the flag are set together, but GetRepeatStatus reads the box alone.
    Vid::SetChecked(_ActiveRepeatBox, repeat);
    _Repeat = repeat;
}

bool ZOLHUXUIPointPanelVidWidget::GetRepeatStatus() const
{
    return Vid::IsChecked(_ActiveRepeatBox);
}

// Clears the box as well as disabling it, so that GetRepeatStatus does not go on reporting a tick
// the user can no longer remove. The _Repeat flag is not changed.
void ZOLHUXUIPointPanelVidWidget::ForbidRepetition()
{
    Vid::SetEnabled(_ActiveRepeatBox, false);
    Vid::SetChecked(_ActiveRepeatBox, false);
}

// The reference point

void ZOLHUXUIPointPanelVidWidget::SetReferenceText(const char* text)
{
    if (ZOLBvkVidSelector* field = GetOnCurveReference())
        field->SetNoSelectionText(text);
}

bool ZOLHUXUIPointPanelVidWidget::IsFromExtremityAlongDirection() const
{
    const ZOLIHUXPointOnCurveAlongDirectionType_var along = _Point;
    return along && IsAlongDirection(_Point) && along->GetReferenceKind() == ZOLHUXReferenceKind::Extremity;
}

void ZOLHUXUIPointPanelVidWidget::SetRefPtTxt(ZOLHUXReferenceKind kind)
{
    // A point of another length type keeps its text, because the kind of default reference matters
    // only along a direction.
    if (IsAlongDirection(_Point))
        SetReferenceText(kind == ZOLHUXReferenceKind::Extremity ? kDefaultExtremity : "Default (Center)");
}

// On success the caller gets a feature made for this call and has to remove it after use, as
// SetContextual and SetRatioSensitivity do. It fails for a point that is not on a curve, for
// another length type, and when there is no current axis system or no origin element.
ZOLStatus ZOLHUXUIPointPanelVidWidget::GetCurrentAxisSystemOrigin(ZOLISpecObject_var& origin) const
{
    // The length type is read from the radios here, whereas IsAlongDirection asks the point
    // itself.
    if (!ZOLIHUXPointOnCurve_var(_Point) || GetLengthType() != AlongDirection)
        return kFail;
    const ZOLIMf3DAxisSystemManager_var manager = ZOLISpecObject_var(_Point)->GetFeatContainer();
    const ZOLIMf3DAxisSystem_var axisSystem = manager ? manager->GetCurrentAxisSystem() : nullptr;
    const ZOLIFeaturize_var element = axisSystem ? axisSystem->GetOriginElement() : nullptr;
    if (!element)
        return kFail;
    origin = element->Featurize(MfPermanentBody);
    return origin ? kOk : kFail;
}

bool ZOLHUXUIPointPanelVidWidget::CompareRefPt(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second) const
{
    const ZOLGeoFactory* factory = QuillonServices::GetCurrentGeoFactory();
    const double tolerance =
        (factory ? factory->GetToleranceObject() : ZOLGetDefaultTolerance()).ResolutionForLengthTest();
    const ZOLMathVector gap = PositionOf(first) - PositionOf(second);
    // Each coordinate is compared by itself, not the distance. With a tolerance of 0.001, a gap of
    // (0.0008, 0.0008, 0) counts as the same place although the points are about 0.00113 apart. A
    // gap equal to the tolerance counts as different.
    return std::max({std::abs(gap.GetX()), std::abs(gap.GetY()), std::abs(gap.GetZ())}) < tolerance;
}

// Chooses the reference menu from the state of the point, so that it offers the defaults not in
// effect. A picked reference gets both defaults and a removal, the default origin offers the
// extremity, and the default extremity offers the origin and, where possible, a swap of ends.
void ZOLHUXUIPointPanelVidWidget::SetContextual()
{
    const ZOLIHUXPointOnCurveAlongDirectionType_var along = _Point;
    if (GetCurrentPoint() != Type::OnCurve || !along)
        return;
    ZOLBvkVidSelector* field = GetOnCurveReference();

    if (const ZOLISpecObject_var reference = _Point->GetReferencePoint()) {
        ZOLISpecObject_var origin;
        const bool isOrigin = Succeeded(GetCurrentAxisSystemOrigin(origin)) && CompareRefPt(reference, origin);
        // The origin was made just for this comparison. It can go only after CompareRefPt has read
        // its position, and it has to go whether or not the two matched.
        if (const LifeCycleObject_var scratch = origin)
            scratch->remove();
        // A reference that lies on the origin of the current axis system leaves the menu as it is.
        if (IsAlongDirection(_Point) && !isOrigin)
            SetReferenceMenu(field, BothDefaultsAndRemove());
    } else if (along->GetReferenceKind() == ZOLHUXReferenceKind::Origin) {
        SetReferenceMenu(field, FieldMenus::DefaultExtremity());
    } else if (CanSwapExtremities(*along.Get())) {
        // The swap is offered only while an extremity is the reference, since it exchanges the two
        // ends of the curve.
        SetReferenceMenu(field, FieldMenus::SwapExtremities() | FieldMenus::DefaultOrigin());
    } else {
        SetReferenceMenu(field, FieldMenus::DefaultOrigin());
    }
}

void ZOLHUXUIPointPanelVidWidget::SetDefaultContext(ZOLHUXReferenceKind kind)
{
    // Only the origin changes the menu here; for an extremity the present menu stays.
    if (ZOLIHUXPointOnCurveAlongDirectionType_var(_Point) && kind == ZOLHUXReferenceKind::Origin)
        SetReferenceMenu(GetOnCurveReference(), FieldMenus::DefaultExtremity());
}

void ZOLHUXUIPointPanelVidWidget::SetUndoRedo(bool keepMenu)
{
    // The order of the tests matters: IsAlongDirection is false for a null point, so _Point is
    // dereferenced only when there is one.
    if (GetCurrentPoint() == Type::OnCurve && IsAlongDirection(_Point) && _Point->GetReferencePoint() && !keepMenu)
        SetReferenceMenu(GetOnCurveReference(), BothDefaultsAndRemove());
}
