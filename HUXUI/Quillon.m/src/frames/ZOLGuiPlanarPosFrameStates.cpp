// The agents, states and transitions that the frame adds to its command's graph.

#include "frames/ZOLGuiPlanarPosFrame.h"

#include "command/ZOLHUXUIStateCommand.h"

#include "platform/shapedesign/positioning/ZOLHUXUIFrameDirection.h"
#include "platform/shapedesign/positioning/ZOLHUXUINewSelectionTests.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

#include <functional>
#include <utility>

namespace {

using Frame = ZOLGuiPlanarPosFrame;

// Turns a panel notification into a dialog agent, so that a click in the panel can drive a
// transition in the same way as a pick in the viewer.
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

// The condition holds its own copy of the agent handle and runs the test when the graph evaluates
// it, so it sees the selection of that moment and not the one at build time.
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
    // Callers capture a raw `this` inside `action`, so the weak reference has to be tested before
    // the action runs. The result is true whether or not the frame still exists.
    return {[frame = ZOLSysWeakRef<>(this), action = std::move(action)] {
        if (frame)
            action();
        return true;
    }};
}

ZOLDiaAction ZOLGuiPlanarPosFrame::Act(SystemAction action, int system)
{
    return Act([=, this] { (this->*action)(system); });
}

// The transition fires once the agent has an output. Each action passed here therefore calls
// InitializeAcquisition on that same agent; a new action must do so too, or the old click could
// still count in the state that follows.
void ZOLGuiPlanarPosFrame::AddIndicatedTransition(ZOLDialogState* from, ZOLDialogState* to,
                                                  const ZOLDialogAgent_var& agent, ZOLDiaAction action)
{
    _Command->AddTransition(from, to, ZOLStateCommand::IsOutputSetCondition(agent), std::move(action));
}

// Returns the state the dialog starts in, or null without a command. The order matters: the exit
// state is stored and the agents are made first, because AddState plugs the agents, and all four
// states exist before the pick and field transitions, which take their pointers.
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
        // The transition leads back to the same state, so another origin can be picked right after
        // one is removed.
        AddIndicatedTransition(state, state, _RemovalIndication, Act(&Frame::ClearSelection, system));
    }
    if (IsKnownMode())
        AddPickTransitions();
    // Mode Initial begins at the second origin, from which a pick can go on to the main one. The
    // other modes begin at the main origin.
    return _Mode == ZOLHUXPPFMode::Initial ? _SecondOriginState : _MainOriginState;
}

void ZOLGuiPlanarPosFrame::CreateAgents()
{
    // One origin agent and one direction agent serve both axis systems. The agent does not know
    // whose input it fills; the transition's action carries the system index.
    _OriginAgent = NewAcquisition("SelOrigin");
    _OriginAgent->SetOrderedPointAcq();
    _DirectionAgent = NewAcquisition("SelMainAxis");
    _DirectionAgent->SetOrderedLineAcq();
    _DirectionAgent->AddOrderedPlaneAcq();

    _Systems[_Main].originIndication = NewIndication("IndMainOrigin", _OriginClicked[kMainField].Get());
    _Systems[_Main].directionIndication = NewIndication("IndMainAxis", _DirectionClicked[kMainField].Get());
    _Systems[_Main].componentsIndication = NewIndication("IndMainAxisCoord", _ComponentsGiven[kMainField].Get());
    _Systems[_Second].originIndication = NewIndication("IndSdOrigin", _OriginClicked[kSecondField].Get());
    _Systems[_Second].directionIndication = NewIndication("IndSdAxis", _DirectionClicked[kSecondField].Get());
    _Systems[_Second].componentsIndication = NewIndication("IndSdAxisCoord", _ComponentsGiven[kSecondField].Get());
    _ExitIndication = NewIndication("IndExit", _Hidden.Get());
    _RemovalIndication = NewIndication("IndOriginOnSupport", ZOLHUXUISelectorRemoveNotification::ClassName());
}

// `_User` receives the state before it has any agent or action. The enter and leave actions are
// set as a pair, so that the panel field is lit just as long as the state waits for its input.
ZOLDialogState* ZOLGuiPlanarPosFrame::AddState(const char* name, Input input, int system)
{
    ZOLDialogState* state = _Command->AddPanelState(name);
    if (_User)
        _User->PositioningStateAdded(state);
    state->AddDialogAgent(input == Input::Origin ? _OriginAgent : _DirectionAgent);
    state->SetEnterAction(Act([=, this] { HighlightPanelInput(input, system); }));
    state->SetLeaveAction(Act([=, this] { DehighlightPanelInput(input, system); }));
    return state;
}

// In mode Target the picks run main origin, main direction, second origin, second direction, exit.
// In the other modes they run second origin, main origin, main direction, exit, and the second
// direction state gets no transitions here.
void ZOLGuiPlanarPosFrame::AddPickTransitions()
{
    using namespace ZOLHUXUINewSelectionTests;
    ZOLStateCommand& graph = *GetGraph();
    const ZOLStateCondition point = Picked(VertexSelectionne, _OriginAgent);
    const ZOLStateCondition direction =
        OrCondition(Picked(LineSelectionneeSuivi, _DirectionAgent), Picked(PlanSelectionne, _DirectionAgent));
    const ZOLDiaAction takeSecondPoint = Act(&Frame::SelectPoint, _Second);
    const ZOLDiaAction takeMainDirection = Act(&Frame::SelectDirection, _Main);

    graph.AddTransition(_MainOriginState, _MainDirectionState, point, Act(&Frame::SelectPoint, _Main));
    if (_Mode == ZOLHUXPPFMode::Target) {
        graph.AddTransition(_MainDirectionState, _SecondOriginState, direction, takeMainDirection);
        graph.AddTransition(_SecondOriginState, _SecondDirectionState, point, takeSecondPoint);
        graph.AddTransition(_SecondDirectionState, _ExitState, direction, Act(&Frame::SelectDirection, _Second));
        PlugPlanarPosIndication(_SecondDirectionState);
    } else {
        // Evaluated at each test, because `_Displayed` may change after the graph is built. When
        // it holds, a second origin leads on to the main origin; when it does not, the same pick
        // ends at the exit state. A destroyed frame counts as not shown.
        const ZOLStateCondition shown = [frame = ZOLSysWeakRef(this)] { return frame && frame->_Displayed; };
        const ZOLStateCondition goOn = graph.AndCondition(Picked(VertexSelectionneSuivi, _OriginAgent), shown);
        const ZOLStateCondition finish = graph.AndCondition(point, graph.NotCondition(shown));
        graph.AddTransition(_SecondOriginState, _MainOriginState, goOn, takeSecondPoint);
        graph.AddTransition(_SecondOriginState, _ExitState, finish, takeSecondPoint);
        graph.AddTransition(_MainDirectionState, _ExitState, direction, takeMainDirection);
    }
    for (ZOLDialogState* state : {_MainOriginState, _MainDirectionState, _SecondOriginState})
        PlugPlanarPosIndication(state);
}

// Adds the transitions that let the user jump from `state` to another input by clicking its field,
// outside the pick order. It needs the agents and the four states to exist, and does nothing for a
// null state, without a command or in an unknown mode.
void ZOLGuiPlanarPosFrame::PlugPlanarPosIndication(ZOLDialogState* state)
{
    if (!state || !_Command || !IsKnownMode())
        return;
    const AxisSystem& main = _Systems[_Main];
    const AxisSystem& second = _Systems[_Second];
    for (const ZOLDialogAgent_var& agent : {main.originIndication, second.originIndication, main.directionIndication,
                                            second.directionIndication, _ExitIndication})
        state->AddDialogAgent(agent);

    const bool editsBoth = _Mode == ZOLHUXPPFMode::Target;
    AddIndicatedTransition(state, _MainOriginState, main.originIndication, Act(&Frame::IndicatePoint, _Main));
    AddIndicatedTransition(state, _SecondOriginState, second.originIndication, Act(&Frame::IndicatePoint, _Second));
    // In mode Target, components for the main direction lead on to the second origin. In the other
    // modes this direction is the last input, so they lead to the exit.
    PlugDirectionField(state, _Main, _MainDirectionState, editsBoth ? _SecondOriginState : _ExitState);
    if (editsBoth)
        PlugDirectionField(state, _Second, _SecondDirectionState, _ExitState);

    // In mode Initial the second origin's field stays in sight when the parameters are hidden.
    const bool fieldIsHidden = state == _MainOriginState || state == _MainDirectionState ||
                               state == _SecondDirectionState || (state == _SecondOriginState && editsBoth);
    AddIndicatedTransition(state, fieldIsHidden ? _ExitState : state, _ExitIndication, Act([this] { IndicateExit(); }));
}

/// A click in the field leads to the direction's `own` state. Components complete that state, which leads on to `next`;
/// they leave any other state as it is.
void ZOLGuiPlanarPosFrame::PlugDirectionField(ZOLDialogState* state, int system, ZOLDialogState* own,
                                              ZOLDialogState* next)
{
    AddIndicatedTransition(state, own, _Systems[system].directionIndication,
                           Act(&Frame::IndicateDirectionLeft, system));

    const ZOLDialogAgent_var& components = _Systems[system].componentsIndication;
    // Only the direction's own state also gets the enter action that can skip it. For example,
    // main components given while the second origin is awaited are stored, and the dialog keeps
    // waiting for that origin.
    if (state == own)
        AddDirectionAgent(system, components, state);
    else
        state->AddDialogAgent(components);
    AddIndicatedTransition(state, state == own ? next : state, components, Act(&Frame::IndicateDirectionRight, system));
}

void ZOLGuiPlanarPosFrame::AddDirectionAgent(int system, const ZOLDialogAgent_var& agent, ZOLDialogState* state)
{
    // The existing enter action, which highlights the field, is chained in front. Setting the new
    // action alone would drop the highlight.
    state->SetEnterAction(AndAction(state->GetEnterAction(), Act(&Frame::PassOnIfGivenByComponents, system)));
    state->AddDialogAgent(agent);
}

/// There is nothing to pick for a direction that has components, unless the user came here by clicking its field.
void ZOLGuiPlanarPosFrame::PassOnIfGivenByComponents(int index)
{
    const AxisSystem& system = _Systems[index];
    ZOLHUXUIFrameDirection* field = system.GetDirectionFrame();
    // The frame selection flag works once: it is cleared here, so a later entry without a click
    // can pass on again. Accepting the components agent then fires the same transition as if the
    // user had just entered the components.
    if (field && field->GetFrameSelection())
        field->SetFrameSelection(false);
    else if (system.direction && system.direction->GetDirectionType() == ZOLHUXDirectionType::ByCoordinates)
        system.componentsIndication->Accept();
}

void ZOLGuiPlanarPosFrame::IndicatePoint(int system)
{
    _Systems[system].originIndication->InitializeAcquisition();
}

// A click in the field drops the current direction element first, so the state it leads to starts
// from an empty input.
void ZOLGuiPlanarPosFrame::IndicateDirectionLeft(int system)
{
    SetElement(nullptr, system, Input::Direction);
    _Systems[system].directionIndication->InitializeAcquisition();
}

// Resets the click agent as well as the components agent, so a click still pending on the same
// field does not act after the components are taken.
void ZOLGuiPlanarPosFrame::IndicateDirectionRight(int system)
{
    ArrangeLayout();
    _Systems[system].directionIndication->InitializeAcquisition();
    _Systems[system].componentsIndication->InitializeAcquisition();
    StoreDirection(system);
    ManageManipFreezeMode();
    ReportModification();
}

void ZOLGuiPlanarPosFrame::IndicateExit()
{
    _ExitIndication->InitializeAcquisition();
}

void ZOLGuiPlanarPosFrame::SelectPoint(int system)
{
    // The feature is read before the agent is reset, since the reset ends the acquisition that
    // holds it. SelectDirection keeps the same order.
    SetElement(_OriginAgent->GetFeature(), system, Input::Origin);
    _OriginAgent->InitializeAcquisition();
}

void ZOLGuiPlanarPosFrame::SelectDirection(int system)
{
    SetElement(_DirectionAgent->GetFeature(), system, Input::Direction);
    _DirectionAgent->InitializeAcquisition();
}

void ZOLGuiPlanarPosFrame::ClearSelection(int system)
{
    SetElement(nullptr, system, Input::Origin);
    _RemovalIndication->InitializeAcquisition();
}

// Relies on the leave action of the old state running before the enter action of the new one. In
// the reverse order, DehighlightPanelInput would wipe the `_WaitingInput` just recorded here.
void ZOLGuiPlanarPosFrame::HighlightPanelInput(Input input, int system)
{
    _WaitingInput = {input, system};
    _Systems[system].WithField(input, [](auto& field) { field.SetSelect(); });
}

void ZOLGuiPlanarPosFrame::DehighlightPanelInput(Input input, int system)
{
    _WaitingInput.reset();
    _Systems[system].WithField(input, [](auto& field) { field.ClearSelect(); });
}

// Single path for changing or clearing an origin or a direction element; a null element clears. It
// keeps the frame's own record, the panel control and `_Transfo` in step, then refreshes the
// layout and the handles and reports the change.
void ZOLGuiPlanarPosFrame::SetElement(const ZOLISpecObject_var& element, int index, Input input)
{
    AxisSystem& system = _Systems[index];
    const ZOLISpecObject_var previous = input == Input::Origin ? system.origin : system.GetDirectionElement();
    // Picking the element already in place stops here, so `_User` is not told of a replacement and
    // no modification is reported.
    if (previous == element)
        return;
    if (previous && _User)
        _User->PositioningElementReplaced(previous);

    if (input == Input::Origin) {
        system.origin = element;
        if (system.controls.origin)
            system.controls.origin->SetFeature(element);
        if (_Transfo)
            _Transfo->SetOriginElement(element, NumberOf(index));
    } else if (system.direction) {
        system.direction->SetDirectionElement(element);
        // The direction is asked for a second interface through the handle conversion. If it does
        // not offer that interface the handle is empty and this step is skipped.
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
    Send(_OriginClicked[field == 0 ? kMainField : kSecondField]);
}

// Direction fields are numbered from 1, so field 2 sends entry 1 of the array. Other numbers are
// ignored, whereas ModifyPanelOrigin takes 0 for the main field and any other number for the
// second.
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

// Counts uses over both systems and both kinds of input: an element that is the main origin and
// also the second direction gives 2.
int ZOLGuiPlanarPosFrame::CountElementSelections(const ZOLISpecObject_var& element) const
{
    // Without this test a null element would match every empty input and be counted as selected.
    if (!element)
        return 0;
    int count = 0;
    for (const AxisSystem& system : _Systems)
        count += (system.origin == element) + (system.GetDirectionElement() == element);
    return count;
}
