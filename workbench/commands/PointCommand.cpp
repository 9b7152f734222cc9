// Creates and edits points of every type through the immersive point panel.

#include "ImmersiveCommand.h"
#include "SampleCommand.h"

#include "immersive/ZOLHUXUIPointPanelVid.h"
#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "platform/editor/ZOLCommandHeader.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Widget = ZOLHUXUIPointPanelVidWidget;
using Type = ZOLHUXPointType;
using LengthType = ZOLHUXCurveLengthType;
using ZOLCke::Magnitude;
using Literals = std::array<ZOLICkeParm_var, Widget::kLiteralCount>;

// Half of the curve's length: the target of the middle button, and the first value of a ratio made
// beside a length.
constexpr double kMiddle = 0.5;

// The point holds the truth about type, inputs and parameters; the widget shows it and reports
// what the user asks for. Handlers write to the point, and the frame methods build the part of the
// panel that fits its type, adding parameters it lacks.
class PointCommand : public ImmersiveCommand
{
    ZOL_DECLARE_RESOURCE(PointCommand, ImmersiveCommand);

    using ImmersiveCommand::ImmersiveCommand;

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        // The order is fixed, and the next statement drops the empty entries, so the list closes
        // up: a point on a curve with no reference gives two arguments, the curve and its one
        // parameter.
        ZOLList<ZOLBaseUnknown_var> arguments{InputOf(Widget::kFirst), InputOf(Widget::kSecond),
                                              _Point->GetParameter(1), _Point->GetParameter(2),
                                              _Point->GetParameter(3)};
        arguments.RemoveIf(std::logical_not());
        return ZOLHuxJournaling::WriteCreation(feature, "AddNewPoint", arguments);
    }

private:
    // The order matters: the point must exist before the panel, its type must match the widget
    // before BuildFrame, and events are followed last.
    void BuildPanel() override
    {
        if (!_Feature)
            _Feature = QuillonServices::GetCurrentHUXFactory()->CreatePoint(Type::Coordinates);
        // Another handle on the same object, through the point's own interface.
        _Point = _Feature;

        auto* dialog = new ZOLHUXUIPointPanelVid(this);
        _Dialog = dialog;
        dialog->SetFeature(_Feature);
        dialog->Initialize();
        _Widget = dialog->GetVidWidget();
        _Widget->SetCommandStartMode(GetStartMode());

        // No event is followed yet: a change of type would take the last-used values from parameters that do not exist.
        Type type = IsEditModeOn() ? GetType() : Widget::kLastUsedType;
        Type lastUsed = Widget::kNoType;
        _Widget->BuildPanel(type, lastUsed);
        // A new point is given the widget's type in every case; an edited one only if the widget
        // settled on another. After this the two agree, which BuildFrame needs, since it chooses
        // by the point's type.
        if (!IsEditModeOn() || GetType() != _Widget->GetCurrentPoint())
            _Point->ChangeType(_Widget->GetCurrentPoint(), {}, nullptr);
        BuildFrame();

        FollowFields();
        FollowTypes();
        FollowOptions();
        FollowLock(*_Widget);
        RefreshOnTypedValues();
    }

    void FollowFields()
    {
        // Pairs each editor's event with the number of the field it stands for.
        const std::pair<int, ZOLSYPEvent*> clicks[] = {
            {Widget::kFirst, Widget::OnFirstPtEditorSelected()},
            {Widget::kSecond, Widget::OnSecondPtEditorSelected()},
            {Widget::kThird, Widget::OnPointThirdPtEditoSelected()},
            {Widget::kSupport, Widget::ZOLHUXPointSurfaceSelectNotification()},
            {Widget::kAxisSystem, Widget::ZOLHUXPointAxisSystemSelectNotification()},
        };
        // The number is copied into the handler, because the table is local and gone before the
        // first click.
        for (const auto& [field, event] : clicks)
            On(*_Widget, event, [this, field = field] { Focus(field); });
        // Erasing acts on whichever field has the focus when the event comes.
        On(*_Widget, Widget::OnPointEraseRefSelected(), [this] { Fill(GetFocusedField(), nullptr); });
    }

    // One handler serves all the buttons: it asks the widget which type is on, so the event itself
    // need not tell.
    void FollowTypes()
    {
        for (ZOLSYPEvent* event :
             {Widget::OnPointCoordClick(), Widget::OnPointOnCrvClick(), Widget::OnPointPlanarClick(),
              Widget::OnPointSpaceClick(), Widget::OnPointCenterClick(), Widget::OnPointTangentClick(),
              Widget::OnPointBetweenClick(), Widget::OnPointCKEClick(), Widget::OnPointExplicitClick()})
            OnChange(*_Widget, event, [this] { AnswerTypeRequest(); });
    }

    // At this moment the widget already shows the requested type while the point may still have
    // the former one. A refusal sets the widget back to the point's type and leaves the point and
    // the focus alone.
    void AnswerTypeRequest()
    {
        // An explicit point stays where the point is, so it needs one that is somewhere.
        if (_Widget->GetCurrentPoint() == Type::Explicit && !GetPosition())
            return _Widget->SetComboType(GetType());
        // The type changes first, because the next field to fill depends on it.
        ChangeType();
        FocusNextOr(Widget::kFirst);
    }

    void FollowOptions()
    {
        OnChange(*_Widget, Widget::OnPointCompassClick(), [this] { MoveToCompass(); });
        OnChange(*_Widget, Widget::OnPointRevDirSelected(),
                 [this] { _Point->SetOrientation(Opposite(_Point->GetOrientation())); });
        OnChange(*_Widget, Widget::OnPointChangeLengthEditorSelected(), [this] { ChangeLengthType(); });
        // Only the measure changes here, so the parameter and the frame stay as they are.
        OnChange(*_Widget, Widget::OnPointChangeEucSelected(),
                 [this] { OnCurve()->SetMeasure(_Widget->GetDistanceType()); });
        OnChange(*_Widget, Widget::OnMiddleSelected(), [this] { MoveToRatio(kMiddle); });
        OnChange(*_Widget, Widget::OnNearestSelected(), [this] { MoveToRatio(NearestExtremity()); });
        OnChange(*_Widget, Widget::OnPointDefaultOrigin(), [this] { MeasureFrom(ZOLHUXReferenceKind::Origin); });
        OnChange(*_Widget, Widget::OnPointDefaultExtremity(), [this] { MeasureFrom(ZOLHUXReferenceKind::Extremity); });
        OnChange(*_Widget, Widget::OnPointSwapExtremities(), [this] { SwapExtremities(); });
        OnChange(*_Widget, Widget::ZOLHUXRepeatObjectsClick(),
                 [this] { _Widget->SetRepeatStatus(_Widget->GetRepeatStatus()); });
    }

    // Frames

    /// To the type whose button is on.
    void ChangeType()
    {
        int index = 0;
        Type type = GetType();
        _Widget->ChangeTypePreInitialize(index);
        _Widget->ChangeTypeInitialize(index, type);
        // Reads the type from the point, so it has to come after the two initializing calls and
        // before the finalizing one.
        BuildFrame();
        _Widget->ChangeTypeFinalize();
    }

    /// Shows the point's own parameters and direction, and gives it those that it lacks.
    void BuildFrame()
    {
        _Widget->BuildFrameInitialize(GetType());
        _Widget->SetDirection(_Point->GetDirection());
        // A point that has no position yet is shown at ZOLMathO.
        _Widget->SetExplicitMathPoint(GetPosition().value_or(ZOLMathO));
        // A new point type needs a case here and a row in the table of KindsOf, where a missing
        // type makes the lookup throw.
        switch (GetType()) {
        case Type::Coordinates:
            return BuildCoordinatesFrame();
        case Type::OnCurve:
            return BuildOnCurveFrame();
        case Type::OnPlane:
            return BuildOnPlaneFrame();
        case Type::OnSurface:
            return BuildOnSurfaceFrame();
        case Type::Center:
            return _Widget->BuildCenterFrameLayout();
        case Type::Tangent:
            _Widget->BuildTangentFrameLayoutInitialize();
            // Between the two halves of the layout the point takes the widget's direction.
            // DirectionIn then finds it and treats the second field as the field of that
            // direction.
            _Point->SetDirection(_Widget->GetDirection());
            return _Widget->BuildTangentFrameLayoutFinalize();
        case Type::Between:
            return BuildBetweenFrame();
        case Type::Formula:
            return BuildFormulaFrame();
        case Type::Explicit:
            return _Widget->BuildExplicitFrameLayout();
        }
    }

    void BuildCoordinatesFrame()
    {
        double x = 0.0, y = 0.0, z = 0.0;
        // The widget's values serve only for parameters that the point lacks; the existing ones
        // keep theirs, as Parameter ignores the value for them.
        _Widget->GetDoubles(x, y, z);
        const Literals literals{Parameter(1, "X", x), Parameter(2, "Y", y), Parameter(3, "Z", z)};
        _Widget->SetLitteraux(literals);

        const ZOLIParmEvents_var events[] = {literals[0], literals[1], literals[2]};
        // A change in the state of any coordinate makes the widget check again whether a formula
        // drives it.
        for (const ZOLIParmEvents_var& each : events)
            _Widget->AddCallback(each->GetPublisher(), each->GetStateChangeEvent(), &Widget::IsFormulaPresent);
        _Widget->SetParmEvents(events);
        _Widget->BuildCoordFrameLayout();
    }

    void BuildOnPlaneFrame()
    {
        double h = 0.0, v = 0.0;
        _Widget->GetDoublesUVvals(h, v);
        // Two parameters are enough on a plane; the remaining entries stay null.
        _Widget->SetLitteraux(Literals{Parameter(1, "H", h), Parameter(2, "V", v)});
        _Widget->BuildOnPlaneFrameLayout();
    }

    void BuildOnSurfaceFrame()
    {
        double distance = 0.0;
        _Widget->GetDoubleLval(distance);
        _Widget->SetLitteraux(Literals{Parameter(1, "Distance", distance)});
        if (!_Point->GetDirection())
            _Point->SetDirection(QuillonServices::GetCurrentHUXFactory()->CreateDirection());
        // BuildFrame passed the direction before this method could create one, so the widget is
        // given it again.
        _Widget->SetDirection(_Point->GetDirection());
        _Widget->BuildOnSurfaceFrameLayoutInitialize();
    }

    void BuildBetweenFrame()
    {
        double ratio = 0.0;
        _Widget->GetDoubleBval(ratio);
        Literals literals;
        // The ratio has its own place among the widget's literals, but for the point it is
        // parameter 1. It is a plain number, hence the magnitude Real.
        literals[Widget::kRatioLiteral] = Parameter(1, "Ratio", ratio, Magnitude::Real);
        _Widget->SetLitteraux(literals);
        _Widget->BuildBetweenFrameLayoutFinalize();
    }

    void BuildFormulaFrame()
    {
        const ZOLIParmEvents_var events = _Point;
        // The frame can be built again for the same point. Without this removal, each build would
        // add a callback, and one change would refresh the panel several times.
        RemoveCallbacksOn(events->GetPublisher(), events->GetValueChangeEvent());
        AddCallback(events->GetPublisher(), events->GetValueChangeEvent(), [this](ZOLNotification*) { Refresh(); });
        _Widget->BuildCKEFrameLayout();
    }

    void BuildOnCurveFrame()
    {
        // Must be read first: further down the point gets its parameter 1, and the test would then
        // fail for a new point too.
        const bool isNew = !_Point->GetParameter(1);
        // An existing point imposes its length type on the widget; a new one takes the type the
        // widget has.
        if (!isNew)
            _Widget->SetLengthSelected(OnCurve()->GetLengthType());
        _Widget->SetLengthTypeInitialize(_Widget->GetLengthSelected());

        double value = 0.0;
        _Widget->GetDoubleDval(value);
        const bool isRatio = _Widget->GetLengthSelected() == LengthType::Ratio;
        Literals literals;
        // The panel needs both a length and a ratio, but the point uses one. For a ratio, the
        // ratio is parameter 1 and the length a spare of 0.0; otherwise the length is parameter 1
        // and the ratio a spare of 0.5.
        literals[Widget::kLengthLiteral] = isRatio ? NewParameter("Length", 0.0) : Parameter(1, "Length", value);
        literals[Widget::kRatioLiteral] =
            isRatio ? Parameter(1, "Ratio", value, Magnitude::Real) : NewParameter("Ratio", kMiddle, Magnitude::Real);
        _Widget->SetLitteraux(literals);

        _Widget->BuildOnCurveFrameLayoutInitialize(0, isNew ? Widget::kCurrentMeasure : OnCurve()->GetMeasure(),
                                                   GetStartMode());
        ApplyLengthType(_Widget->GetDistanceType());
        // An existing point keeps the axis system it was made with.
        if (isNew)
            TakeCurrentOrigin();
    }

    /// Gives the point the parameter and direction of the length type whose button is on.
    void ApplyLengthType(ZOLHUXCurveMeasure measure)
    {
        const LengthType type = _Widget->GetLengthType();
        OnCurve()->SetLengthType(type);
        OnCurve()->SetMeasure(measure);
        _Widget->ChangeRadioFrameInitialize(GetStartMode());
        _Widget->BuildOnCurveFrameLayoutFinalize(measure);

        Literals literals;
        // Reads back the pair that BuildOnCurveFrame gave to the widget, so that frame must have
        // been built before.
        _Widget->GetLitteraux(literals);
        const ZOLICkeParm_var& value =
            literals[type == LengthType::Ratio ? Widget::kRatioLiteral : Widget::kLengthLiteral];
        // Swaps the point's single parameter for the literal of the chosen type; the other stays
        // with the widget, ready for a change back.
        _Point->SetParameter(1, value);
        // Other length types drop the direction. DirectionIn then gives null for the third field,
        // and NextField no longer asks for it.
        _Point->SetDirection(type == LengthType::AlongDirection ? _Widget->GetDirection() : nullptr);
        if (type == LengthType::Ratio)
            _Widget->BuildOnCurveRatioFrameLayoutFinalize(value);
        else if (type == LengthType::Distance)
            _Widget->BuildOnCurveLengthFrameLayoutFinalize(value);
        else
            _Widget->BuildOnCurveDistAlongDirFrameLayoutFinalize(value, GetStartMode());
    }

    /// The point's parameter of that index; a new one if it has none.
    ZOLICkeParm_var Parameter(int index, const char* name, double value, Magnitude magnitude = Magnitude::Length)
    {
        // The name, value and magnitude count only when the parameter is missing, so showing a
        // frame does not alter an existing point's values.
        if (!_Point->GetParameter(index))
            _Point->SetParameter(index, NewParameter(name, value, magnitude));
        return _Point->GetParameter(index);
    }

    ZOLICkeParm_var NewParameter(const char* name, double value, Magnitude magnitude = Magnitude::Length) const
    {
        // Creates the parameter in the feature's container without attaching it to the point; that
        // is left to the caller.
        return ZOLCreateParameter(_Feature->GetFeatContainer(), magnitude, name, value);
    }

    // Options

    void ChangeLengthType()
    {
        // Choosing a length type sets the measure to geodesic, whereas BuildOnCurveFrame, which
        // shows a point as it is, passes on the measure in use.
        ApplyLengthType(ZOLHUXCurveMeasure::Geodesic);
        // Reads the length type from the point, so it must follow ApplyLengthType.
        TakeCurrentOrigin();
        FocusNextOr(Widget::kFirst);
    }

    /// Along a direction, the default origin is that of the axis system in which the user works when choosing it.
    void TakeCurrentOrigin()
    {
        const ZOLIMf3DAxisSystemManager_var manager = _Feature->GetFeatContainer();
        const bool isAlongDirection = OnCurve()->GetLengthType() == LengthType::AlongDirection;
        // For the other length types, null clears an axis system left from an earlier choice.
        _Point->SetInput(Widget::kAxisSystem, isAlongDirection ? manager->GetCurrentAxisSystem() : nullptr);
    }

    /// The compass stands at the origin of the axis system in which the user works.
    void MoveToCompass()
    {
        const ZOLIMf3DAxisSystem_var axisSystem = InputOf(Widget::kAxisSystem);
        const ZOLMathPoint compass = GetEditor()->GetCurrentLocalAxisSystem().GetOrigin();
        // The coordinates are counted in the point's own axis system if it has one. With its
        // origin at (10, 0, 0) and parallel axes, a compass at (30, 5, 0) gives (20, 5, 0).
        const ZOLMathPoint local = axisSystem ? axisSystem->GetMathAxis().ToLocal(compass) : compass;
        // The reference point goes, or the coordinates would be counted from it instead.
        _Point->SetInput(Widget::kSecond, nullptr);
        int index = 1;
        // Parameters are numbered from 1, so X, Y and Z go to 1, 2 and 3, the ones that
        // BuildCoordinatesFrame has provided.
        for (const double coordinate : {local.GetX(), local.GetY(), local.GetZ()})
            ZOLIParmAsStored_var(_Point->GetParameter(index++))->SetStoredValue(coordinate);
    }

    void MoveToRatio(double ratio)
    {
        // Null for a point that is not on a curve, which goes straight to the last call.
        if (OnCurve()) {
            bool pushed = false;
            _Widget->PushNearestOrMiddleInitialize(pushed);
            // Without a reference point and with the orientation Same, the ratio runs from the
            // curve's own start in its own sense.
            _Point->SetInput(Widget::kSecond, nullptr);
            _Point->SetOrientation(ZOLHUXOrientation::Same);
            // Takes the length type from the widget, so it has to come after the widget's
            // initializing call.
            ChangeLengthType();
        }
        _Widget->PushNearestOrMiddleFinalize(ratio);
    }

    /// As a ratio.
    double NearestExtremity() const
    {
        const ZOLISpecObject_var curve = InputOf(Widget::kFirst);
        // With no curve, no wire or no position there is nothing to compare, and the start of the
        // curve is the answer. The tests run in this order because each relies on the one before.
        if (!curve || !curve->GetBody() || !ZOLWire::IsWire(*curve->GetBody()) || !GetPosition())
            return 0.0;
        const ZOLWire wire(*curve->GetBody());
        // Rounds to 0 for the start or 1 for the end. On a curve of length 80, an abscissa of 30
        // gives 0.375 and so 0, and one of 50 gives 0.625 and so 1; the exact middle goes to the
        // end.
        return std::round(wire.AbscissaOf(*GetPosition()) / wire.GetLength());
    }

    void MeasureFrom(ZOLHUXReferenceKind kind)
    {
        // A reference point and a default reference exclude each other, so the picked one is
        // removed first.
        _Point->SetInput(Widget::kSecond, nullptr);
        ZOLIHUXPointOnCurveAlongDirectionType_var(_Point)->SetReferenceKind(kind);
        TakeCurrentOrigin();
        _Widget->SetRefPtTxt(kind);
    }

    void SwapExtremities()
    {
        const ZOLIHUXPointOnCurveAlongDirectionType_var along = _Point;
        bool swapped = false;
        // Reads the present state and writes the opposite, so a second click restores the first.
        along->GetExtremitiesSwapped(swapped);
        along->SetExtremitiesSwapped(!swapped);
    }

    // Fields

    unsigned KindsOf(int field) const override
    {
        // One row for each type, with the columns in field order: first, second, third, support
        // and axis system. Columns left out are 0, meaning that the field takes nothing. For a
        // tangent, field 2 reads column 1 and gives directions.
        static const std::map<Type, std::array<unsigned, Widget::kAxisSystem>> kInputs = {
            {Type::Coordinates, {kPoints | kAxisSystems, kPoints, 0, 0, kAxisSystems}},
            {Type::OnCurve, {kCurves, kPoints, kDirections}},
            {Type::OnPlane, {kPlanes, kPoints, 0, kSupports}},
            {Type::OnSurface, {kSupports, kPoints, kDirections}},
            {Type::Center, {kCurves}},
            {Type::Tangent, {kCurves, kDirections}},
            {Type::Between, {kPoints, kPoints, 0, kSupports}},
            {Type::Formula, {kPoints}},
            {Type::Explicit, {}},
        };
        // Without this test, a number below the first field would index before the start of the
        // row.
        if (field < Widget::kFirst)
            return 0;
        // The first field of the coordinates is not shown: what is picked for it goes to another, or decides the type.
        const bool followsPick = GetType() == Type::Coordinates && field == Widget::kFirst && !_Widget->GetComboLock();
        // With the type unlocked, the first field of the coordinates takes curves and supports
        // besides points and axis systems, since FollowPick can turn those into another type.
        return kInputs.at(GetType())[field - 1] | (followsPick ? kCurves | kSupports : 0);
    }

    void SetInput(int field, const ZOLISpecObject_var& element) override
    {
        // Comes first because it may change the type, and DirectionIn depends on the type.
        if (GetType() == Type::Coordinates && field == Widget::kFirst)
            field = FollowPick(element);

        // An element for a direction goes into the direction object. Elsewhere, null clears the
        // input, and an element that the point does not accept leaves the input as it was.
        if (const ZOLIHUXDirection_var direction = DirectionIn(field))
            direction->SetDirectionElement(element);
        else if (!element || _Point->Accepts(field, element))
            _Point->SetInput(field, element);

        if (field == Widget::kAxisSystem) {
            // Shows what the point holds after the attempt rather than what was picked, as the two
            // differ when the element was refused.
            _Widget->SetElemFeature(InputOf(field), field);
            _Widget->UpdateAxisSystem();
        }
    }

    /// Unless it is locked, the type follows a pick that coordinates have no use for. Gives the field that takes it.
    int FollowPick(const ZOLISpecObject_var& element)
    {
        // A point thus becomes the reference, and an axis system goes to its own field, both
        // without a change of type.
        for (const int field : {Widget::kSecond, Widget::kAxisSystem})
            if (_Point->Accepts(field, element))
                return field;
        if (!element || _Widget->GetComboLock())
            return Widget::kNoPosition;
        // Curves are tested first, then planes; what is neither counts as a surface. The plane
        // test must come before that last case, or a plane would give a point on a surface.
        const Type type = ZOLIMfMonoDimResult_var(element) ? Type::OnCurve
                          : ZOLIMfPlane_var(element)       ? Type::OnPlane
                                                           : Type::OnSurface;
        // The button is set first, since ChangeType goes by the button that is on.
        _Widget->SetPointTypeIcon(_Widget->GetType(type));
        ChangeType();
        return Widget::kFirst;
    }

    // Gives the first required field that is still empty. Optional ones are passed over: on a
    // surface the reference point in the second field is not asked for, but the direction in the
    // third is.
    int NextField() const override
    {
        // With coordinates, SetInput sends picks on to other fields, so the first one stays empty
        // and remains the one to fill.
        if (!InputOf(Widget::kFirst))
            return Widget::kFirst;
        for (const int field : {Widget::kSecond, Widget::kThird})
            if ((DirectionIn(field) || (GetType() == Type::Between && field == Widget::kSecond)) && !InputOf(field))
                return field;
        return Widget::kNoPosition;
    }

    bool IsComplete() const override { return _Point->AreInputsSpecified(); }

    /// Once the first element is given, a point between two asks for the second, and a tangent for its direction.
    const char* StepOf(int field) const override
    {
        if (field == Widget::kSecond && GetType() == Type::Between)
            return "SecondPoint";
        return DirectionIn(field) ? "Direction" : nullptr;
    }
    // Must list every name that StepOf can return.
    std::vector<std::string> StepNames() const override { return {"SecondPoint", "Direction"}; }

    void ShowFeature() override
    {
        // Relies on the field numbers from the first to the axis system being consecutive.
        for (int field = Widget::kFirst; field <= Widget::kAxisSystem; ++field)
            _Widget->SetElemFeature(InputOf(field), field);
        if (OnCurve() && OnCurve()->GetLengthType() == LengthType::AlongDirection)
            _Widget->SetContextual();
    }

    void ShowFocus(int field) override { _Widget->SetHighlight(field); }

    void OnValidated() override
    {
        // An explicit point has no parameters of its own in its frame, so there are no typed
        // values to keep.
        if (GetType() != Type::Explicit)
            _Widget->WriteValues();
        // Repetition applies only to a point on a curve; for the other types the handle is null
        // and the request is false.
        _RepetitionRequested = OnCurve() && _Widget->GetRepeatStatus();
    }

    // Asks the point, not the widget: while a request for a type is being answered, the two can
    // differ.
    Type GetType() const { return _Point->GetPointType(); }
    // Null when the point is of another type, so it also serves as the test for that type.
    ZOLIHUXPointOnCurve_var OnCurve() const { return _Point; }

    // Empty as long as the feature has no body, which callers must allow for.
    std::optional<ZOLMathPoint> GetPosition() const
    {
        return _Feature->GetBody() ? ZOLGeoQueries::AsPoint(*_Feature->GetBody()) : std::nullopt;
    }

    /// A direction's field fills the point's direction, not an input of its own.
    ZOLIHUXDirection_var DirectionIn(int field) const
    {
        const int ofDirection = GetType() == Type::Tangent ? Widget::kSecond : Widget::kThird;
        // The test of the kinds excludes types without a direction: a formula point, for example,
        // takes nothing in its third field. The result is also null if the point has no direction
        // yet.
        return field == ofDirection && KindsOf(field) != 0 ? _Point->GetDirection() : nullptr;
    }

    // Mirrors SetInput: what went into the direction is read from the direction, and the rest from
    // the point's own inputs.
    ZOLISpecObject_var InputOf(int field) const
    {
        const ZOLIHUXDirection_var direction = DirectionIn(field);
        return direction ? InputOfDirection(direction) : _Point->GetInput(field);
    }

    ZOLIHUXPoint_var _Point;
    // Taken from the dialog in BuildPanel and null before that, so the methods that use it must
    // run later.
    Widget* _Widget = nullptr;
};

// The button below starts a creation by this same feature type, so the two must keep naming the
// same one.
const ZOLExtensionRow<ImmersiveRunCommand<PointCommand>> runCommandRow{strHUXPoint};
const ZOLCommandHeader header{"ZOLPlenformPoint"};
const SampleCommand sample{"Point", SampleCommand::Group::Create, "Create a point by coordinates or on other elements",
                           [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(strHUXPoint)); }};

} // namespace
