// Law: creates or edits a law of lengths, with the library's law panel as its only panel.

#include "command/ZOLHUXUIStateCommand.h"
#include "law/ZOLGuiBasicLawPanel.h"
#include "platform/core/ZOLDictionary.h"
#include "platform/editor/ZOLSO.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "workbench/commands/SampleCommand.h"

namespace {

using Type = ZOLHUXBasicLawType;

// The law feature holds the definition, and the panel is redrawn from it. A handler or a pick
// changes `_Law` and then, except for the inversion, calls `ShowLaw`, which refreshes the panel,
// the OK button and the highlight. A change of type is the one moment when the panel is ahead of
// the law: the panel has the new type while the law still has the former one, and the transitions
// rely on that.
class LawCommand : public ZOLHUXUIStateCommand
{
    ZOL_DECLARE_RESOURCE(LawCommand, ZOLHUXUIStateCommand);

    using ZOLHUXUIStateCommand::ZOLHUXUIStateCommand;
    // Used for an edition. The inherited constructors leave `_Law` null, which is how `BuildGraph`
    // knows that it has to create a law.
    LawCommand(const ZOLISpecObject_var& law, const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
        : ZOLHUXUIStateCommand(name, behavior, mode), _Law(law)
    {}

    ZOLISpecObject_var GiveMyFeature() override { return _Law; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    void BuildGraph() override
    {
        if (!_Law) {
            _Law = Factory()->CreateIntegratedLaw(ZOLCke::Magnitude::Length, 10, 30);
            InsertInCurrentContext(_Law, nullptr, false);
        }
        // The panel comes first: the states read the type from it and listen to its notifications.
        BuildPanel();
        BuildStates();
    }

    bool UpdateOKAction(void* data) override
    {
        return Succeeded(ValidateResult(_Law, true)) && ZOLHUXUIStateCommand::UpdateOKAction(data);
    }

    ZOLStatus CreationJournal(const ZOLISpecObject_var& law, const ZOLISpecObject_var&) override
    {
        return ZOLHuxJournaling::WriteCreation(law, "AddLaw", {_Law->GetStartParam(), _Law->GetEndParam()});
    }

private:
    using Panel = ZOLGuiBasicLawPanel;

    static ZOLIHUXLawFactory_var Factory() { return ZOLGuiBasicUtilitiesServices::GetCurrentContainer(); }

    void BuildPanel()
    {
        _Panel = new Panel(nullptr, Panel::kOkButton | Panel::kCancelButton);
        _Panel->SetWithImplicitLawCreationMode(true);
        _Panel->BuildPanel(_Law->GetStartParam(), _Law->GetEndParam(), _Law->GetLawType(),
                           Panel::kConstant | Panel::kLinear | Panel::kSType | Panel::kAdvanced);
        ShowLaw();

        // Ties an action to an event of the panel and drops the arguments of the notification. The
        // action is captured by copy, since it is called after `BuildPanel` has returned.
        const auto on = [this](ZOLNotification* event, std::function<void()> action) {
            AddAnalyseNotificationCB(_Panel, event, [action](auto...) { action(); });
        };
        on(_Panel->GetBasicLawPanelInvertLawNotif(), [this] { _Law->SetInverted(_Panel->GetLawInversion()); });
        // The selected line of the list is used as the number of the point, so both must count
        // from 1.
        on(_Panel->GetBasicLawPanelRemovePointFromListNotif(), [this] {
            RemovePoint(_Panel->GetListSelectedLine());
            ShowLaw();
        });
        on(_Panel->GetBasicLawPanelChangeInterpoModeNotif(), [this] {
            _Law->SetInterpolationMode(_Panel->GetImplicitLawInterpoMode());
            ShowLaw();
        });
        // Closing the window is passed on as Cancel, so both take the same way out.
        on(Panel::GetDiaCLOSENotification(),
           [this] { _Panel->SendNotification(this, Panel::GetDiaCANCELNotification()); });
    }

    /// What a pick means depends on the type, so the types that take picks have states of their own.
    void BuildStates()
    {
        // `Type::None` stands here for every type that takes no pick.
        const std::pair<Type, const char*> names[] = {
            {Type::None, "stateValues"}, {Type::Advanced, "stateAdvanced"}, {Type::Implicit, "stateImplicit"}};
        // Once the advanced type has its law, the status bar asks for OK; once the implicit type has its curve, for
        // points on it, values or OK.
        const bool lawPicked = StateType() == Type::Advanced && _Law->GetAdvancedLaw();
        const bool curvePicked = StateType() == Type::Implicit && _Law->GetSupport();
        // Only one state may be the initial one. `lawPicked` and `curvePicked` exclude each other,
        // as they test for different types, and the loop below makes an initial state only if both
        // are false. The edition of an implicit law that has its curve thus starts in
        // "stateCurvePicked", and "stateImplicit" is added as an ordinary state.
        ZOLDialogState* const withLaw = lawPicked ? GetInitialPanelState("stateLawPicked") : nullptr;
        ZOLDialogState* const withCurve = curvePicked ? GetInitialPanelState("stateCurvePicked") : nullptr;
        std::map<Type, ZOLDialogState*> states;
        for (const auto& [type, name] : names)
            states[type] =
                type == StateType() && !lawPicked && !curvePicked ? GetInitialPanelState(name) : AddPanelState(name);
        // Once a type that needs only values is chosen, the status bar asks for the values and OK.
        ZOLDialogState* const typed = AddPanelState("stateTyped");
        // Reuses the state if it was made above as the initial one, rather than adding a second of
        // the same name.
        ZOLDialogState* const advanced = withLaw ? withLaw : AddPanelState("stateLawPicked");
        ZOLDialogState* const alongCurve = withCurve ? withCurve : AddPanelState("stateCurvePicked");

        const auto typeAgent = MakeComponent<ZOLDialogAgent>("Type", kNotificationAgentBehavior);
        typeAgent->AcceptOnNotify(_Panel, _Panel->GetBasicLawPanelChangeLawTypeNotif());
        // The order matters: `DropDefinitionOf` needs the former type, which the law holds only
        // until `SetLawType`. The agent is reset first, so that the next change of type can value
        // it again.
        const auto changeType = [this, typeAgent] {
            typeAgent->InitializeAcquisition();
            DropDefinitionOf(_Law->GetLawType());
            _Law->SetLawType(_Panel->GetBasicLawType());
            ShowLaw();
            return true;
        };
        for (ZOLDialogState* from :
             {states[Type::None], typed, states[Type::Advanced], states[Type::Implicit], advanced, alongCurve}) {
            from->AddDialogAgent(typeAgent);
            for (const auto& [type, to] : states) {
                // Asks the panel's type, not the law's, because the condition is tested before
                // `changeType` has run. The three types exclude each other, so at most one
                // transition from a state applies.
                const auto chosen = [this, type = type] { return StateType() == type; };
                // A type that needs only values leads to `typed`, never back to "stateValues",
                // which therefore serves only as a starting state.
                AddTransition(from, type == Type::None ? typed : to,
                              AndCondition(IsOutputSetCondition(typeAgent), chosen), {changeType});
            }
        }

        ZOLHUXUIFeatureAgent& lawAgent =
            AddPick({states[Type::Advanced], advanced}, "Law", &LawCommand::TakeLaw, advanced);
        lawAgent.SetOrderedCurveAcq();
        lawAgent.AddOrderedElementType(ZOLICkeLaw::ClassName());
        // Refuses the law itself and whatever depends on it, which would make the law depend on
        // itself.
        lawAgent.SetFilter([this, &lawAgent](ZOLDialogAgent*) {
            return Succeeded(ZOLMmrOrderingServices::CheckLink(_Law, lawAgent.GetValue()->Find<ZOLISpecObject>()));
        });
        // No target state is given, so the user can pick one point after another.
        AddPick({states[Type::Implicit], alongCurve}, "Point", &LawCommand::TakePoint).SetOrderedPointAcq();
        AddPick({states[Type::Implicit], alongCurve}, "Support", &LawCommand::TakeSupport, alongCurve)
            .SetOrderedCurveAcq();
    }

    // Reduces the panel's type to one of the three keys of the map of states: the types that need
    // only values all become `Type::None`.
    Type StateType() const
    {
        const Type type = _Panel->GetBasicLawType();
        return type == Type::Advanced || type == Type::Implicit ? type : Type::None;
    }

    /// A pick in any of those states leads to `to`, or stays in its state when `to` is null.
    ZOLHUXUIFeatureAgent& AddPick(std::initializer_list<ZOLDialogState*> from, const char* name,
                                  void (LawCommand::*take)(const ZOLISpecObject_var&), ZOLDialogState* to = nullptr)
    {
        const auto agent = MakeComponent<ZOLHUXUIFeatureAgent>(name);
        // The element is read before the agent is reset, and updated before `take` uses it:
        // `TakeSupport`, for one, needs its body.
        const auto picked = [this, agent, take] {
            const ZOLISpecObject_var element = agent->GetFeature();
            agent->InitializeAcquisition();
            element->Update();
            (this->*take)(element);
            ShowLaw();
            return true;
        };
        for (ZOLDialogState* state : from) {
            state->AddDialogAgent(agent);
            AddTransition(state, to ? to : state, IsOutputSetCondition(agent), {picked});
        }
        return *agent;
    }

    // Called after each change that the panel or the highlight must follow. It reads the type from
    // the law, so a new type must have been set by then.
    void ShowLaw()
    {
        // An error found by an update before the last change may no longer hold.
        if (const ZOLIUpdateError_var errors = _Law; errors && errors->IsInError())
            ZOLISpecObject_var(_Law)->Update();
        _Panel->RefreshPanel(_Law);
        _Panel->SetOKSensitivity(SensitiveIf(HasWhatItsTypeNeeds()));
        const bool closed = _Law->GetSupport() && ZOLGmoUtilitiesBody::IsAClosedWire(_Law->GetSupport());
        // `TakeSupport` adds the ends first, so they have the lowest numbers: 1 and 2 on an open
        // curve, only 1 on a closed one. The list must not let the user remove them.
        _Panel->SetListElemToNotRemove(closed ? ZOLRawCollint{1} : ZOLRawCollint{1, 2});
        // Left to draw the other types by itself, the panel shows an inversion without moving the view.
        if (_Law->GetLawType() != Type::Implicit)
            _Panel->RefreshPanel(nullptr);
        HighlightInputs();
    }

    /// A law drawn from a picked law or along a curve needs that law or that curve; the other types need only values.
    bool HasWhatItsTypeNeeds() const
    {
        switch (_Law->GetLawType()) {
        case Type::Advanced:
            return _Law->GetAdvancedLaw() != nullptr;
        case Type::Implicit:
            return _Law->GetSupport() != nullptr;
        default:
            return true;
        }
    }

    void HighlightInputs()
    {
        // There may be no highlighted set, and then there is nothing to light.
        if (!GetHSO())
            return;
        GetHSO()->Empty();
        for (const ZOLISpecObject_var& input : InputsInUse())
            ZOLHUXUIHighlight(input, false);
        GetHSO()->EndAddElements();
    }

    /// What the present type draws the law from, as the user picked it.
    ZOLListValZOLISpecObject_var InputsInUse() const
    {
        ZOLListValZOLISpecObject_var inputs;
        // The type needs no test here, because turning away from the advanced type sets this law
        // to null.
        if (const ZOLISpecObject_var law = _Law->GetAdvancedLaw()) {
            // A law made from a picked curve stands for that curve.
            const ZOLIMmiContextualManager_var contextual = law;
            // Only a contextual law was made by `TakeLaw` from a curve, so its inputs are lit in
            // its place; a law that the user picked is lit itself.
            const bool made = ZOLIHUXLaw_var(law) && contextual && contextual->IsContextual();
            inputs = made ? ZOLIInputDescription_var(law)->GetListOfInputs() : ZOLListValZOLISpecObject_var{law};
        } else if (_Law->GetLawType() == Type::Implicit && _Law->GetSupport()) {
            inputs.Append(_Law->GetSupport());
            inputs.AppendAll(Points());
        }
        return inputs;
    }

    /// What the user gave for a type goes, with what was made for it, when the user turns to another type.
    void DropDefinitionOf(Type type)
    {
        if (type == Type::Advanced)
            ReplaceAdvancedLaw(nullptr);
        else if (type == Type::Implicit)
            DropImplicitDefinition();
    }

    void DropImplicitDefinition()
    {
        // The first point is removed until none is left, and the list is read anew each time
        // because the numbers shift: with three points, number 1 is removed three times.
        while (!Points().IsEmpty())
            RemovePoint(1);
        _Law->SetSupport(nullptr);
    }

    void TakeLaw(const ZOLISpecObject_var& element)
    {
        // An element that is already a law is taken as it is. A curve is first wrapped in a new
        // law, which is inserted under this one as contextual.
        ReplaceAdvancedLaw(ZOLICkeLaw_var(element) ? element : InsertContextual(Factory()->CreateLaw(element)));
    }

    void ReplaceAdvancedLaw(const ZOLISpecObject_var& law)
    {
        // The former law is noted before it is replaced and cleaned up after, since until then it
        // is still in use by `_Law`.
        const ZOLISpecObject_var former = _Law->GetAdvancedLaw();
        _Law->SetAdvancedLaw(law);
        ZOLGmoUtilitiesServices::RemoveIfUnusedContextual(former);
    }

    /// A new support starts over, with a point at each of its ends.
    void TakeSupport(const ZOLISpecObject_var& curve)
    {
        // An element that has no body or is not a wire is ignored, and this is checked before the
        // former curve and points are dropped.
        if (!curve->GetBody() || !ZOLWire::IsWire(*curve->GetBody()))
            return;
        DropImplicitDefinition();
        _Law->SetSupport(curve);

        const ZOLWire wire(*curve->GetBody());
        const auto addEnd = [&](double abscissa, const ZOLICkeParm_var& value) {
            const ZOLBody_var end = ZOLShapes::Point(wire.EvalPoint(abscissa));
            _Law->AddPoint(InsertContextual(QuillonServices::GetCurrentHUXFactory()->CreateDatum(*end)),
                           ZOLStoredValueOf(value));
        };
        addEnd(0, _Law->GetStartParam());
        // On an open wire of length 50, the start value goes to the point at 0 and the end value
        // to the point at 50. On a closed wire both would fall on the same spot, so only the start
        // is added.
        if (!wire.IsClosed())
            addEnd(wire.GetLength(), _Law->GetEndParam());
    }

    void TakePoint(const ZOLISpecObject_var& point)
    {
        // Without a curve, or if the law already has the point, the pick changes nothing. A new
        // point begins with the start value.
        if (_Law->GetSupport() && !Points().Contains(point))
            _Law->AddPoint(point, ZOLStoredValueOf(_Law->GetStartParam()));
    }

    void RemovePoint(int number)
    {
        // Read before the removal, after which the number would mean another point or none.
        // Numbers count from 1.
        const ZOLISpecObject_var point = Points()[number];
        _Law->RemovePoint(number);
        ZOLGmoUtilitiesServices::RemoveIfUnusedContextual(point);
    }

    ZOLListValZOLISpecObject_var Points() const
    {
        ZOLListValZOLISpecObject_var points, values;
        // Fills both lists together; the values are not needed here.
        _Law->GetPointsAndValues(points, values);
        return points;
    }

    // Puts the input under `_Law` and marks it as contextual, which is what later lets
    // `RemoveIfUnusedContextual` clear it away. Returns the same input, so that a call can be
    // nested.
    ZOLISpecObject_var InsertContextual(const ZOLISpecObject_var& input) const
    {
        ZOLIHUXProceduralView_var(input)->InsertInProceduralView(nullptr, false, _Law);
        ZOLIMmiContextualManager_var(input)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
        return input;
    }

    // Null in a creation until `BuildGraph` has run; the other methods use it without a test.
    ZOLIHUXIntegratedLaw_var _Law;
    Panel* _Panel = nullptr;
};

class LawRunCommand : public ZOLExtension<ZOLIHUXRunCommand>
{
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                         ZOLCommandMode mode) override
    {
        return new LawCommand(info, name, behavior, mode);
    }

    ZOLCommand* Edit(const ZOLISpecObject_var& law, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode) override
    {
        return new LawCommand(law, name, behavior, mode);
    }
};
// Ties the run command to the type of the integrated law, so that the host finds it for both
// creation and edition.
const ZOLExtensionRow<LawRunCommand> lawRunCommandRow{strHUXIntegratedLaw};

// Starts the creation by feature type rather than making a `LawCommand` directly, so the sample
// goes the same way as the host.
const SampleCommand law{"Law", SampleCommand::Group::Frames, "Define a law and watch its curve",
                        [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(strHUXIntegratedLaw)); }};

} // namespace
