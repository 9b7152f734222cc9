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

constexpr const char* kPositionedProfile = "PositionedProfile";

ZOLBody_var BuildPositionedProfile(ZOLFeature& feature)
{
    return ZOLShapes::Assembly({&feature.RequireBody("Positioning")});
}

const ZOLFeatureType
    positionedProfileType({.name = kPositionedProfile, .stem = "Profile", .build = BuildPositionedProfile});

class PositionCommand : public FrameSample
{
    ZOL_INLINE_CLASS(PositionCommand, ZOLHUXUIStateCommand);
    ZOL_DECLARE_RESOURCE(PositionCommand, FrameSample);

    explicit PositionCommand(ZOLHUXPPFVisu layout) : FrameSample("Position"), _Layout(layout) {}
    explicit PositionCommand(ZOLFeature& edited)
        : FrameSample("Position", &edited), _Layout(ZOLHUXPPFVisu{edited.GetIntegerProperty("Layout")})
    {}

    void BuildGraph() override
    {
        const bool anchorsFirst = _Layout == ZOLHUXPPFVisu::SecondOriginOnTop;
        _Positioning = new ZOLGuiPlanarPosFrame(this, anchorsFirst ? ZOLHUXPPFMode::Initial : ZOLHUXPPFMode::Target);
        BindFeature();
        if (anchorsFirst && !IsEditModeOn())
            _Positioning->EnablePositioning();
        BuildPanel();
        BuildStates();
        if (_Layout == ZOLHUXPPFVisu::SwapButtonsOnly)
            _Positioning->ShowPositioning();
        for (const ZOLNotificationClass change :
             {ZOLNotificationClass(ZOLGuiPPFNotifSelectPos::ClassName()),
              ZOLNotificationClass(ZOLCkeParamFrame::GetValueChangedNotification())})
            On(nullptr, change, [this] { PositioningModified(); });
        PositioningModified();
    }

    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override
    {
        if (ZOLGuiPlanarPosFrame* positioning = std::exchange(_Positioning, nullptr)) {
            positioning->ResetUsedComponents();
            positioning->RequestDelayedDestruction();
        }
        return FrameSample::Cancel(from, why);
    }

    // ZOLIHUXPositioningUser

    void PositioningStateAdded(ZOLDialogState* state) { PlugOwnFields(state); }

    void RebuildPositioningPanel()
    {
        if (_Section)
            _Section->RequestDelayedDestruction();
        _Positioning->BuildLayout(_SectionHolder, _Section, _Layout);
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
        On(handle, notification, [this, code] {
            _Positioning->UpdateManipulators(code);
            // The profile follows a drag; an error is reported once, when the drag ends.
            _Feature->Update();
        });
    }

    void RefreshPositioning() { PositioningModified(); }

private:
    struct Field
    {
        ZOLHUXUISelector* selector = nullptr;
        ZOLDialogAgent_var clicked;
        ZOLDialogState* state = nullptr;
    };

    void BindFeature()
    {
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
            field.clicked->AcceptOnNotify(field.selector->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification());
        };
        addField(_Profile, "Profile", _Transfo->GetProfile());
        addField(_Plane, "Plane", _Transfo->GetTargetPlane());

        _SectionHolder = panel->AddControl<ZOLDlgFrame>("Positioning", ZOLDlgFrame::kNoBorder);
        RebuildPositioningPanel();
    }

    void BuildStates()
    {
        _Profile.state = IsEditModeOn() ? AddPanelState("Profile") : GetInitialPanelState("Profile");
        _Plane.state = AddPanelState("Plane");
        ZOLDialogState* ready = IsEditModeOn() ? GetInitialPanelState("Ready") : AddPanelState("Ready");
        ZOLDialogState* firstPick = _Positioning->InitializeDialog(ready);

        const auto profile = MakeComponent<ZOLHUXUIFeatureAgent>("ProfileAgent");
        profile->SetOrderedCurveAcq();
        AddPick(_Profile, profile, &ZOLIHUXPositionTransfo::SetProfile, _Plane.state);
        const auto plane = MakeComponent<ZOLHUXUIFeatureAgent>("PlaneAgent");
        plane->SetOrderedPlaneAcq();
        AddPick(_Plane, plane, &ZOLIHUXPositionTransfo::SetTargetPlane,
                _Layout == ZOLHUXPPFVisu::SecondOriginOnTop ? firstPick : ready);

        for (ZOLDialogState* state : {_Profile.state, _Plane.state, ready}) {
            PlugOwnFields(state);
            _Positioning->PlugPlanarPosIndication(state);
        }
        AddJump(ready, _ParametersShown, firstPick);
    }

    void AddPick(Field& field, const ZOLHUXUIFeatureAgent_var& agent,
                 void (ZOLIHUXPositionTransfo::*set)(const ZOLISpecObject_var&), ZOLDialogState* next)
    {
        ZOLHUXUISelector* selector = field.selector;
        field.state->AddDialogAgent(agent);
        field.state->SetEnterAction({[selector] {
            selector->SetSelect();
            return true;
        }});
        field.state->SetLeaveAction({[selector] {
            selector->ClearSelect();
            return true;
        }});
        AddTransition(field.state, next, IsOutputSetCondition(agent), {[=, this] {
                          ZOLHUXUINoHighlight(selector->GetFeature());
                          selector->SetFeature(agent->GetFeature());
                          std::invoke(set, *_Transfo, agent->GetFeature());
                          agent->InitializeAcquisition();
                          PositioningModified();
                          return true;
                      }});
    }

    void PlugOwnFields(ZOLDialogState* state)
    {
        for (const Field* field : {&_Profile, &_Plane})
            AddJump(state, field->clicked, field->state);
    }

    void AddJump(ZOLDialogState* from, const ZOLDialogAgent_var& agent, ZOLDialogState* to)
    {
        from->AddDialogAgent(agent);
        AddTransition(from, to, IsOutputSetCondition(agent), {[agent] {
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
const SampleCommand flip{"Position and Flip", SampleCommand::Group::Frames,
                         "Place a flat profile on a plane and invert its axes",
                         [] { new PositionCommand(ZOLHUXPPFVisu::SwapButtonsOnly); }};

} // namespace
