#include "ImmersiveCommand.h"
#include "FieldsPanel.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/immersive/ZOLVidControls.h"
#include "platform/immersive/ZOLVidFraDialog.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

namespace {

/// Fields are numbered from 1; no widget has more.
constexpr int kMostFields = 16;

class ActionHandler : public ZOLSYPEventHandler
{
public:
    ActionHandler(ZOLCommand& command, std::function<void()> action) : _Command(&command), _Action(std::move(action)) {}

    void Invoke(ZOLBaseUnknown*, ZOLSYPEventArgs*) override
    {
        if (_Command)
            _Action();
    }

private:
    ZOLSysWeakRef<ZOLCommand> _Command;
    std::function<void()> _Action;
};

} // namespace

ImmersiveCommand::ImmersiveCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                   ZOLCommandMode mode)
    : ZOLHUXUIStateCommand(info, name, behavior, mode)
{}

ImmersiveCommand::ImmersiveCommand(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                   ZOLCommandMode mode)
    : ZOLHUXUIStateCommand(name, behavior, mode), _Feature(feature)
{}

ZOLDlgDialog* ImmersiveCommand::GiveMyPanel()
{
    return _Dialog.Get();
}

void ImmersiveCommand::BuildGraph()
{
    _Agent = MakeComponent<ZOLHUXUIFeatureAgent>("Input", nullptr, ZOLPathElementAgent::kSingleValue);
    _Agent->SetFilter(Filter(&ImmersiveCommand::CanBuildOn));
    AddCSOClient(_Agent.Get());

    BuildPanel();

    // The status bar asks for the inputs until the feature has all it needs, and then for OK; an edition starts
    // there. Once something is given, a field that has a step of its own is asked for alone. `Refresh` moves to the
    // state that fits whenever the feature gains or loses an input.
    _Completion = MakeComponent<ZOLDialogAgent>(ZOLString("Completion"), kNotificationAgentBehavior);
    _Inputs = IsComplete() ? nullptr : GetInitialPanelState("Inputs");
    _Ready = _Inputs ? AddPanelState(ReadyStep()) : GetInitialPanelState(ReadyStep());
    if (!_Inputs)
        _Inputs = AddPanelState("Inputs");
    std::vector<ZOLDialogState*> states{_Inputs, _Ready};
    for (const std::string& step : StepNames())
        states.push_back(_Steps[step] = AddPanelState(step));
    const ZOLDiaAction moved{[this] {
        _Completion->InitializeAcquisition();
        return true;
    }};
    for (ZOLDialogState* from : states) {
        from->AddDialogAgent(_Agent);
        AddTransition(from, from, IsOutputSetCondition(_Agent), Action(&ImmersiveCommand::TakePick));
        from->AddDialogAgent(_Completion);
        for (ZOLDialogState* to : states) {
            if (to != from)
                AddTransition(
                    from, to,
                    AndCondition(IsOutputSetCondition(_Completion), [this, to] { return WantedState() == to; }), moved);
        }
    }

    InsertInCurrentContext(_Feature, nullptr, IsDatumModeOn());
    FocusNextOr(1);
    Refresh();
}

void ImmersiveCommand::On(ZOLVidWidget& widget, const ZOLSYPEvent* event, std::function<void()> action)
{
    widget.AddHandler(event, MakeComponent<ActionHandler>(*this, std::move(action)).Get());
}

void ImmersiveCommand::OnChange(ZOLVidWidget& widget, const ZOLSYPEvent* event, std::function<void()> action)
{
    On(widget, event, [this, action = std::move(action)] {
        action();
        Refresh();
    });
}

void ImmersiveCommand::RefreshOnTypedValues()
{
    AddAnalyseNotificationCB(nullptr, ZOLCkeParamFrame::GetValueChangedNotification(),
                             [this](ZOLCommand*, ZOLNotification*) { Refresh(); });
}

void ImmersiveCommand::FollowLock(const ZOLVidCtl& widget)
{
    // The widget has no event for its lock, so the button itself is listened to.
    if (auto* lock = ZOLSysDynamicCast<ZOLVidCtlButton>(widget.RetrieveSypNamedObject("AutochangeLock")))
        On(*lock, ZOLVidCtlButton::ButtonClick(), [this] { Focus(_Field); });
}

ZOLISpecObject_var ImmersiveCommand::InputOfDirection(const ZOLIHUXDirection_var& direction)
{
    const bool isByElement = direction->GetDirectionType() == ZOLHUXDirectionType::ByElement;
    return isByElement ? direction->GetDirectionElement() : ZOLISpecObject_var(direction);
}

void ImmersiveCommand::Focus(int field)
{
    _Field = field;
    ShowFocus(field);

    const unsigned kinds = KindsOf(field);
    _Agent->SetOrderedTypeList({});
    if (kinds & kPoints)
        _Agent->AddOrderedPointAcq();
    if (kinds & kLines)
        _Agent->AddOrderedLineAcq();
    if (kinds & kCurves)
        _Agent->AddOrderedCurveAcq();
    if (kinds & kPlanes)
        _Agent->AddOrderedPlaneAcq();
    if (kinds & kSurfaces)
        _Agent->AddOrderedSurfAcq();
    if (kinds & kAxisSystems)
        _Agent->AddOrderedElementType(ZOLIMf3DAxisSystem::ClassName());
}

void ImmersiveCommand::FocusNextOr(int field)
{
    const int next = NextField();
    Focus(next != 0 ? next : field);
}

/// Refuses the feature itself and whatever depends on it, and everything for a field that takes no kind of element.
bool ImmersiveCommand::CanBuildOn(ZOLDialogAgent*, void*)
{
    return KindsOf(_Field) != 0 &&
           Succeeded(ZOLMmrOrderingServices::CheckLink(_Feature, _Agent->GetValue()->Find<ZOLISpecObject>()));
}

bool ImmersiveCommand::TakePick(void*)
{
    const ZOLISpecObject_var element = _Agent->GetFeature();
    _Agent->InitializeAcquisition();
    if (element)
        Fill(_Field, element);
    return true;
}

void ImmersiveCommand::Fill(int field, const ZOLISpecObject_var& element)
{
    SetInput(field, element);
    FocusNextOr(field);
    Refresh();
}

void ImmersiveCommand::Refresh()
{
    ShowFeature();
    AppendDimensions(nullptr);
    ShowHeld();
    _Dialog->SetOKSensitivity(SensitiveIf(IsComplete()));
    _Dialog->SetPREVIEWSensitivity(SensitiveIf(IsComplete()));
    if (const ZOLDialogState* state = GetCurrentState(); state && state != WantedState())
        _Completion->SetValuation();

    // A feature that has lost an input is updated too, or its old shape would stay in view.
    if (IsComplete() || _Feature->GetBody()) {
        _UpdateReportMode = false;
        RunUpdate(_Feature, false, true);
        _UpdateReportMode = true;
    }
}

std::vector<std::string> ImmersiveCommand::StepNames() const
{
    std::vector<std::string> names;
    for (int field = 1; field <= kMostFields; ++field) {
        const char* step = StepOf(field);
        if (step && std::ranges::find(names, step) == names.end())
            names.emplace_back(step);
    }
    return names;
}

ZOLDialogState* ImmersiveCommand::WantedState() const
{
    if (IsComplete())
        return _Ready;
    const char* name = StepOf(NextField());
    const auto step = name ? _Steps.find(name) : _Steps.end();
    return step != _Steps.end() ? step->second : _Inputs;
}

/// The feature is lit, and what its fields hold, so that the user sees the inputs as much as the result.
void ImmersiveCommand::ShowHeld()
{
    if (!GetHSO())
        return;
    GetHSO()->Empty(false);
    ZOLHUXUIHighlight(_Feature, false);
    HighlightHeldIn(*_Dialog.Get(), GetHSO());
}

bool ImmersiveCommand::UpdateOKAction(void* data)
{
    if (Failed(ValidateResult(_Feature, true)))
        return false;
    OnValidated();
    return ZOLHUXUIStateCommand::UpdateOKAction(data);
}
