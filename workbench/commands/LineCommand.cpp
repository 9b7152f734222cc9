// Creates and edits lines of every type through the immersive line panel.

#include "ImmersiveCommand.h"
#include "SampleCommand.h"

#include "immersive/ZOLHUXUILinePanelVidWidget.h"
#include "immersive/ZOLHUXUIVidLinePanel.h"

#include "platform/editor/ZOLCommandHeader.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Widget = ZOLHUXUILinePanelVidWidget;
using Type = ZOLHUXLineType;

// The feature holds the state and the widget mirrors it. Each event of the widget ends in a write
// to _Line or in a comparison of its type with the widget's, and ShowFeature carries the result
// back. The input fields are numbered from kFirst to kEndUpTo, and the widget, KindsOf, SetInput
// and NextField share these numbers.
class LineCommand : public ImmersiveCommand
{
    ZOL_DECLARE_RESOURCE(LineCommand, ImmersiveCommand);

    using ImmersiveCommand::ImmersiveCommand;

    // Filled inputs are written in the order of the fields. An empty field leaves no gap, so a
    // position in the list is not a field number: with the first and third fields filled, the
    // third comes second.
    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        ZOLList<ZOLBaseUnknown_var> arguments;
        for (int field = Widget::kFirst; field <= Widget::kEndUpTo; ++field) {
            if (const ZOLISpecObject_var input = InputOf(field))
                arguments.Append(input);
        }
        return ZOLHuxJournaling::WriteCreation(feature, "AddNewLine", arguments);
    }

private:
    void BuildPanel() override
    {
        // In an edition _Feature is already set. A creation starts from a point-point line, so
        // that GetType has a type to read from the start.
        if (!_Feature)
            _Feature = QuillonServices::GetCurrentHUXFactory()->CreateLine(Type::PointPoint);
        _Line = _Feature;

        auto* dialog = new ZOLHUXUIVidLinePanel(this);
        _Dialog = dialog;
        dialog->SetFeature(_Feature);
        dialog->Initialize();
        _Widget = dialog->GetVidWidget();
        _Widget->SetCommandStartMode(GetStartMode());

        // The handlers are connected before a frame is built, so that they hear what the widget
        // sends meanwhile. They use _Line and _Widget, which therefore have to be set above.
        FollowFields();
        FollowTypes();
        FollowOptions();
        FollowLock(*_Widget);
        // The last used type can differ from the point-point type that a new feature starts with;
        // AnswerTypeRequest is where the two are brought together.
        if (!IsEditModeOn())
            _Widget->BuildPanel(Widget::kLastUsedType);
        else if (GetType() == Type::Explicit)
            ShowExplicitLine();
        else
            ShowEditedLine();
    }

    void ShowExplicitLine()
    {
        // A feature without a body and a body that is not a line both give an empty optional. The
        // panel is then built without coordinates.
        const ZOLBody* body = _Feature->GetBody();
        if (const auto line = body ? ZOLGeoQueries::AsLine(*body) : std::nullopt)
            _Widget->SetExplicitMath(line->GetOrigin(), line->GetDirection());
        // It is only shown: whatever type the user asks for, the widget must not change the feature.
        _Widget->SetFeature(nullptr);
        _Widget->BuildPanel(Type::Explicit);
    }

    void ShowEditedLine()
    {
        // The conversion gives null for a line that is not an angle line. Its angle slot then
        // stays null, and its geodesic status is shown as off.
        const ZOLIHUXLineAngle_var angled = _Line;
        // Slots 0 and 1 are the two lengths, filled by GetLengths, and slot 2 is the angle.
        // ShowFeature relies on the same order when it takes slot 0.
        ZOLICkeParm_var parameters[3] = {nullptr, nullptr, angled ? angled->GetAngle() : nullptr};
        _Line->GetLengths(parameters[0], parameters[1]);
        _Widget->SetLitteraux(parameters);
        _Widget->BuildPanel(GetType());
        _Widget->SetLengthType(_Line->GetLengthType());
        _Widget->SetMirrorStatus(_Line->IsSymmetric());
        _Widget->SetGeodesicStatus(angled && angled->IsOnSupport());
    }

    // Ties each editor of the widget to the field that it fills. The third field has two editors,
    // one for a point and one for a support, because its meaning depends on the type: a point for
    // an angle line, a support for a point-point line.
    void FollowFields()
    {
        const struct
        {
            int field;
            ZOLSYPEvent* click;
            // Stays null in the rows that name no removal event, those of the first, second and
            // third points aside from the direction.
            ZOLSYPEvent* removal = nullptr;
        } fields[] = {
            {Widget::kFirst, Widget::ZOLHUXPoint1EditorSelected()},
            {Widget::kSecond, Widget::ZOLHUXPoint2EditorSelected(), Widget::ZOLHUXUIRemoveDirection()},
            {Widget::kThird, Widget::ZOLHUXPoint3EditorSelected()},
            {Widget::kThird, Widget::ZOLHUXSupportEditorSelected(), Widget::ZOLHUXUISupportRemove()},
            {Widget::kFourth, Widget::ZOLHUXPoint4EditorSelected(), Widget::ZOLHUXUIRemoveBisectingPoint()},
            {Widget::kStartUpTo, Widget::ZOLHUXStartEleEditorSelected(), Widget::ZOLHUXUIRemoveFirstUpto()},
            {Widget::kEndUpTo, Widget::ZOLHUXEndEleEditorSelected(), Widget::ZOLHUXUIRemoveSecondUpto()},
        };
        for (const auto& row : fields) {
            // The field number is copied into the handler, because the table is local and is gone
            // by the time the event arrives.
            On(*_Widget, row.click, [this, field = row.field] { Focus(field); });
            On(*_Widget, row.removal, [this, field = row.field] { Fill(field, nullptr); });
        }
    }

    // The events do not say which type was asked for in a way the handlers use: they read it from
    // the widget. That is why six types can share one handler and the two tangent modes another.
    void FollowTypes()
    {
        for (ZOLSYPEvent* event : {Widget::ZOLHUXUILinePtPtSelected(), Widget::ZOLHUXUILinePtDirSelected(),
                                   Widget::ZOLHUXUILineAngleSelected(), Widget::ZOLHUXUILineTangencySelected(),
                                   Widget::ZOLHUXUILineNormalSelected(), Widget::ZOLHUXUILineBisectingSelected()})
            On(*_Widget, event, [this] { AnswerTypeRequest(); });
        for (ZOLSYPEvent* event : {Widget::ZOLHUXBiTangentSelected(), Widget::ZOLHUXMonoTangentSelected()})
            On(*_Widget, event, [this] { AnswerTangentMode(); });
    }

    void FollowOptions()
    {
        On(*_Widget, Widget::ZOLHUXParameterModified(), [this] { Refresh(); });
        OnChange(*_Widget, Widget::ZOLHUXOnLineLengthSelected(),
                 [this] { _Line->SetLengthType(_Widget->GetLengthType()); });
        OnChange(*_Widget, Widget::ZOLHUXSymmetriClicked(), [this] { _Line->SetSymmetry(_Widget->GetMirrorStatus()); });
        OnChange(*_Widget, Widget::ZOLHUXReverDirection(),
                 [this] { _Line->SetOrientation(Opposite(_Line->GetOrientation())); });
        OnChange(*_Widget, Widget::ZOLHUXNextSolutionClick(), [this] { _Line->SetSolution(_Line->GetSolution() + 1); });
        OnChange(*_Widget, Widget::ZOLHUXRepeatObjectsClick(),
                 [this] { _Widget->SetRepeatStatus(_Widget->GetRepeatStatus()); });
        // Sets the angle to 90 degrees, in radians. This handler and the next convert the line to
        // its angle interface without a test, so they count on an angle line being current when
        // their events arrive.
        OnChange(*_Widget, Widget::ZOLHUXNormalToCurveClick(),
                 [this] { ZOLIHUXLineAngle_var(_Line)->GetAngle()->Valuate(kPi / 2); });
        OnChange(*_Widget, Widget::ZOLHUXGeometryOnSupportClicked(),
                 [this] { ZOLIHUXLineAngle_var(_Line)->SetOnSupport(_Widget->GetGeodesicStatus()); });
    }

    void AnswerTypeRequest()
    {
        // An explicit line has no inputs from which another type could be built.
        if (GetType() == Type::Explicit)
            return _Widget->SetCurrentLine(Type::Explicit, Widget::kNoField);

        // When the type was imposed and not clicked, the widget has changed it already.
        if (GetType() != _Widget->GetCurrentLine())
            _Widget->ChangeType();
        // The feature takes the length type that the widget now shows, so that the two agree after
        // the change of type.
        _Line->SetLengthType(_Widget->GetLengthType());
        FocusNextOr(Widget::kFirst);
        Refresh();
    }

    void AnswerTangentMode()
    {
        // Nothing is left to do if the feature already has the type that the widget shows.
        if (GetType() == _Widget->GetCurrentLine())
            return;
        // The widget offers the feature the inputs that it knows of, and forgets them whenever it builds a frame.
        ShowInputs();
        if (_Widget->GetBiTangentStatus())
            _Widget->SetBiTangentOn();
        else
            _Widget->SetBiTangentOff();
        FocusNextOr(Widget::kFirst);
        Refresh();
    }

    // Gives the kinds a field takes as a set of bits, 0 for a field that takes nothing.
    unsigned KindsOf(int field) const override
    {
        // The column is the field number minus one. Columns left out are zero: a normal line takes
        // a support in field 1 and a point in field 2, and nothing in fields 3 and 4.
        static const std::map<Type, std::array<unsigned, 4>> kInputs = {
            {Type::PointPoint, {kPoints, kPoints, kSupports}},
            {Type::PointDirection, {kPoints, kDirections, kSupports}},
            {Type::Angle, {kCurves, kSupports, kPoints}},
            {Type::Tangent, {kCurves, kPoints, kSupports}},
            {Type::BiTangent, {kCurves, kPoints | kCurves, kSupports}},
            {Type::Normal, {kSupports, kPoints}},
            {Type::Bisecting, {kLines, kLines, kSupports, kPoints}},
        };
        // An explicit line has no row in the table, where the lookup would throw, and a field
        // below kFirst would index before its first column.
        if (GetType() == Type::Explicit || field < Widget::kFirst)
            return 0;
        if (field >= Widget::kStartUpTo)
            return kPoints | kCurves | kSupports;

        // Wider kinds are offered while the field is empty. The second field of an unlocked
        // point-point line takes a point or a direction; once filled, it takes points.
        if (FollowsPickIn(field) && !InputOf(field))
            return kPoints | (field == Widget::kFirst ? kSupports : kDirections);
        return kInputs.at(GetType())[field - 1];
    }

    /// Unless it is locked, the type follows a pick that a point-point line has no use for.
    bool FollowsPickIn(int field) const
    {
        return GetType() == Type::PointPoint && field <= Widget::kSecond && !_Widget->GetComboLock();
    }

    void SetInput(int field, const ZOLISpecObject_var& element) override
    {
        // The type has to change before the element is stored, since DirectionIn and Accepts
        // answer for the line as it is now. A support picked first makes the line normal; a
        // direction picked second makes it point-direction. A removal, with a null element, leaves
        // the type alone.
        if (element && FollowsPickIn(field) && !_Line->Accepts(field, element))
            _Widget->SetCurrentLine(field == Widget::kFirst ? Type::Normal : Type::PointDirection, field);

        // A direction takes the element without asking Accepts, null included. Elsewhere a refused
        // element is dropped and the former input stays, while null clears the field.
        if (const ZOLIHUXDirection_var direction = DirectionIn(field))
            direction->SetDirectionElement(element);
        else if (!element || _Line->Accepts(field, element))
            _Line->SetInput(field, element);
    }

    // Asks for two inputs at most, and leaves the others for the user to click. An angle line with
    // its curve but no point gives kThird, passing over the support in the second field; with both
    // given, the answer is kNoField.
    int NextField() const override
    {
        const int other = GetType() == Type::Angle ? Widget::kThird : Widget::kSecond;
        if (!InputOf(Widget::kFirst))
            return Widget::kFirst;
        return InputOf(other) ? Widget::kNoField : other;
    }

    bool IsComplete() const override { return GetType() == Type::Explicit || _Line->AreInputsSpecified(); }
    /// A line given by its coordinates has no field to pick for.
    const char* ReadyStep() const override { return GetType() == Type::Explicit ? "Explicit" : "Ready"; }
    // The second and third fields share a step because either can be the other input that
    // NextField asks for.
    const char* StepOf(int field) const override
    {
        return field == Widget::kSecond || field == Widget::kThird ? "Other" : nullptr;
    }

    void ShowFeature() override
    {
        if (GetType() == Type::Explicit)
            return;
        ShowInputs();
        // The length settings below do not concern a bitangent line.
        if (GetType() == Type::BiTangent)
            return;

        _Widget->SetLengthType(_Widget->GetLengthType());
        // With a mirrored length, the first length is locked against typing.
        if (_Widget->GetMirrorStatus() && _Widget->GetLengthType() == ZOLHUXLineLengthType::Length) {
            ZOLICkeParm_var parameters[3];
            _Widget->GetLitteraux(parameters);
            parameters[0]->SetUserAccess(ZOLCke::UserAccess::ReadOnly);
        }
    }

    // Empty fields are sent too, as null, so that the widget does not go on showing an input that
    // the feature has lost.
    void ShowInputs()
    {
        for (int field = Widget::kFirst; field <= Widget::kEndUpTo; ++field)
            _Widget->SetElemFeature(InputOf(field), field);
    }

    void ShowFocus(int field) override { _Widget->SetHighlight(field); }

    void OnValidated() override
    {
        // An explicit line was shown with no feature behind the widget, so there are no values to
        // write.
        if (GetType() != Type::Explicit)
            _Widget->WriteValues();
        _RepetitionRequested = _Widget->GetRepeatStatus();
    }

    Type GetType() const { return _Line->GetLineType(); }

    /// The second field of a point-direction line fills the line's direction, not an input of its own.
    ZOLIHUXDirection_var DirectionIn(int field) const
    {
        // Null for a line of another type, so this also tells whether the line is a
        // point-direction one.
        const ZOLIHUXLinePtDir_var line = _Line;
        return line && field == Widget::kSecond ? line->GetDirection() : nullptr;
    }

    // Gives the element that was picked, even where the line itself holds a direction built on it.
    ZOLISpecObject_var InputOf(int field) const
    {
        const ZOLIHUXDirection_var direction = DirectionIn(field);
        return direction ? InputOfDirection(direction) : _Line->GetInput(field);
    }

    // The same object as _Feature, seen as a line. It has to be set before GetType is called.
    ZOLIHUXLine_var _Line;
    Widget* _Widget = nullptr;
};

// The type name is the key that joins the command to the sample below, which starts a creation by
// that same name.
const ZOLExtensionRow<ImmersiveRunCommand<LineCommand>> runCommandRow{strHUXLineOpe};
const ZOLCommandHeader header{"ZOLPlenformLine"};
const SampleCommand sample{"Line", SampleCommand::Group::Create, "Create a line from points, curves or surfaces",
                           [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(strHUXLineOpe)); }};

} // namespace
