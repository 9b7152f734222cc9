// The agents, states and transitions that the frame adds to its command's graph.

#include "frames/ZOLGuiPlanarPosFrame.h"

#include "command/ZOLHUXUIStateCommand.h"

#include "platform/shapedesign/positioning/ZOLHUXUIFrameDirection.h"
#include "platform/shapedesign/positioning/ZOLHUXUINewSelectionTests.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

namespace {

ZOLDialogAgent_var NewIndication(const char* name, ZOLNotificationClass notification)
{
    auto agent = MakeComponent<ZOLDialogAgent>(name, kNotificationAgentBehavior);
    agent->AcceptOnNotify(nullptr, notification);
    return agent;
}

ZOLHUXUIFeatureAgent_var NewAcquisition(const char* name)
{
    auto agent = MakeComponent<ZOLHUXUIFeatureAgent>(name);
    agent->SetImplicitSelectionMode(ZOLHUXUIFeatureAgent::ZOLImplicitSelection::On);
    return agent;
}

ZOLStateCondition Picked(bool (*test)(ZOLFeatureAgent&), const ZOLHUXUIFeatureAgent_var& agent)
{
    return [test, agent] { return test(*agent); };
}

} // namespace

ZOLStateCommand* ZOLGuiPlanarPosFrame::GetGraph() const
{
    return _Command.operator->();
}

ZOLDiaAction ZOLGuiPlanarPosFrame::AndAction(ZOLDiaAction first, ZOLDiaAction second) const
{
    return ZOLStateCommand::AndAction(std::move(first), std::move(second));
}

ZOLStateCondition ZOLGuiPlanarPosFrame::OrCondition(ZOLStateCondition first, ZOLStateCondition second) const
{
    return ZOLStateCommand::OrCondition(std::move(first), std::move(second));
}

/// The graph belongs to the command, which may end the frame before it ends itself.
ZOLDiaAction ZOLGuiPlanarPosFrame::Act(std::function<void()> action)
{
    return {[frame = ZOLSysWeakRef<>(this), action = std::move(action)] {
        if (frame)
            action();
        return true;
    }};
}

ZOLDialogState* ZOLGuiPlanarPosFrame::InitializeDialog(ZOLDialogState* exit)
{
    if (!_Command)
        return nullptr;
    _ExitState = exit;
    CreateAgents();
    _MainOriginState = AddState("statePPFO1", Input::Origin, _Main);
    _SecondOriginState = AddState("statePPFO2", Input::Origin, _Second);
    _MainDirectionState = AddState("statePPFFA1", Input::Direction, _Main);
    _SecondDirectionState = AddState("statePPFFA2", Input::Direction, _Second);

    for (const auto& [state, system] : {std::pair(_SecondOriginState, _Second), {_MainOriginState, _Main}}) {
        state->AddDialogAgent(_RemovalIndication);
        _Command->AddTransition(state, state, _Command->IsOutputSetCondition(_RemovalIndication), Act([this, system] {
                                    SetElement(nullptr, system, Input::Origin);
                                    _RemovalIndication->InitializeAcquisition();
                                }));
    }
    if (IsKnownMode())
        AddPickTransitions();
    return _Mode == ZOLHUXPPFMode::Initial ? _SecondOriginState : _MainOriginState;
}

void ZOLGuiPlanarPosFrame::CreateAgents()
{
    _OriginAgent = NewAcquisition("SelOrigin");
    _OriginAgent->SetOrderedPointAcq();
    _DirectionAgent = NewAcquisition("SelMainAxis");
    _DirectionAgent->SetOrderedLineAcq();
    _DirectionAgent->AddOrderedPlaneAcq();

    _Systems[_Main].originIndication = NewIndication("IndMainOrigin", _OriginClicked[0].Get());
    _Systems[_Main].directionIndication = NewIndication("IndMainAxis", _DirectionClicked[0].Get());
    _Systems[_Main].componentsIndication = NewIndication("IndMainAxisCoord", _ComponentsGiven[0].Get());
    _Systems[_Second].originIndication = NewIndication("IndSdOrigin", _OriginClicked[1].Get());
    _Systems[_Second].directionIndication = NewIndication("IndSdAxis", _DirectionClicked[1].Get());
    _Systems[_Second].componentsIndication = NewIndication("IndSdAxisCoord", _ComponentsGiven[1].Get());
    _ExitIndication = NewIndication("IndExit", _Hidden.Get());
    _RemovalIndication = NewIndication("IndOriginOnSupport", ZOLHUXUISelectorRemoveNotification::ClassName());
}

ZOLDialogState* ZOLGuiPlanarPosFrame::AddState(const char* name, Input input, int system)
{
    ZOLDialogState* state = _Command->AddPanelState(name);
    if (_User)
        _User->PositioningStateAdded(state);
    state->AddDialogAgent(input == Input::Origin ? _OriginAgent : _DirectionAgent);
    state->SetEnterAction(Act([=, this] { HighlightPanelInput(input, system, true); }));
    state->SetLeaveAction(Act([=, this] { HighlightPanelInput(input, system, false); }));
    return state;
}

void ZOLGuiPlanarPosFrame::AddPickTransitions()
{
    using namespace ZOLHUXUINewSelectionTests;
    const ZOLStateCondition point = Picked(VertexSelectionne, _OriginAgent);
    const ZOLStateCondition direction =
        OrCondition(Picked(LineSelectionneeSuivi, _DirectionAgent), Picked(PlanSelectionne, _DirectionAgent));
    const auto add = [this](ZOLDialogState* from, ZOLDialogState* to, ZOLStateCondition picked, Input input,
                            int system) {
        _Command->AddTransition(from, to, std::move(picked), Act([=, this] {
                                    const auto& agent = input == Input::Origin ? _OriginAgent : _DirectionAgent;
                                    SetElement(agent->GetFeature(), system, input);
                                    agent->InitializeAcquisition();
                                }));
    };

    add(_MainOriginState, _MainDirectionState, point, Input::Origin, _Main);
    if (_Mode == ZOLHUXPPFMode::Target) {
        add(_MainDirectionState, _SecondOriginState, direction, Input::Direction, _Main);
        add(_SecondOriginState, _SecondDirectionState, point, Input::Origin, _Second);
        add(_SecondDirectionState, _ExitState, direction, Input::Direction, _Second);
        PlugPlanarPosIndication(_SecondDirectionState);
    } else {
        const ZOLStateCondition shown = [frame = ZOLSysWeakRef(this)] { return frame && frame->_Displayed; };
        const ZOLStateCondition hidden = _Command->NotCondition(shown);
        add(_SecondOriginState, _MainOriginState,
            _Command->AndCondition(Picked(VertexSelectionneSuivi, _OriginAgent), shown), Input::Origin, _Second);
        add(_SecondOriginState, _ExitState, _Command->AndCondition(point, hidden), Input::Origin, _Second);
        add(_MainDirectionState, _ExitState, direction, Input::Direction, _Main);
    }
    for (ZOLDialogState* state : {_MainOriginState, _MainDirectionState, _SecondOriginState})
        PlugPlanarPosIndication(state);
}

void ZOLGuiPlanarPosFrame::PlugPlanarPosIndication(ZOLDialogState* state)
{
    if (!state || !_Command || !IsKnownMode())
        return;
    const AxisSystem& main = _Systems[_Main];
    const AxisSystem& second = _Systems[_Second];
    for (const ZOLDialogAgent_var& agent : {main.originIndication, second.originIndication, main.directionIndication,
                                            second.directionIndication, _ExitIndication})
        state->AddDialogAgent(agent);

    const auto jump = [&](const ZOLDialogAgent_var& agent, ZOLDialogState* to, std::function<void()> before = {}) {
        _Command->AddTransition(state, to, _Command->IsOutputSetCondition(agent), Act([=] {
                                    if (before)
                                        before();
                                    agent->InitializeAcquisition();
                                }));
    };
    const bool editsBoth = _Mode == ZOLHUXPPFMode::Target;
    jump(main.originIndication, _MainOriginState);
    jump(second.originIndication, _SecondOriginState);
    jump(main.directionIndication, _MainDirectionState, [this] { SetElement(nullptr, _Main, Input::Direction); });
    if (editsBoth)
        jump(second.directionIndication, _SecondDirectionState,
             [this] { SetElement(nullptr, _Second, Input::Direction); });

    PlugComponentsIndication(state, _Main, _MainDirectionState, editsBoth ? _SecondOriginState : _ExitState);
    if (editsBoth)
        PlugComponentsIndication(state, _Second, _SecondDirectionState, _ExitState);

    // In mode Initial the second origin's field stays in sight when the parameters are hidden.
    const bool fieldIsHidden = state == _MainOriginState || state == _MainDirectionState ||
                               state == _SecondDirectionState || (state == _SecondOriginState && editsBoth);
    jump(_ExitIndication, fieldIsHidden ? _ExitState : state);
}

/// Components complete the direction's `own` state, which leads on to `next`; any other state stays as it is.
void ZOLGuiPlanarPosFrame::PlugComponentsIndication(ZOLDialogState* state, int system, ZOLDialogState* own,
                                                    ZOLDialogState* next)
{
    if (state == own)
        state->SetEnterAction(
            AndAction(state->GetEnterAction(), Act([=, this] { PassOnIfGivenByComponents(system); })));
    const ZOLDialogAgent_var& agent = _Systems[system].componentsIndication;
    state->AddDialogAgent(agent);
    _Command->AddTransition(state, state == own ? next : state, _Command->IsOutputSetCondition(agent),
                            Act([=, this] { IndicateDirectionRight(system); }));
}

/// There is nothing to pick for a direction that has components, unless the user came here by clicking its field.
void ZOLGuiPlanarPosFrame::PassOnIfGivenByComponents(int index)
{
    const AxisSystem& system = _Systems[index];
    ZOLHUXUIFrameDirection* field = system.GetDirectionFrame();
    if (field && field->GetFrameSelection())
        field->SetFrameSelection(false);
    else if (system.direction && system.direction->GetDirectionType() == ZOLHUXDirectionType::ByCoordinates)
        system.componentsIndication->Accept();
}

void ZOLGuiPlanarPosFrame::IndicateDirectionRight(int system)
{
    ArrangeLayout();
    _Systems[system].directionIndication->InitializeAcquisition();
    _Systems[system].componentsIndication->InitializeAcquisition();
    StoreDirection(system);
    ManageManipFreezeMode();
    ReportModification();
}

void ZOLGuiPlanarPosFrame::HighlightPanelInput(Input input, int system, bool on)
{
    _WaitingInput = on ? std::optional(std::pair(input, system)) : std::nullopt;
    const auto mark = [on](auto* field) {
        if (field)
            on ? field->SetSelect() : field->ClearSelect();
    };
    if (input == Input::Origin)
        mark(_Systems[system].controls.origin.Get());
    else
        mark(_Systems[system].GetDirectionFrame());
}

void ZOLGuiPlanarPosFrame::SetElement(const ZOLISpecObject_var& element, int index, Input input)
{
    AxisSystem& system = _Systems[index];
    const ZOLISpecObject_var previous = input == Input::Origin ? system.origin : system.GetDirectionElement();
    if (previous == element)
        return;
    if (previous && _User)
        _User->PositioningElementReplaced(previous);

    if (input == Input::Origin) {
        system.origin = element;
        if (system.controls.origin)
            system.controls.origin->SetFeature(element);
        if (_Transfo)
            _Transfo->SetOriginElement(element, index + 1);
    } else if (system.direction) {
        system.direction->SetDirectionElement(element);
        if (const ZOLIHUXFrameDirection_var field = system.direction)
            field->SetDirectionFrameElement(element);
        StoreDirection(index);
    }
    ArrangeLayout();
    ManageManipFreezeMode();
    ReportModification();
}

void ZOLGuiPlanarPosFrame::ModifyPanelOrigin(int field)
{
    Send(_OriginClicked[field == 0 ? 0 : 1]);
}

void ZOLGuiPlanarPosFrame::LeftDirectionSelect(int field)
{
    if (field == 1 || field == 2)
        Send(_DirectionClicked[field - 1]);
}

void ZOLGuiPlanarPosFrame::RightDirectionSelect(int field)
{
    if (field == 1 || field == 2)
        Send(_ComponentsGiven[field - 1]);
}

void ZOLGuiPlanarPosFrame::HighlightInputs()
{
    if (!_Command)
        return;
    for (const AxisSystem& system : _Systems)
        for (const ZOLISpecObject_var& element : {system.origin, system.GetDirectionElement()})
            if (element)
                _Command->ZOLHUXUIHighlight(element);
}

int ZOLGuiPlanarPosFrame::CountElementSelections(const ZOLISpecObject_var& element) const
{
    if (!element)
        return 0;
    int count = 0;
    for (const AxisSystem& system : _Systems)
        count += (system.origin == element) + (system.GetDirectionElement() == element);
    return count;
}
