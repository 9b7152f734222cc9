// The actions with which a transformation command answers the controls around its list of elements.

#include "transform/ZOLHUXUITransform.h"

#include "InputErrors.h"
#include "MultiSelOperations.h"
#include "multiselection/ZOLHUXMSManager.h"

#include "platform/core/ZOLTrace.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <cstdint>

namespace {

// Readies an agent for its next input, since the transitions lead back to the same state and wait
// on the agent's output again. A null agent is accepted, because a command need not have all of
// them.
void Reinitialise(const ZOLDialogAgent_var& agent)
{
    if (agent)
        agent->InitializeAcquisition();
}

/// For an action that meets a command which was not set up as this class expects.
bool Abend()
{
    ZOLSysLogAbend("");
    return false;
}

/// The key of the message that says why the replacement will not do, or null.
const char* ObjectionTo(const ZOLISpecObject_var& replacement, const ZOLISpecObject_var& replaced,
                        const ZOLListValZOLISpecObject_var& elements)
{
    // The replaced element is still in the list at this point, so choosing the same element again
    // is also refused as a duplicate.
    if (elements.Contains(replacement))
        return "HUXUIINPUT_ERR_400";
    // An axis system may give way only to another axis system. The reverse is allowed: a point
    // replaced by an axis system passes, and so does a replacement with no replaced element.
    if (ZOLIMf3DAxisSystem_var(replaced) && !ZOLIMf3DAxisSystem_var(replacement))
        return "HUXUIINPUT_ERR_410";
    return nullptr;
}

} // namespace

void ZOLHUXUITransform::PlugCommonTransitions(ZOLDialogState* state)
{
    if (!state)
        return;
    // Each action loops back to the state it started from and uses one method for both undo and
    // redo. An agent that was not created gets no transition.
    const auto answer = [&](const ZOLDialogAgent_var& agent, Method<ZOLHUXUITransform> method) {
        constexpr auto undoRedo = &ZOLHUXUITransform::UndoRedoCommonAction;
        if (agent)
            AddTransition(state, state, IsOutputSetCondition(agent), Action(method, undoRedo, undoRedo));
    };
    state->AddDialogAgent(_VolumeResultAgent);
    answer(_VolumeResultAgent, &ZOLHUXUITransform::ManageVolumeResult);

    for (const ZOLDialogAgent_var& agent : {_ShowAgent, _RemoveAgent, _RemoveAllAgent})
        state->AddDialogAgent(agent);
    AddSpecificAgents(state);
    AddSpecificTransitions(state);
    answer(_ShowAgent, &ZOLHUXUITransform::ManageButtonShow);
    answer(_RemoveAgent, &ZOLHUXUITransform::ManageListRemove);
    answer(_RemoveAllAgent, &ZOLHUXUITransform::ManageListRemoveAll);
}

// Surface or volume

bool ZOLHUXUITransform::SetResultType(const ZOLISpecObject_var& feature) const
{
    // False means that the feature is not a transformation of this kind. ManageVolumeResult takes
    // that as an abend for the matrix feature but ignores it for the single feature and the real
    // transforms.
    const ZOLIHUXTransfo_var transformation = feature;
    if (transformation)
        transformation->SetVolumeResult(_VolumeResult);
    return static_cast<bool>(transformation);
}

void ZOLHUXUITransform::ReturnToSurfaceResult()
{
    // Needs both the manager and the panel; the two callers test for them. The member, the matrix
    // feature and the panel are set together so that they agree.
    _VolumeResult = false;
    SetResultType(_TransformManager->GetMatrixFeature());
    GetPanel()->SetVolumeResult(false);
}

bool ZOLHUXUITransform::ManageVolumeResult(void*)
{
    Reinitialise(_VolumeResultAgent);
    // Without a panel the previous choice is kept and applied again.
    if (ZOLIHUXUITransformPanel* panel = GetPanel())
        _VolumeResult = panel->GetVolumeResult();

    if (_MultiSelMode) {
        if (!_TransformManager || !SetResultType(_TransformManager->GetMatrixFeature()))
            return Abend();
        for (const ZOLISpecObject_var& feature : GetRealTransforms())
            SetResultType(feature);
        // Comes after the matrix feature and every real transform have received the new type, so
        // the manager does not react to a half-changed set.
        _TransformManager->RefElementChanged();
    } else {
        SetResultType(_TransformFeature);
    }
    UpdatePanelButtons();
    UpdatePreview();
    return true;
}

// Showing and highlighting

bool ZOLHUXUITransform::ManageButtonShow(void*)
{
    const ZOLListValZOLISpecObject_var elements = GetElementsToTransform();
    // The first element, counted from 1, decides for the whole list. If the first of three is
    // visible and the second hidden, the flag becomes true and all three are hidden; the next push
    // finds the first hidden and shows all three. An empty list leaves the flag alone.
    if (!elements.IsEmpty())
        _ElementsHidden = !ZOLHUXUIIsInNoShow(elements[1]);
    for (const ZOLISpecObject_var& element : elements) {
        if (_ElementsHidden)
            QuillonServices::ZOLHUXUINoShowParent(element);
        else
            ZOLHUXUIShow(element);
    }
    Reinitialise(_ShowAgent);
    return true;
}

void ZOLHUXUITransform::HighlightAll(const ZOLListValZOLISpecObject_var& features)
{
    // Only the last call notifies, so a list of three gives false, false, true and one
    // notification in total. An empty list gives none.
    for (int i = 1; i <= features.Size(); ++i)
        ZOLHUXUIHighlight(features[i], /*notify=*/i == features.Size());
}

bool ZOLHUXUITransform::ManageIndToTransform(void*)
{
    Reinitialise(_ToTransformAgent);
    Reinitialise(_ListToTransformAgent);
    // Emptied first, so that only the elements now in the panel's list end up highlighted.
    if (_HighlightSet)
        _HighlightSet->Empty();
    ZOLListValZOLISpecObject_var elements;
    if (ZOLIHUXUITransformPanel* panel = GetPanel())
        panel->GetFeatureList(elements);
    HighlightAll(elements);
    return true;
}

bool ZOLHUXUITransform::SetHighlight(void* data)
{
    ZOLIHUXUITransformPanel* panel = GetPanel();
    // The data pointer is not an address: it carries an integer, taken out by way of intptr_t so
    // that the conversion is well defined in size.
    if (panel)
        panel->SetHighlight(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
    return panel != nullptr;
}

bool ZOLHUXUITransform::ResetHighlight(void*)
{
    ZOLIHUXUITransformPanel* panel = GetPanel();
    if (panel)
        panel->ResetHighlight();
    return panel != nullptr;
}

// The list's panel

bool ZOLHUXUITransform::StartMultiSelAgent(void*)
{
    Reinitialise(_PushBagAgent);
    // IsMultiSelAgent answers false while this is set, and CloseLittlePanel uses it to know that
    // there is a panel to close.
    _ListPanelOpen = true;
    return true;
}

bool ZOLHUXUITransform::ExitMultiSelAgent(void*)
{
    Reinitialise(_PushCloseAgent);
    _ListPanelOpen = false;
    return true;
}

bool ZOLHUXUITransform::CloseLittlePanel(void*)
{
    if (ZOLIHUXUITransformPanel* panel = GetPanel(); panel && _ListPanelOpen) {
        panel->CloseElementsListPanel();
        _ListPanelOpen = false;
    }
    return true;
}

// A condition with side effects: besides telling whether the list panel is closed, it drops a pick
// that the manager recognises as internal, by removing its highlight and readying the agent again.
bool ZOLHUXUITransform::IsMultiSelAgent(void*)
{
    // An immersive panel always shows its list.
    if (GiveMyVidPanel())
        _ListPanelOpen = true;

    ZOLIHUXUITransformPanel* panel = GetPanel();
    ZOLISpecObject_var result;
    if (_TransformManager &&
        _TransformManager->IsAnInternalOfMO(_ToTransformAgent.Get(), result,
                                            panel ? panel->GetHUXSelectorList() : nullptr, nullptr)) {
        ZOLHUXUINoHighlight(result);
        Reinitialise(_ToTransformAgent);
    }
    return !_ListPanelOpen;
}

void ZOLHUXUITransform::RefreshMultiList()
{
    ZOLIHUXUITransformPanel* panel = GetPanel();
    if (!_TransformManager || !panel || _Reactivated)
        return;
    ZOLListValZOLISpecObject_var elements;
    _TransformManager->GetMSList(elements, kFirstList);
    // When the manager's list is empty, the elements are read back from the results, one input for
    // each real transform. Results that fail or have no input are skipped.
    if (elements.IsEmpty()) {
        for (const ZOLIHUXMultiSelAccess_var result : GetRealTransforms()) {
            ZOLISpecObject_var input;
            if (result && Succeeded(result->GetInput(input, kFirstList)) && input)
                elements.Append(input);
        }
    }
    HighlightAll(elements);
    panel->SetTransformedFeature(nullptr);
    for (const ZOLISpecObject_var& element : elements)
        panel->SetTransformedFeature(element);
    _TransformManager->ValidateManipulations({}, true);
    UpdatePanelButtons();
}

// Removing and replacing

bool ZOLHUXUITransform::ManageListRemove(void*)
{
    Reinitialise(_RemoveAgent);
    ZOLIHUXUITransformPanel* panel = GetPanel();
    if (!_TransformManager || !panel || !_RemoveAgent)
        return false;

    ZOLListValZOLISpecObject_var elements;
    GetFeaturesToRemove(_RemoveAgent->GetCurrentNotification(), elements);
    for (const ZOLISpecObject_var& element : elements) {
        if (Failed(_TransformManager->Remove(element, kFirstList)))
            return false;
        HideDimensions();
    }
    // Only a creation goes back to a surface when its list runs empty; an edition keeps the result
    // type it has.
    if (!_EditMode && panel->IsFeatureListEmpty())
        ReturnToSurfaceResult();
    _TransformManager->ValidateManipulations({}, true);
    AfterListRemove();
    UpdatePanelButtons();
    return true;
}

bool ZOLHUXUITransform::ManageListRemoveAll(void*)
{
    Reinitialise(_RemoveAllAgent);
    // List mode lets the manager drop the elements and then validates the change. Single mode has
    // no list and clears the one input of the feature instead.
    if (_MultiSelMode) {
        if (!_TransformManager)
            return Abend();
        _TransformManager->RemoveAll(kFirstList);
        _TransformManager->ValidateManipulations({}, true);
    } else {
        if (!_TransformFeature)
            return false;
        ClearSingleInput();
    }
    if (!_EditMode && GetPanel() && _TransformManager)
        ReturnToSurfaceResult();
    AfterListRemoveAll();
    UpdatePanelButtons();
    return true;
}

// A failure means an unusable or refused pick, and kFalse means that no replacement was made
// through the manager, either because replace mode is off or because there is no manager.
// Otherwise the status comes from the panel or from the manager.
ZOLStatus ZOLHUXUITransform::AnalyseListForReplacement(ZOLSO* picked, ZOLListValZOLISpecObject_var& elements)
{
    ZOLIHUXUITransformPanel* panel = GetPanel();
    if (!panel || !picked || picked->GetSize() == 0)
        return kFail;
    if (!panel->IsReplaceModeOn())
        return kFalse;
    int line = 0;
    if (const ZOLStatus status = panel->GetLineToReplace(line); Failed(status) || line == 0)
        return status;

    const ZOLISpecObject_var replaced = line >= 1 && line <= elements.Size() ? elements[line] : nullptr;
    const ZOLPathElement_var path = (*picked)[0];
    const ZOLISpecObject_var replacement = path->GetLeaf();
    if (!replacement)
        return kFail;
    // Taken out of the selection before the objections are checked, so a refused pick does not
    // stay in it either.
    picked->RemoveElement(path.Get());
    if (const char* objection = ObjectionTo(replacement, replaced, elements)) {
        ShowInputError(objection, replacement, panel->GetDialog());
        return kFail;
    }

    if (replaced)
        elements.RemovePosition(line);
    panel->ReplaceFeature(replaced, replacement);
    ZOLHUXUINoHighlight(replaced);
    if (!_TransformManager) {
        Abend();
        return kFalse;
    }
    return _TransformManager->Replace(replaced, replacement, kFirstList);
}

// Filters

bool ZOLHUXUITransform::IsAFeatureInCurrentMObis(ZOLDialogAgent* agent, void*)
{
    // Accepts a pick only if it is not one of the results of the current multi-selection, which
    // keeps the command from transforming its own output. An agent of another type is refused.
    auto* picker = ZOLSysDynamicCast<ZOLPathElementAgent>(agent);
    const ZOLISpecObject_var multiSel = _TransformManager ? _TransformManager->GetMultiSel() : nullptr;
    return picker && !MultiSelOperations::IsRealFeature(multiSel, picker->GetElementValue());
}

bool ZOLHUXUITransform::IsAValidGeometricalElement(ZOLDialogAgent* agent, void*)
{
    auto* picker = ZOLSysDynamicCast<ZOLPathElementAgent>(agent);
    ZOLSO* values = picker ? picker->GetListOfValues() : nullptr;
    if (!values)
        return false;
    // Runs backwards because a removal shifts the later elements down. With indices 0 to 2,
    // removing 1 moves the old 2 to 1, which has already been examined. The agent's own list is
    // filtered, and the pick is valid if anything remains.
    for (int index = values->GetSize() - 1; index >= 0; --index)
        if (const ZOLPathElement_var path = (*values)[index]; path->GetSubPath("ZOLIStDynAnalysis"))
            values->RemoveElement(path.Get());
    return values->GetSize() > 0;
}
