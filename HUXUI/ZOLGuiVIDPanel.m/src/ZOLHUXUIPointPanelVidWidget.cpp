// The point panel's types, frames, inputs and last-used values.

#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "WidgetSupport.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <algorithm>
#include <utility>

IMPLEMENT_WIDGET(ZOLHUXUIPointPanelVidWidget);

using Widget = ZOLHUXUIPointPanelVidWidget;
using enum ZOLHUXPointType;

Widget::Behaviour Widget::_Behaviour = Widget::Behaviour::Coarse;

ZOLHUXUIPointPanelVidWidget::ZOLHUXUIPointPanelVidWidget(ZOLCommand*)
    : _DefaultValues(Vid::DefaultValuesOfCurrentPart())
{
    Vid::UseOwnStyle(*this, "Default");
}

ZOLHUXUIPointPanelVidWidget::ZOLHUXUIPointPanelVidWidget()
{
    SetTemplateName("Default");
}

ZOLHUXUIPointPanelVidWidget::~ZOLHUXUIPointPanelVidWidget() = default;

// Types

bool ZOLHUXUIPointPanelVidWidget::IsTarvolenOn()
{
    static const bool on = ZOLGetEnvValue("TARVOLEN", nullptr) == kOk;
    return on;
}

void ZOLHUXUIPointPanelVidWidget::BuildPanel(Type& type, Type& pointType, int, int)
{
    _ActiveRepeatBox = nullptr;
    _Types = {Coordinates, OnCurve, OnPlane, OnSurface, Center, Tangent, Between};
    if (IsTarvolenOn())
        OfferType(Formula);
    if (type == Explicit)
        OfferType(Explicit);

    ReadValues();
    if (type == kLastUsedType) {
        type = Coordinates;
        if (_DefaultValues)
            pointType = GetPointType();
    }
    SetPointTypeIcon(GetType(type));
    SetComboType(type);
    // Before the events: the command may answer them by building its frame at once.
    _Slots[kSecond - 1] = _Slots[kThird - 1] = nullptr;

    if (pointType == Coordinates)
        ThrowNotifs(Coordinates);
    if (pointType != kNoType)
        SetCurrentPoint(pointType, _HighlightRequest);
}

void ZOLHUXUIPointPanelVidWidget::OfferType(Type type)
{
    _Types.push_back(type);
    Vid::SetVisible(FrameOf(type).button, true);
}

int ZOLHUXUIPointPanelVidWidget::GetSelectedIndex() const
{
    int index = 0;
    for (const Frame& frame : _Frames) {
        if (frame.type == Formula && !IsTarvolenOn())
            continue;
        if (Vid::IsChecked(frame.button))
            return index;
        ++index;
    }
    return 0;
}

Widget::Type ZOLHUXUIPointPanelVidWidget::TypeAt(int index) const
{
    return index >= 0 && index < std::ssize(_Types) ? _Types[index] : kNoType;
}

int ZOLHUXUIPointPanelVidWidget::GetType(Type type) const
{
    const auto found = std::ranges::find(_Types, type);
    return found == _Types.end() ? 0 : static_cast<int>(found - _Types.begin());
}

void ZOLHUXUIPointPanelVidWidget::SetPointTypeIcon(int index)
{
    if (TypeAt(index) != kNoType)
        Vid::SetChecked(FrameOf(TypeAt(index)).button, true);
}

void ZOLHUXUIPointPanelVidWidget::SetComboType(Type type, int)
{
    if (std::ranges::find(_Types, type) == _Types.end())
        return;
    _Index = GetType(type);
    SetPointTypeIcon(_Index);
}

void ZOLHUXUIPointPanelVidWidget::SetSelectIndex(const int& index)
{
    if (index == _Index || TypeAt(index) == kNoType)
        return;
    _Index = index;
    SetPointTypeIcon(index);
    ThrowNotifs(TypeAt(index));
}

void ZOLHUXUIPointPanelVidWidget::SetCurrentPoint(Type type, int highlight, int)
{
    // Before the event, since the command may go through the whole change of type while it handles that.
    _HighlightRequest = highlight;
    if (GetType(type) != GetSelectedIndex())
        SetSelectIndex(GetType(type));
}

void ZOLHUXUIPointPanelVidWidget::ChangeType(Type type)
{
    const int index = GetType(type);
    if (index == _Index)
        SetPointTypeIcon(index);
    else
        ThrowNotifs(TypeAt(index));
}

void ZOLHUXUIPointPanelVidWidget::ModifyType(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    if (GetSelectedIndex() != _Index)
        ThrowNotifs(GetCurrentPoint());
}

// Changing the type

void ZOLHUXUIPointPanelVidWidget::ChangeTypePreInitialize(int& index)
{
    index = GetSelectedIndex();
    StoreValues(TypeAt(_Index));
    if (TypeAt(index) == Coordinates)
        ZOLHUXUtilitiesBody::GetMathPointFromBody(ZOLGmoUtilitiesBody::GetFirstBody(_Point), _Coordinates);
    RemoveCallbacks();
    _Direction = nullptr;
}

void ZOLHUXUIPointPanelVidWidget::ChangeTypeInitialize(const int& index, Type& type)
{
    if (TypeAt(index) == kNoType)
        return;
    StoreValues(TypeAt(_Index));
    type = TypeAt(index);
    _Literals = {};
    _Combination = {};
    if (_Point)
        _Point->ChangeType(type, {_Inputs[0], _Inputs[1], _Inputs[2], _Inputs[3]}, _Combination.data());
    RemoveLabels();
    if (type == Coordinates)
        MakeCoordinatesRelative();
    Vid::SetChecked(_ActiveRepeatBox, _Repeat);
}

void ZOLHUXUIPointPanelVidWidget::MakeCoordinatesRelative()
{
    for (const int position : _Combination) {
        if (position < kFirst || position > kSupport)
            continue;
        const ZOLISpecObject_var& kept = _Inputs[position - 1];
        ZOLMathPoint reference;
        if (ZOLGmoUtilitiesBody::GetHigherDimFromSpec(kept) == 0)
            ZOLHUXUtilitiesBody::GetMathPointFromVertex(ZOLGmoUtilitiesBody::GetFirstCellFromSpec(kept, 0), reference);
        _Coordinates = ZOLMathO + (_Coordinates - reference);
    }
}

void ZOLHUXUIPointPanelVidWidget::ChangeTypeFinalize()
{
    SetHighlight(_HighlightRequest);
    _HighlightRequest = kNoPosition;
}

// Frames

void ZOLHUXUIPointPanelVidWidget::BuildFrameInitialize(Type type)
{
    _Index = GetType(type);
    RemoveCallbacks();
    _Inputs = {};
    _PreviousAxisSystem = nullptr;
    _Slots = {};
}

void ZOLHUXUIPointPanelVidWidget::BuildCoordFrameLayout()
{
    ShowLiteral(kFirstLiteral, "XParmCtrl");
    ShowLiteral(kSecondLiteral, "YParmCtrl");
    ShowLiteral(kThirdLiteral, "ZParmCtrl");
    OpenFields(Coordinates);
    ManageCompassButton();
}

void ZOLHUXUIPointPanelVidWidget::BuildOnPlaneFrameLayout()
{
    ShowLiteral(kFirstLiteral, "HParmCtrl");
    ShowLiteral(kSecondLiteral, "VParmCtrl");
    OpenFields(OnPlane);
}

void ZOLHUXUIPointPanelVidWidget::BuildOnSurfaceFrameLayoutInitialize()
{
    OpenFields(OnSurface);
    Vid::ShowDirection(FrameOf(OnSurface).direction, _Direction);
    ShowLiteral(kFirstLiteral, "Dist_onSurParmCtrl");

    ZOLVidCtlButton* radio = _Behaviour == Behaviour::Coarse ? _CoarseRadio : _FineRadio;
    Vid::SetEnabled(radio, true);
    Vid::SetChecked(radio, true);
}

void ZOLHUXUIPointPanelVidWidget::BuildCenterFrameLayout()
{
    Vid::Throw(*this, OnPointCkeModificationClick());
    OpenFields(Center);
}

void ZOLHUXUIPointPanelVidWidget::MakeDirection()
{
    if (!_Direction)
        _Direction = Vid::NewDirection();
}

void ZOLHUXUIPointPanelVidWidget::BuildTangentFrameLayoutInitialize()
{
    MakeDirection();
}

void ZOLHUXUIPointPanelVidWidget::BuildTangentFrameLayoutFinalize()
{
    if (_Direction)
        Vid::Throw(*this, OnPointCkeModificationClick());
    OpenFields(Tangent);
    Vid::ShowDirection(FrameOf(Tangent).direction, _Direction);
}

void ZOLHUXUIPointPanelVidWidget::BuildBetweenFrameLayoutFinalize()
{
    ShowLiteral(kRatioLiteral, "RatioParmCtrl");
    OpenFields(Between);
    if (const ZOLIHUXPointBetween_var between = _Point)
        between->SetRatio(_Literals[kRatioLiteral]);
}

void ZOLHUXUIPointPanelVidWidget::BuildCKEFrameLayout()
{
    _Coordinates = _ExplicitPoint;
    Vid::ShowParameter(*this, _Point, _FormulaField, "PointFSelector");
}

void ZOLHUXUIPointPanelVidWidget::BuildExplicitFrameLayout()
{
    Vid::Throw(*this, OnPointCkeModificationClick());
    _Coordinates = _ExplicitPoint;
    Vid::ShowExplicitPoint(_ExplicitEditor, _ExplicitPoint, _Point);
}

// Inputs

void ZOLHUXUIPointPanelVidWidget::SetElemFeature(const ZOLISpecObject_var& element, int position)
{
    if (position < kFirst || position > kAxisSystem)
        return;
    const ZOLISpecObject_var former = std::exchange(_Inputs[position - 1], element);
    if (position == kAxisSystem)
        _PreviousAxisSystem = former;

    const Type type = GetCurrentPoint();
    if (_Slots[position - 1])
        Vid::ShowElement(_Slots[position - 1], element);
    else if (_Direction && position == (type == Tangent ? kSecond : kThird))
        Vid::ShowElement(FrameOf(type).direction, element);
}

void ZOLHUXUIPointPanelVidWidget::RemoveLabels()
{
    for (const Frame& frame : _Frames) {
        Vid::ShowElement(frame.direction, nullptr);
        for (ZOLBvkVidSelector* field : frame.fields)
            Vid::ShowElement(field, nullptr);
    }
}

void ZOLHUXUIPointPanelVidWidget::SetHighlight(int position)
{
    _HighlightRequest = position;
    ResetHighlight();
    if (position >= kFirst && position <= kAxisSystem)
        ManageFocus(position, true);
}

void ZOLHUXUIPointPanelVidWidget::ResetHighlight()
{
    for (const Frame& frame : _Frames) {
        Vid::SetFocus(frame.direction, false);
        for (ZOLBvkVidSelector* field : frame.fields)
            Vid::SetFocus(field, false);
    }
}

void ZOLHUXUIPointPanelVidWidget::ManageFocus(int position, bool focus)
{
    ZOLBvkVidSelector* field = _Slots[position - 1];
    Vid::SetFocus(field ? field : FrameOf(GetCurrentPoint()).direction, focus);
}

// Parameters

void ZOLHUXUIPointPanelVidWidget::SetLitteraux(std::span<const ZOLICkeParm_var, kLiteralCount> parameters)
{
    std::ranges::copy(parameters, _Literals.begin());
}

void ZOLHUXUIPointPanelVidWidget::GetLitteraux(std::span<ZOLICkeParm_var, kLiteralCount> parameters) const
{
    std::ranges::copy(_Literals, parameters.begin());
}

void ZOLHUXUIPointPanelVidWidget::SetParmEvents(std::span<const ZOLIParmEvents_var, 3> events)
{
    std::ranges::copy(events, _Events.begin());
}

void ZOLHUXUIPointPanelVidWidget::GetParmEvents(std::span<ZOLIParmEvents_var, 3> events) const
{
    std::copy_n(_Events.begin(), events.size(), events.begin());
}

void ZOLHUXUIPointPanelVidWidget::RemoveCallbacks()
{
    for (int literal = kFirstLiteral; literal < kLiteralCount; ++literal) {
        const ZOLIParmEvents_var events = std::exchange(_Events[literal], nullptr);
        if (!events)
            continue;
        RemoveCallbacksOn(events->GetPublisher(), events->GetValueChangeEvent());
        if (literal <= kThirdLiteral)
            RemoveCallbacksOn(events->GetPublisher(), events->GetStateChangeEvent());
    }
}

// Coordinates

void ZOLHUXUIPointPanelVidWidget::UpdateAxisSystem()
{
    const bool isPosition = !_Inputs[kSecond - 1];
    ZOLMathPoint point(ZOLStoredValueOf(_Literals[kFirstLiteral]), ZOLStoredValueOf(_Literals[kSecondLiteral]),
                       ZOLStoredValueOf(_Literals[kThirdLiteral]));
    if (const ZOLIMf3DAxisSystem_var previous = _PreviousAxisSystem)
        ConvertCoordinates(previous->GetMathAxis(), ZOLAxisConversion::LocalToAbsolute, isPosition, point, point);
    if (const ZOLIMf3DAxisSystem_var current = _Inputs[kAxisSystem - 1])
        ConvertCoordinates(current->GetMathAxis(), ZOLAxisConversion::AbsoluteToLocal, isPosition, point, point);

    const double coordinates[] = {point.GetX(), point.GetY(), point.GetZ()};
    for (const Literal literal : {kFirstLiteral, kSecondLiteral, kThirdLiteral}) {
        if (_Literals[literal] && !_Literals[literal]->HasFormula())
            Vid::SetStoredValue(_Literals[literal], coordinates[literal]);
    }
}

void ZOLHUXUIPointPanelVidWidget::ManageCompassButton()
{
    bool hasFormula = false;
    for (const Literal literal : {kFirstLiteral, kSecondLiteral, kThirdLiteral}) {
        if (!_Literals[literal])
            return;
        hasFormula = hasFormula || _Literals[literal]->HasFormula();
    }
    Vid::SetEnabled(_CompassButton, !hasFormula);
}

// Last-used values

void ZOLHUXUIPointPanelVidWidget::ReadValues()
{
    if (!_DefaultValues)
        return;
    double x = 0.0, y = 0.0, z = 0.0;
    _DefaultValues->GetPointCoordValues(x, y, z);
    _Coordinates = {x, y, z};
    _OnCurve = _DefaultValues->GetPointOnCurveValue();
    _LengthType = static_cast<LengthType>(_DefaultValues->GetPointOnCurveDistanceType());
    _Measure = static_cast<Measure>(_DefaultValues->GetPointOnCurveMeasureType());
    _DefaultValues->GetPointOnPlaneValues(_H, _V);
    _OnSurface = _DefaultValues->GetPointOnSurfaceValue();
    _Between = _DefaultValues->GetPointBetweenValue();
    SetLocked(_DefaultValues->GetLockState());
}

void ZOLHUXUIPointPanelVidWidget::WriteValues()
{
    if (!_DefaultValues)
        return;
    StoreValues(GetCurrentPoint());
    _DefaultValues->SetPointCoordValues(_Coordinates.GetX(), _Coordinates.GetY(), _Coordinates.GetZ());
    _DefaultValues->SetPointOnCurveValue(_OnCurve);
    _DefaultValues->SetPointOnCurveDistanceType(static_cast<int>(_LengthType));
    _DefaultValues->SetPointOnCurveMeasureType(static_cast<int>(_Measure));
    _DefaultValues->SetPointOnPlaneValues(_H, _V);
    _DefaultValues->SetPointOnSurfaceValue(_OnSurface);
    _DefaultValues->SetPointBetweenValue(_Between);
    _DefaultValues->SetPointType(static_cast<int>(GetCurrentPoint()));
    _DefaultValues->SetLockState(_Locked);
}

void ZOLHUXUIPointPanelVidWidget::StoreValues(Type type)
{
    const auto value = [this](Literal literal) { return ZOLStoredValueOf(_Literals[literal]); };
    if (type == Coordinates) {
        _Coordinates = {value(kFirstLiteral), value(kSecondLiteral), value(kThirdLiteral)};
    } else if (type == OnSurface) {
        _OnSurface = value(kFirstLiteral);
    } else if (type == OnCurve) {
        _OnCurve = value(_LengthType == LengthType::Ratio ? kRatioLiteral : kLengthLiteral);
    } else if (type == OnPlane) {
        _H = value(kFirstLiteral);
        _V = value(kSecondLiteral);
    } else if (type == Between) {
        _Between = value(kRatioLiteral);
    }
}

Widget::Type ZOLHUXUIPointPanelVidWidget::GetPointType() const
{
    return _DefaultValues ? static_cast<Type>(_DefaultValues->GetPointType()) : kNoType;
}

void ZOLHUXUIPointPanelVidWidget::GetDoubles(double& x, double& y, double& z) const
{
    x = _Coordinates.GetX();
    y = _Coordinates.GetY();
    z = _Coordinates.GetZ();
}

void ZOLHUXUIPointPanelVidWidget::GetDoublesUVvals(double& h, double& v) const
{
    h = _H;
    v = _V;
}
