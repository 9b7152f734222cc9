/*
 * Lists the failing features of a multi-selection in a panel and lets the user deactivate them,
 * delete them or give them another parent. Panel buttons notify agents, the agents drive the
 * transitions between states, and the transitions call the action methods. _FailingFeatures and
 * the panel's lines must stay in the same order, so actions take features out through
 * TakeSelectedFeatures or TakeAllFeatures, which update both and clear the errors. What deleting
 * and replacing do depends on the start mode: under another command the multi-selection's lists
 * are changed where possible, otherwise the features themselves are.
 */
#include "multiselection/ZOLHUXUIUpdateErrorMS.h"

#include "InputErrors.h"
#include "MultiSelOperations.h"

#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/ZOLIEdit.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIUpdateErrorMS, ZOLStateCommand);

namespace {

constexpr ZOLDlgEngBehavior kCommandBehavior = 0x4000;

// Tells whether the feature answers for that list at all; the input it answers with may be null,
// which is what sets this apart from ParentOf.
bool HasInputSlot(const ZOLIHUXMultiSelAccess_var& feature, int list)
{
    ZOLISpecObject_var input;
    return feature && Succeeded(feature->GetInput(input, list));
}

/// Null as well when the feature cannot tell.
ZOLISpecObject_var ParentOf(const ZOLIHUXMultiSelAccess_var& feature, int list)
{
    ZOLISpecObject_var input;
    return feature && Succeeded(feature->GetInput(input, list)) ? input : nullptr;
}

ZOLUnicodeString DiagnosisOf(const ZOLIUpdateError_var& feature)
{
    if (!feature)
        return {};
    const ZOLMfErrUpdate_var error = feature->GetUpdateError();
    ZOLUnicodeString text = error ? error->GetDiagnostic() : "Error";
    // Line breaks become spaces so that a diagnosis stays on one line of text.
    text.ReplaceAll("\n", " ");
    return text;
}

void Deactivate(const ZOLISpecObject_var& feature)
{
    if (const ZOLIMechanicalProperties_var properties = feature)
        properties->InActivate();
}

// The agent arrives as the untyped data given to the transition's action. Resetting it clears its
// output, so that the same button press does not satisfy a condition again.
void Reinitialise(void* agent)
{
    static_cast<ZOLDialogAgent*>(agent)->InitializeAcquisition();
}

/// A feature that has left the list is no longer known to fail: it is deactivated, deleted, or has a new parent that
/// its next update will try.
void ClearUpdateError(const ZOLIUpdateError_var& feature)
{
    if (feature && feature->IsInError())
        feature->UnsetUpdateError();
}

} // namespace

ZOLHUXUIUpdateErrorMS::ZOLHUXUIUpdateErrorMS(const ZOLString& name, ZOLListValZOLISpecObject_var failingFeatures,
                                             const ZOLISpecObject_var& multiSel, ZOLCommandMode mode)
    : ZOLMMUIPanelStateCmd(name, kCommandBehavior, mode), _FailingFeatures(std::move(failingFeatures)),
      _MultiSel(multiSel)
{}

ZOLHUXUIUpdateErrorMS::~ZOLHUXUIUpdateErrorMS() = default;

// The order matters: the button agents listen to the panel, and the states refer to the agents.
void ZOLHUXUIUpdateErrorMS::BuildGraph()
{
    BuildPanel();
    BuildAgents();
    BuildStates();
}

void ZOLHUXUIUpdateErrorMS::BuildPanel()
{
    // The first failing feature, at index 1, decides for the whole panel whether there is a second
    // parent; an empty list must not be indexed.
    const bool twoParents = !_FailingFeatures.IsEmpty() && HasInputSlot(_FailingFeatures[1], kSecondList);
    _Panel = new ZOLHUXUIUpdateErrorMSPanel(ZOLApplicationFrame::FindMainWindow());
    _Panel->BuildPanel(twoParents);

    // One entry for each feature, found or not, or later lines would show another feature's.
    ZOLListValZOLISpecObject_var firstParents, secondParents;
    ZOLListValZOLUnicodeString diagnoses;
    for (const ZOLISpecObject_var& feature : _FailingFeatures) {
        firstParents.Append(ParentOf(feature, kFirstList));
        secondParents.Append(ParentOf(feature, kSecondList));
        diagnoses.Append(DiagnosisOf(feature));
    }
    _Panel->SetListOfFeature(_FailingFeatures, firstParents, secondParents, diagnoses);
}

void ZOLHUXUIUpdateErrorMS::BuildAgents()
{
    _ReplaceAgent = MakeComponent<ZOLHUXUIFeatureAgent>("_Replace");
    _ReplaceAgent->SetFilter(Filter(&ZOLHUXUIUpdateErrorMS::IsAFeatureInCurrentMO));
    _ReplaceAgent->SetOrderedPointAcq();
    _ReplaceAgent->AddOrderedCurveAcq();
    _ReplaceAgent->AddOrderedSurfAcq();
    _ReplaceAgent->AddOrderedVolumeAcq();
    AddCSOClient(_ReplaceAgent.Get());

    const auto buttonAgent = [this](const char* name, const char* notification) {
        auto agent = MakeComponent<ZOLDialogAgent>(name, kNotificationAgentBehavior);
        agent->AcceptOnNotify(_Panel.Get(), notification);
        return agent;
    };
    _DeactivateAgent = buttonAgent("_iaDeactivate", ZOLHUXUIUpdateErrorMSDeactivateNotification::ClassName());
    _DeleteAgent = buttonAgent("_iaDelete", ZOLHUXUIUpdateErrorMSDeleteNotification::ClassName());
    _DeactivateAllAgent = buttonAgent("_iaDeactivate", ZOLHUXUIUpdateErrorMSDeactivateAllNotification::ClassName());
    _DeleteAllAgent = buttonAgent("_iaDeleteAll", ZOLHUXUIUpdateErrorMSDeleteAllNotification::ClassName());
    _ReplaceParentAgent = buttonAgent("_iaReplaceParent", ZOLHUXUIUpdateErrorMSReplaceParentNotification::ClassName());
    _ReplaceSecondParentAgent =
        buttonAgent("_iaReplaceParent2", ZOLHUXUIUpdateErrorMSReplaceParentNotification2::ClassName());
}

void ZOLHUXUIUpdateErrorMS::BuildStates()
{
    using Self = ZOLHUXUIUpdateErrorMS;
    ZOLDialogState* choosing = GetInitialPanelState("state1");
    ZOLDialogState* pickingFirst = AddPanelState("state2");
    ZOLDialogState* pickingSecond = AddPanelState("state3");
    // Once the list is empty the prompt says that only closing is left.
    ZOLDialogState* done = AddPanelState("state4");
    using Count = std::function<int()>;
    // Both counts are functions because they have to be read when a transition is tested, not
    // while the graph is being built.
    const Count selected = [this] { return _Panel->GetNumberOfSelectedLines(); };
    const Count all = [this] { return _FailingFeatures.Size(); };
    // An action goes to the last state when it takes that many lines that none is left, and else back to choosing.
    const auto targets = [&](const Count& taken) {
        const auto leaves = [this, taken](bool none) -> ZOLStateCondition {
            // The count is captured by copy, since the condition is used long after this method
            // has returned. With five features listed, taking two gives false for 2 >= 5 and leads
            // back to choosing; taking five leads to the last state. The two conditions are
            // opposites, so one action cannot match both targets.
            return [this, taken, none] { return (taken() >= _FailingFeatures.Size()) == none; };
        };
        return std::array{std::pair{done, leaves(true)}, std::pair{choosing, leaves(false)}};
    };

    const auto awaitParent = [&](ZOLDialogState* state, Method<Self> replace) {
        state->AddDialogAgent(_ReplaceAgent);
        for (const auto& [target, left] : targets(selected))
            AddTransition(state, target,
                          AndCondition(AndCondition(IsOutputSetCondition(_ReplaceAgent), left),
                                       Condition(&Self::IsFeatureNotAlreadySelected)),
                          Action(replace));
    };
    awaitParent(pickingFirst, &Self::ReplaceFirstParent);
    awaitParent(pickingSecond, &Self::ReplaceSecondParent);

    // Each row holds the button's agent, the method it runs and the number of lines that method
    // will take, which decides the target state.
    const std::tuple<ZOLDialogAgent_var, Method<Self>, std::function<int()>> actions[] = {
        {_DeactivateAgent, &Self::DeactivateFeatures, selected},
        {_DeleteAgent, &Self::DeleteFeatures, selected},
        {_DeactivateAllAgent, &Self::DeactivateAllFeatures, all},
        {_DeleteAllAgent, &Self::DeleteAllFeatures, all}};
    const std::pair<ZOLDialogAgent_var, ZOLDialogState*> requests[] = {{_ReplaceParentAgent, pickingFirst},
                                                                       {_ReplaceSecondParentAgent, pickingSecond}};
    // The last state gets no agents, so no action can start from it once the list is empty.
    for (ZOLDialogState* state : {choosing, pickingFirst, pickingSecond}) {
        for (const auto& [agent, method, taken] : actions) {
            state->AddDialogAgent(agent);
            for (const auto& [target, left] : targets(taken))
                AddTransition(state, target, AndCondition(IsOutputSetCondition(agent), left),
                              Action<Self>(method, nullptr, nullptr, agent.Get()));
        }
        for (const auto& [agent, picking] : requests) {
            // A state has no transition to itself, but a user who is picking one parent can switch
            // to the other.
            if (picking == state)
                continue;
            state->AddDialogAgent(agent);
            AddTransition(state, picking,
                          AndCondition(IsOutputSetCondition(agent), Condition(&Self::IsOneLineSelected)));
        }
    }
}

StatusChange ZOLHUXUIUpdateErrorMS::Activate(ZOLCommand* from, ZOLNotification* why)
{
    // Calls ZOLCommand directly, passing over ZOLMMUIPanelStateCmd, which Cancel does call.
    return ZOLCommand::Activate(from, why);
}

StatusChange ZOLHUXUIUpdateErrorMS::Desactivate(ZOLCommand* from, ZOLNotification* why)
{
    return ZOLCommand::Desactivate(from, why);
}

StatusChange ZOLHUXUIUpdateErrorMS::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    // The member is emptied as the panel is let go, so a second call finds null and does not ask
    // for its destruction again.
    if (ZOLHUXUIUpdateErrorMSPanel* panel = std::exchange(_Panel, {}).Get())
        panel->RequestDelayedDestruction();
    _DeactivateAgent = _DeleteAgent = _DeactivateAllAgent = _DeleteAllAgent = nullptr;
    _ReplaceParentAgent = _ReplaceSecondParentAgent = nullptr;
    _ReplaceAgent = nullptr;
    // In the other modes the multi-selection is not opened for editing from here.
    if (GetStartMode() == ZOLCommandMode::Normal)
        EditMultiSel();
    return ZOLMMUIPanelStateCmd::Cancel(from, why);
}

// Nothing is opened unless the multi-selection can be edited and its path can be built from the
// working path.
void ZOLHUXUIUpdateErrorMS::EditMultiSel()
{
    const ZOLIEdit_var edit = _MultiSel;
    const ZOLIBuildPath_var builder = _MultiSel;
    ZOLPathElement_var path;
    if (edit && builder && Succeeded(builder->ExtractPathElement(GetWorkingPath().Get(), path)) && path)
        edit->Activate(path.Get());
}

// Deactivating and deleting

ZOLListValZOLISpecObject_var ZOLHUXUIUpdateErrorMS::TakeSelectedFeatures()
{
    const std::vector<int> lines = _Panel->GetSelectedLines();
    ZOLListValZOLISpecObject_var taken;
    for (const int line : lines)
        if (line < _FailingFeatures.Size())
            taken.Append(_FailingFeatures[line + 1]);
    for (const ZOLISpecObject_var& feature : taken)
        _FailingFeatures.RemoveValue(feature);
    if (!taken.IsEmpty())
        _Panel->UpdatePanel(lines);
    // Must follow the removal, because ClearErrorsOf looks at whether _FailingFeatures is empty to
    // decide on the multi-selection's own error.
    ClearErrorsOf(taken);
    return taken;
}

ZOLListValZOLISpecObject_var ZOLHUXUIUpdateErrorMS::TakeAllFeatures()
{
    // An empty list of lines stands for the whole panel here, whereas TakeSelectedFeatures makes
    // no such call when it has taken nothing.
    _Panel->UpdatePanel({});
    const ZOLListValZOLISpecObject_var taken = std::exchange(_FailingFeatures, {});
    ClearErrorsOf(taken);
    return taken;
}

/// The tree shows the part as it is: what has left the list, and the multi-selection once nothing fails in it, are no
/// longer marked as failing.
void ZOLHUXUIUpdateErrorMS::ClearErrorsOf(const ZOLListValZOLISpecObject_var& taken)
{
    std::ranges::for_each(taken, ClearUpdateError);
    if (_FailingFeatures.IsEmpty())
        ClearUpdateError(_MultiSel);
}

bool ZOLHUXUIUpdateErrorMS::DeactivateFeatures(void* agent)
{
    Reinitialise(agent);
    std::ranges::for_each(TakeSelectedFeatures(), Deactivate);
    return true;
}

bool ZOLHUXUIUpdateErrorMS::DeactivateAllFeatures(void* agent)
{
    Reinitialise(agent);
    std::ranges::for_each(TakeAllFeatures(), Deactivate);
    return true;
}

bool ZOLHUXUIUpdateErrorMS::DeleteFeatures(void* agent)
{
    Reinitialise(agent);
    // Worked out before the features are taken, since the test compares the count with the size of
    // the list that taking them shortens.
    const bool oneRemains = RemainsFeatureAfterDelete(_Panel->GetNumberOfSelectedLines());
    Delete(TakeSelectedFeatures(), oneRemains);
    return true;
}

bool ZOLHUXUIUpdateErrorMS::DeleteAllFeatures(void* agent)
{
    Reinitialise(agent);
    const bool oneRemains = RemainsFeatureAfterDelete(_FailingFeatures.Size());
    Delete(TakeAllFeatures(), oneRemains);
    return true;
}

// Answers whether the multi-selection keeps a result after count failing features go. With three
// failing and all three deleted, four real features give 4 > 3 and one remains, while three give 3
// > 3 and none does. A partial deletion leaves at least a failing one, and without a
// multi-selection the answer is true.
bool ZOLHUXUIUpdateErrorMS::RemainsFeatureAfterDelete(int count) const
{
    const ZOLIHUXMultiSel_var multiSel = _MultiSel;
    return count != _FailingFeatures.Size() || !multiSel || multiSel->GetNumberOfRealFeatures() > count;
}

// Outside another command, when nothing would remain, the last feature is deactivated instead of
// removed, so the multi-selection is not left empty. Complete is called once after the loop, and
// only if DeleteUnderCommand removed something.
void ZOLHUXUIUpdateErrorMS::Delete(const ZOLListValZOLISpecObject_var& features, bool oneRemains)
{
    bool needsCompletion = false;
    for (const ZOLISpecObject_var& feature : features) {
        // The operator does not short-circuit, so the call is made for later features even when
        // the flag is already true.
        if (GetStartMode() == ZOLCommandMode::FromSelection)
            needsCompletion |= DeleteUnderCommand(feature);
        else if (!oneRemains && feature == features[features.Size()])
            Deactivate(feature);
        else
            RemoveFeature(feature);
    }
    if (const ZOLIHUXMultiSel_var multiSel = _MultiSel; multiSel && needsCompletion)
        multiSel->Complete();
}

// Returns true if the feature was removed outright, which means that the multi-selection needs
// completing. That happens when the first parent is unknown, or when there is a second input and
// either _DeactivateOnDelete is off or the second parent is unknown. Otherwise a paired feature is
// marked and deactivated, and one with a single input has that input taken from the first list.
bool ZOLHUXUIUpdateErrorMS::DeleteUnderCommand(const ZOLISpecObject_var& feature)
{
    const ZOLIHUXMultiSel_var multiSel = _MultiSel;
    const ZOLISpecObject_var first = ParentOf(feature, kFirstList);
    const bool paired = HasInputSlot(feature, kSecondList);
    if (!first || (paired && (!_DeactivateOnDelete || !ParentOf(feature, kSecondList)))) {
        RemoveFeature(feature);
        return true;
    }
    if (paired) {
        if (multiSel)
            multiSel->SetDeleteTempChildren(feature);
        Deactivate(feature);
    } else if (multiSel) {
        // The result now waits for the multi-selection to destroy it, and is shown as the multi-selection shows such
        // a result: at once, not only once the command under this one has resumed.
        multiSel->Remove(first, kFirstList);
        QuillonServices::SetHidden(feature, true);
    }
    return false;
}

void ZOLHUXUIUpdateErrorMS::RemoveFeature(const ZOLISpecObject_var& feature)
{
    if (!feature)
        return;
    // Has to come before the removal, while the parameters can still be read from the feature and
    // attached elsewhere.
    HandOverParameters(feature);
    ZOLGmoUtilitiesServices::Remove(feature);
}

void ZOLHUXUIUpdateErrorMS::HandOverParameters(const ZOLISpecObject_var& feature)
{
    const ZOLIHUXMultiSel_var multiSel = _MultiSel;
    const ZOLINewDescendants_var children = _MultiSel;
    // Applies to the first child alone, and only while the multi-selection has no parameters of
    // its own. The heir is the child at position 2; without one nothing is moved.
    if (!multiSel || !children || multiSel->GetNumberOfOwnParameters() > 0 || children->GetPosition(feature) != 1)
        return;
    const ZOLIHUXMultiSelAccess_var access = feature;
    const ZOLINewDescendants_var holder = feature;
    const ZOLINewDescendants_var heir = children->GetChildAtPosition(2);
    if (!access || !holder || !heir)
        return;
    ZOLListValZOLISpecObject_var elements;
    access->GetInternalElements(elements);
    for (const ZOLISpecObject_var& element : elements)
        if (ZOLICkeParm_var(element) && element->GetFather() == feature)
            heir->Attach(element, holder->GetAttributeName(element));
}

// Replacing a parent

bool ZOLHUXUIUpdateErrorMS::IsOneLineSelected(void*)
{
    // Either button may have led here, so both agents are reset; a refused request can then be
    // made again.
    _ReplaceParentAgent->InitializeAcquisition();
    _ReplaceSecondParentAgent->InitializeAcquisition();
    const int count = _Panel->GetNumberOfSelectedLines();
    // Several selected lines are reported to the user, while no selection is refused without a
    // message.
    if (count > 1)
        new ZOLHUXUIPanelError(ZOLGuiInternalError("HUXUIINTERNAL_ERR_900", "ZOLGuiInternalError"), _Panel.Get());
    return count == 1;
}

bool ZOLHUXUIUpdateErrorMS::IsAFeatureInCurrentMO(ZOLDialogAgent* agent, void*)
{
    auto* picker = ZOLSysDynamicCast<ZOLFeatureAgent>(agent);
    // Accepts an element that is not a real feature of the multi-selection, so a result cannot
    // become the parent of another result.
    return picker && !MultiSelOperations::IsRealFeature(_MultiSel, picker->GetElementValue());
}

bool ZOLHUXUIUpdateErrorMS::IsFeatureNotAlreadySelected(void*)
{
    const ZOLISpecObject_var picked = _ReplaceAgent->GetElementValue();
    const ZOLIHUXMultiSel_var multiSel = _MultiSel;
    if (!picked || !multiSel)
        return true;
    bool isNew = true;
    // Both lists are searched whichever parent is being replaced, so an element used as a first
    // input is refused as a second one too. With nothing picked the method answers true.
    for (const int list : {kFirstList, kSecondList}) {
        ZOLListValZOLISpecObject_var inputs;
        multiSel->GetInputList(inputs, list);
        if (!inputs.Contains(picked))
            continue;
        ShowInputError("HUXUIINPUT_ERR_400", picked, _Panel.Get());
        _ReplaceAgent->InitializeAcquisition();
        isNew = false;
    }
    return isNew;
}

bool ZOLHUXUIUpdateErrorMS::ReplaceParent(int which)
{
    // Read before the agent is reset, since the reset drops the picked element.
    const ZOLISpecObject_var picked = _ReplaceAgent->GetElementValue();
    _ReplaceAgent->InitializeAcquisition();
    // Checked again before features are taken, because the selection can change while the parent
    // is being picked; the index 1 below counts on a line having been taken.
    if (_Panel->GetNumberOfSelectedLines() != 1)
        return false;
    if (!picked)
        return true;

    const ZOLIHUXMultiSelAccess_var feature = TakeSelectedFeatures()[1];
    const ZOLISpecObject_var parent = ParentOf(feature, which);
    const ZOLIHUXMultiSel_var multiSel = _MultiSel;
    const bool underCommand = GetStartMode() == ZOLCommandMode::FromSelection;
    // Under another command the old parent is needed to find the entry to replace. By now the
    // feature has left the list and its error is cleared.
    if (!feature || (underCommand && !parent))
        return true;
    // Under a command the multi-selection swaps the parent in its own list; otherwise the new
    // parent is set directly on the feature.
    if (underCommand && multiSel)
        multiSel->Replace(parent, picked, which);
    else
        feature->SetInput(picked, which);
    return true;
}
