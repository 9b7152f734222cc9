// Places a flat profile on a plane, with the planar positioning frame in each of its three layouts.

#include "workbench/commands/FrameSample.h"
#include "workbench/commands/SampleCommand.h"

#include "frames/ZOLGuiPlanarPosFrame.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/ZOLIEdit.h"
#include "platform/editor/viewer/ZOLAuiBasicHandle.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

namespace {

// This one key names the feature type and both extension rows at the end, so the positioner and
// the edit handler attach to the features that the type creates.
constexpr const char* kPositionedProfile = "PositionedProfile";

ZOLBody_var BuildPositionedProfile(ZOLFeature& feature)
{
    return ZOLShapes::Assembly({&feature.RequireBody("Positioning")});
}

const ZOLFeatureType
    positionedProfileType({.name = kPositionedProfile, .stem = "Profile", .build = BuildPositionedProfile});

// Creates a positioned profile or edits an existing one, with the same panel and states. The
// chosen profile and plane live in _Transfo, which the command shares with the positioning frame.
// Picks write to it, and PositioningModified then reads it back to refresh the highlights, the OK
// button, the preview and the manipulators.
class PositionCommand : public FrameSample
{
    ZOL_INLINE_CLASS(PositionCommand, ZOLHUXUIStateCommand);
    ZOL_DECLARE_RESOURCE(PositionCommand, FrameSample);

    explicit PositionCommand(ZOLHUXPPFVisu layout) : FrameSample("Position"), _Layout(layout) {}
    // Reads back the integer that BindFeature stored at creation. The enumerator values of
    // ZOLHUXPPFVisu are therefore kept in features, and renumbering them would reopen a feature in
    // another layout.
    explicit PositionCommand(ZOLFeature& edited)
        : FrameSample("Position", &edited), _Layout(ZOLHUXPPFVisu{edited.GetIntegerProperty("Layout")})
    {}

    void BuildGraph() override
    {
        const bool anchorsFirst = _Layout == ZOLHUXPPFVisu::SecondOriginOnTop;
        _Positioning = new ZOLGuiPlanarPosFrame(this, anchorsFirst ? ZOLHUXPPFMode::Initial : ZOLHUXPPFMode::Target);
        BindFeature();
        // Runs after BindFeature, when the frame and _Transfo already refer to the same
        // positioning. An edited feature skips this step.
        if (anchorsFirst && !IsEditModeOn())
            _Positioning->EnablePositioning();
        // The panel comes before the states, because the transitions use the selectors and click
        // agents that BuildPanel puts into the two fields.
        BuildPanel();
        BuildStates();
        if (_Layout == ZOLHUXPPFVisu::SwapButtonsOnly)
            _Positioning->ShowPositioning();
        for (const ZOLNotificationClass change :
             {ZOLNotificationClass(ZOLGuiPPFNotifSelectPos::ClassName()),
              ZOLNotificationClass(ZOLCkeParamFrame::GetValueChangedNotification())})
            On(nullptr, change, [this] { PositioningModified(); });
        // Sets the first state of the OK button. When an edited feature already has its profile
        // and plane, this also shows the preview and the manipulators without waiting for a pick.
        PositioningModified();
    }

    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override
    {
        // The member is emptied before the cleanup, so a second Cancel finds null and goes
        // straight to the base class.
        if (ZOLGuiPlanarPosFrame* positioning = std::exchange(_Positioning, nullptr)) {
            positioning->ResetUsedComponents();
            positioning->RequestDelayedDestruction();
        }
        return FrameSample::Cancel(from, why);
    }

    // ZOLIHUXPositioningUser

    void PositioningStateAdded(ZOLDialogState* state) { PlugOwnFields(state); }

    // Replaces the section inside _SectionHolder, which itself stays in the panel. On the first
    // call, from BuildPanel, there is no earlier section to drop.
    void RebuildPositioningPanel()
    {
        if (_Section)
            _Section->RequestDelayedDestruction();
        _Positioning->BuildLayout(_SectionHolder, _Section, _Layout);
        // Accepting this agent triggers the jump from the ready state to the frame's first pick,
        // which BuildStates wires. During the first call that jump does not exist yet.
        if (_Layout == ZOLHUXPPFVisu::Full && _Positioning->IsPositioningDisplayed())
            _ParametersShown->Accept();
    }

    void PositioningElementReplaced(const ZOLISpecObject_var& previous)
    {
        // The frame still holds the element in the place that it is about to lose.
        if (_Positioning->CountElementSelections(previous) == 1)
            ZOLHUXUINoHighlight(previous);
    }

    void PositioningModified()
    {
        HighlightHeldIn(*GiveMyPanel(), GetHSO());
        // With a profile but no plane, for example, this is false: OK goes insensitive and the
        // method returns before the preview and the manipulators.
        const bool complete = _Transfo->GetProfile() && _Transfo->GetTargetPlane();
        GiveMyPanel()->SetOKSensitivity(SensitiveIf(complete));
        if (!complete)
            return;
        Preview();
        _Positioning->CreateManipulators();
        _Positioning->HighlightInputs();
    }

    void SubscribeToManipulator(ZOLAuiBasicHandle* handle, ZOLNotification* notification, int code)
    {
        // The code is captured by value because the callback runs long after this call has
        // returned. It updates the feature directly and does not go through PositioningModified,
        // so a drag does not create the manipulators anew.
        On(handle, notification, [this, code] {
            _Positioning->UpdateManipulators(code);
            // The profile follows a drag; an error is reported once, when the drag ends.
            _Feature->Update();
        });
    }

    void RefreshPositioning() { PositioningModified(); }

private:
    // Ties one panel field to the dialog: the selector shows the element, the agent reports a
    // click in it, and the two states ask for a first element or for a replacement.
    struct Field
    {
        ZOLHUXUISelector* selector = nullptr;
        ZOLDialogAgent_var clicked;
        ZOLDialogState* state = nullptr;
        /// The state in which the field takes another element while OK can still be pressed.
        ZOLDialogState* again = nullptr;
    };

    void BindFeature()
    {
        // The positioning flows in opposite directions here. An edited feature hands its own to
        // the frame, while for a new feature the frame supplies one, which is stored as the
        // "Positioning" input that the build function and Positioner read.
        if (_Feature) {
            _Transfo = ZOLFeature::Of(_Feature)->GetInput("Positioning");
            _Positioning->SetPositionTransfo(_Transfo);
            return;
        }
        _Positioning->GetPositionTransfo(_Transfo);
        const ZOLFeature_var feature = positionedProfileType.Create(ZOLIContainer::GetCurrent());
        feature->Set("Positioning", ZOLISpecObject_var(_Transfo));
        feature->SetProperty("Layout", static_cast<int>(_Layout));
        _Feature = feature;
    }

    void BuildPanel()
    {
        FieldsPanel* panel = CreatePanel();
        const auto addField = [&](Field& field, const std::string& name, const ZOLISpecObject_var& element) {
            field.selector = panel->AddField(name);
            field.selector->SetFeature(element);
            field.clicked = MakeComponent<ZOLDialogAgent>(name + "Clicked", kNotificationAgentBehavior);
            // Turns a click in the selector's list into an accepted agent, which state transitions
            // can test.
            field.clicked->AcceptOnNotify(field.selector->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification());
        };
        addField(_Profile, "Profile", _Transfo->GetProfile());
        addField(_Plane, "Plane", _Transfo->GetTargetPlane());

        _SectionHolder = panel->AddControl<ZOLDlgFrame>("Positioning", ZOLDlgFrame::kNoBorder);
        RebuildPositioningPanel();
    }

    void BuildStates()
    {
        // Creation starts by asking for the profile, while editing starts in Ready. Just one of
        // these two states is requested as the initial one in either mode.
        _Profile.state = IsEditModeOn() ? AddPanelState("Profile") : GetInitialPanelState("Profile");
        _Plane.state = AddPanelState("Plane");
        _Profile.again = AddPanelState("ProfileAgain");
        _Plane.again = AddPanelState("PlaneAgain");
        ZOLDialogState* ready = IsEditModeOn() ? GetInitialPanelState("Ready") : AddPanelState("Ready");
        // Needs the ready state to exist. The state it returns is where the frame's own picks
        // begin, and both the plane pick and the ready state may lead there.
        ZOLDialogState* firstPick = _Positioning->InitializeDialog(ready);

        const auto profile = MakeComponent<ZOLHUXUIFeatureAgent>("ProfileAgent");
        profile->SetOrderedCurveAcq();
        // A first profile leads on to the plane; a replaced one returns to ready, since the plane
        // is already there.
        AddPick(_Profile, profile, &ZOLIHUXPositionTransfo::SetProfile, _Plane.state, ready);
        const auto plane = MakeComponent<ZOLHUXUIFeatureAgent>("PlaneAgent");
        plane->SetOrderedPlaneAcq();
        ZOLDialogState* afterPlane = _Layout == ZOLHUXPPFVisu::SecondOriginOnTop ? firstPick : ready;
        // A first and a replaced plane lead to the same place: with SecondOriginOnTop the frame's
        // first pick, otherwise ready.
        AddPick(_Plane, plane, &ZOLIHUXPositionTransfo::SetTargetPlane, afterPlane, afterPlane);

        for (ZOLDialogState* state : {_Profile.state, _Plane.state, _Profile.again, _Plane.again, ready}) {
            PlugOwnFields(state);
            _Positioning->PlugPlanarPosIndication(state);
        }
        // The agent has to listen in ready before AddJump can use it there.
        ready->AddDialogAgent(_ParametersShown);
        AddJump(ready, _ParametersShown, firstPick);
    }

    /// A pick in the field's state leads to `next`, and in the state where it replaces an element, to `nextAgain`.
    void AddPick(Field& field, const ZOLHUXUIFeatureAgent_var& agent,
                 void (ZOLIHUXPositionTransfo::*set)(const ZOLISpecObject_var&), ZOLDialogState* next,
                 ZOLDialogState* nextAgain)
    {
        ZOLHUXUISelector* selector = field.selector;
        // One agent and one transition body serve both states; just the destination differs.
        for (const auto& [state, to] : {std::pair{field.state, next}, std::pair{field.again, nextAgain}}) {
            state->AddDialogAgent(agent);
            state->SetEnterAction({[selector] {
                selector->SetSelect();
                return true;
            }});
            state->SetLeaveAction({[selector] {
                selector->ClearSelect();
                return true;
            }});
            AddTransition(state, to, IsOutputSetCondition(agent), {[=, this] {
                              // The old element loses its highlight first, because after
                              // SetFeature the selector would return the new one.
                              ZOLHUXUINoHighlight(selector->GetFeature());
                              selector->SetFeature(agent->GetFeature());
                              std::invoke(set, *_Transfo, agent->GetFeature());
                              // Clears the agent's output. The agent is shared by two states, and
                              // an output left set would satisfy the condition again on the next
                              // entry.
                              agent->InitializeAcquisition();
                              PositioningModified();
                              return true;
                          }});
        }
    }

    /// A click in a field asks for its element, and offers OK too while OK can be pressed.
    void PlugOwnFields(ZOLDialogState* state)
    {
        const auto complete = [this] { return _Transfo->GetProfile() && _Transfo->GetTargetPlane(); };
        for (const Field* field : {&_Profile, &_Plane}) {
            state->AddDialogAgent(field->clicked);
            // Once both elements are set, this jump and the unconditional one below both apply, so
            // the guarded one is added first. With the plane still missing, a click on the profile
            // field goes to its plain state.
            AddJump(state, field->clicked, field->again, complete);
            AddJump(state, field->clicked, field->state);
        }
    }

    /// The agent must listen in `from`.
    void AddJump(ZOLDialogState* from, const ZOLDialogAgent_var& agent, ZOLDialogState* to, ZOLStateCondition when = {})
    {
        AddTransition(from, to, AndCondition(IsOutputSetCondition(agent), when), {[agent] {
                          agent->InitializeAcquisition();
                          return true;
                      }});
    }

    const ZOLHUXPPFVisu _Layout;
    ZOLGuiPlanarPosFrame* _Positioning = nullptr;
    ZOLIHUXPositionTransfo_var _Transfo;
    ZOLDlgFrame* _SectionHolder = nullptr;
    ZOLDlgFrame* _Section = nullptr;
    Field _Profile;
    Field _Plane;
    ZOLDialogAgent_var _ParametersShown = MakeComponent<ZOLDialogAgent>("ParametersShown", kNotificationAgentBehavior);
};

// Answers for the feature by forwarding to its "Positioning" input, so the initial and target axes
// come from the same object that the command edits.
class Positioner : public ZOLExtension<ZOLIHUXDefaultPositioner, ZOLFeature>
{
public:
    ZOLStatus GetInitialAxis(ZOLMathAxis& axis) const override { return Transfo()->GetInitialAxis(axis); }
    ZOLStatus GetTargetAxis(ZOLMathAxis& axis) const override { return Transfo()->GetTargetAxis(axis); }

private:
    ZOLIHUXDefaultPositioner_var Transfo() const { return Self().GetInput("Positioning"); }
};

class Edition : public ZOLExtension<ZOLIEdit, ZOLFeature>
{
public:
    // Uses the constructor that takes a feature, so BindFeature reuses the stored positioning and
    // creates no second feature.
    ZOLCommand* Activate(ZOLPathElement*) override { return new PositionCommand(Self()); }
};

const ZOLExtensionRow<Positioner> positionerRow{kPositionedProfile};
const ZOLExtensionRow<Edition> editionRow{kPositionedProfile};
ZOL_TIE_ROW(ZOLIHUXPositioningUser, PositionCommand);

const SampleCommand position{"Position", SampleCommand::Group::Frames, "Place a flat profile on a plane",
                             [] { new PositionCommand(ZOLHUXPPFVisu::Full); }};
const SampleCommand anchor{"Position at Point", SampleCommand::Group::Frames,
                           "Bring an anchor of a flat profile to a point of a plane",
                           [] { new PositionCommand(ZOLHUXPPFVisu::SecondOriginOnTop); }};
// In this layout BuildGraph shows the positioning section from the start.
const SampleCommand flip{"Position and Flip", SampleCommand::Group::Frames,
                         "Place a flat profile on a plane and invert its axes",
                         [] { new PositionCommand(ZOLHUXPPFVisu::SwapButtonsOnly); }};

} // namespace
