// OK, repetition and cancel.

#include "command/ZOLHUXUIStateCommand.h"

#include "CommandSupport.h"
#include "InputErrors.h"
#include "ZOLHUXUIStateCommandDelegate.h"
#include "agents/ZOLGuiWorkingSupportServices.h"
#include "multiselection/ZOLHUXMSManager.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/core/ZOLTrace.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/commands/ZOLHUXUIMultiple.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStack.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

#include <algorithm>

namespace {

using PickStatus = ZOLHUXUIStateCommandDelegate::PickStatus;
using ShowStatus = ZOLHUXUIStateCommandDelegate::ShowStatus;

/// The first result of a multi-selection, which is null while it has none; any other feature itself.
ZOLISpecObject_var GetFirstResult(const ZOLISpecObject_var& feature)
{
    // Lists count from 1, so the first result is at index 1, which may be read only when the list
    // is not empty.
    const ZOLListValZOLISpecObject_var results = ListResults(feature);
    return results.IsEmpty() ? nullptr : results[1];
}

/// What a calling command is asked about: a curve, or the first result of a multi-selection. Null for anything else.
ZOLISpecObject_var GetElementToOffer(const ZOLISpecObject_var& feature)
{
    ZOLISpecObject_var element = GetFirstResult(feature);
    if (!element) {
        ZOLSysLogAbend("Erreur a la recuperation du premier enfant du multisel");
        element = feature;
    }
    // A body of dimension 1 is a curve. A surface, of dimension 2, gives null when it stands alone
    // but is offered when it is the first result of a multi-selection.
    const ZOLBody* body = ZOLGmoUtilitiesBody::GetFirstBody(element);
    return body && (body->GetDimension() == 1 || IsMultiSelection(feature)) ? element : nullptr;
}

/// Why the innermost waiting command cannot take the element whatever its field: it would depend on itself, or on
/// what comes after it. Empty when that is not the reason.
ZOLUnicodeString WhyTheWaitingFeatureRefuses(const ZOLGuiCommandStack& stack, const ZOLISpecObject_var& element)
{
    const ZOLListValZOLISpecObject_var waiting = stack.GiveFullStack();
    // The innermost command is the last entry of the stack.
    const ZOLISpecObject_var feature = waiting.IsEmpty() ? nullptr : waiting[waiting.Size()];
    ZOLUnicodeString why;
    if (feature && Failed(ZOLMmrOrderingServices::CheckLink(feature, element, &why)))
        return why;
    return {};
}

// Tries a value on an agent and leaves none behind: the acquisition is initialized before the
// trial, so that an earlier value does not interfere, and again after it, so that the waiting
// command does not find the trial value.
bool WouldAccept(ZOLDialogAgent& agent, ZOLPathElement* path)
{
    agent.InitializeAcquisition();
    const bool accepted = agent.TryValue(path);
    agent.InitializeAcquisition();
    return accepted;
}

void HideContextualChildren(const ZOLISpecObject_var& feature)
{
    ZOLListValZOLISpecObject_var children;
    if (Failed(ZOLGmoMecModServices::GetContextualChildren(feature, children)))
        return;
    for (const ZOLISpecObject_var& child : children) {
        // An inverse local child stays as it is shown, but it loses its contextual display like
        // the others.
        if (!ZOLIHUXInverseLocal_var(child))
            ZOLSurfacicUIStateCommand::ZOLHUXUINoShow(child, false);
        if (const ZOLIHUXContextualVisu_var visu = child)
            visu->UnsetContextualVisu();
    }
    if (IsContextualVisuOff())
        Dispatch(feature, ZOLModify(feature));
}

} // namespace

// Edition and creation for a calling command exclude each other here, and edition wins. The base
// action runs in every case, even after OfferToCallingCommand has shown an error.
bool ZOLHUXUIStateCommand::OkAction(void* data)
{
    const ZOLISpecObject_var feature = GiveMyFeature();
    if (IsEditModeOn())
        FinishEdition(feature);
    else if (feature && GetStartMode() == ZOLCommandMode::FromSelection)
        OfferToCallingCommand(feature);
    return ZOLSurfacicUIStateCommand::OkAction(data);
}

void ZOLHUXUIStateCommand::FinishEdition(const ZOLISpecObject_var& feature)
{
    ZOLListValZOLISpecObject_var edited =
        IsMultiSelection(feature) ? GetRealFeatures() : ZOLListValZOLISpecObject_var{feature};
    // By index and by copy: the list grows during the walk.
    for (int index = 1; index <= edited.Size(); ++index) {
        const ZOLISpecObject_var entry = edited[index];
        if (!entry)
            continue;
        // The children are added to the list being walked, so the walk goes down through all
        // levels: a feature F with an internal child C, which has a child D, is followed by C and
        // then by D. A reference to the entry could dangle once the list grows.
        ZOLGmoMecModServices::GetInternalMechanicalChildren(entry, edited);
        if (const ZOLIHUXOptionalAttrMapManager_var attributes = entry)
            attributes->RemoveUnusedAttributes();
    }
    // The report is cleared for the edited feature itself, not for the entries of the walk.
    if (const ZOLIMfSynchroFailureReportMng_var report = QuillonServices::GetCurrentPart())
        report->RemoveFromReport(feature);
}

void ZOLHUXUIStateCommand::OfferToCallingCommand(const ZOLISpecObject_var& feature)
{
    const ZOLISpecObject_var element = GetElementToOffer(feature);
    const ZOLGuiCommandStack* stack = ZOLGuiCommandStack::Instance();
    if (!element || !stack)
        return;
    const ZOLListPtrZOLDialogAgent agents = stack->GetWaitingAgents();
    if (agents.IsEmpty())
        return;

    if (GetEditor())
        GetEditor()->SetUIActiveObject(_EditorPath);
    ZOLPathElement_var path;
    // Without a path nothing can be tried on the agents, so the method gives up quietly and OK
    // goes on.
    try {
        path = GivePathElementFrom(element);
    } catch (const ZOLError&) {
        return;
    }
    // One agent that takes the element is enough, and the search stops there.
    if (std::any_of(agents.begin(), agents.end(),
                    [&](ZOLDialogAgent* agent) { return WouldAccept(*agent, path.Get()); }))
        return;

    // The reason is passed to the message when the order of features is what forbids the element;
    // otherwise the general message is shown.
    if (const ZOLUnicodeString why = WhyTheWaitingFeatureRefuses(*stack, element); !why.IsEmpty())
        ShowInputError("HUXUIINPUT_ERR_1310", feature, nullptr, 0, why);
    else
        ShowInputError("HUXUIINPUT_ERR_1300", feature);
    // The error keeps the command open, so that the user can make something that will do.
    if (const ZOLIUpdateError_var refused = feature; refused && GiveMyPanel())
        refused->SetUpdateError(MakeComponent<ZOLMfErrUpdate>());
}

bool ZOLHUXUIStateCommand::UpdateOKAction(void* data)
{
    EmptySO();
    const ZOLISpecObject_var edited = GiveMyFeature();
    // Read before the manager finalizes the multi-selection, because afterwards the feature may be
    // a single result and NameResult still has to know that it came from a group.
    const bool multiSelection = IsMultiSelection(edited);
    const bool fromSelection = GetStartMode() == ZOLCommandMode::FromSelection;

    if (edited)
        RestorePickAndShowAtOK(edited);
    // A plain creation passes true and false, an edition in normal mode false and false, and a
    // command started from a selection false and true.
    if (_MSManager)
        _MSManager->FinalizeMultisel(!IsEditModeOn() && !fromSelection, fromSelection);
    // A multi-selection with a single result has now given way to it.
    const ZOLISpecObject_var feature = GiveMyFeature();

    if (fromSelection && !IsEditModeOn() && _CmdInfo && !_CmdInfo->IsRepeatAfterOkMode())
        MarkContextualFeatures();
    if (ZOLHuxJournaling::TstIsJournalActif())
        CreateJournaling();
    // Has to come after the multi-selection is finalized, since the check treats a group and its
    // only remaining result differently, and before the repetition, which is given up when a
    // question has been opened.
    _Delegate->CheckInputOrientations(feature, _UpdateAll, _SubCommandCount);
    NameResult(feature, multiSelection);

    if (_RepetitionRequested && GetStartMode() == ZOLCommandMode::Normal && _SubCommandCount == 0) {
        // A refusal also clears the request, so the flag stays true only when the repetition
        // really starts.
        _RepetitionRequested = !RefuseRepetition(feature);
        if (_RepetitionRequested)
            StartRepetition(feature);
    }

    ZOLIHUXWorkingSupport_var support;
    ZOLGuiGetCurrentWorkingSupport(feature, support);
    if (support && feature)
        support->Register(feature);
    if (IsShapeFeatureModeOn())
        UpdateIcons();
    RestoreEditorPath();
    return ZOLSurfacicUIStateCommand::UpdateOKAction(data);
}

void ZOLHUXUIStateCommand::RestorePickAndShowAtOK(const ZOLISpecObject_var& feature)
{
    // With the inputs display the delegate has changed nothing, unless the feature takes no temporary properties.
    if (IsInputsDisplayOn() && _Delegate->GetPickStatus() == PickStatus::Untouched)
        return;
    // The inputs are restored together with the feature, since the command may have changed their
    // display too.
    ZOLListValZOLISpecObject_var features{feature};
    features.AppendAll(_Inputs);

    for (const ZOLISpecObject_var& each : features)
        _Delegate->RestoreShowStatus(each);
    // Reset after the whole loop, because RestoreShowStatus reads the status for each feature.
    // Reset inside it, the features after the first would not be restored.
    _Delegate->SetShowStatus(ShowStatus::Untouched);

    const InputDescriptionScope scope(InputDescriptionMode::AllCreations);
    for (const ZOLISpecObject_var& each : features)
        _Delegate->RestorePickStatus(each);
    // Restored tells RestorePickAndShowAtCancel that there is nothing left to do. Unlike
    // Untouched, it also keeps SetEditedUnpickable from acting again.
    _Delegate->SetPickStatus(PickStatus::Restored);
}

// Needs _CmdInfo, which UpdateOKAction tests before the call. Each suitable feature is marked, but
// the contextual display is set only on aggregated ones.
void ZOLHUXUIStateCommand::MarkContextualFeatures()
{
    const bool aggregated = _CmdInfo->GetContextualAgregMode() != ZOLHUXUIStateCmdContextualBehavior::NotAggregated;
    for (const ZOLISpecObject_var& feature : GiveMyFeatures()) {
        if (!ZOLIHUXFeatureType_var(feature) || !ZOLIMmiContextualManager_var(feature))
            continue;
        MarkContextual(feature, aggregated);
        if (const ZOLIHUXContextualVisu_var visu = feature; visu && aggregated)
            visu->SetContextualVisu();
    }
}

// Takes the feature as it is after finalization, but the multi-selection flag from before it. A
// group that has shrunk to one result therefore still makes that result the _ResultFeature, and
// this last assignment replaces the father chosen in shape feature mode.
void ZOLHUXUIStateCommand::NameResult(const ZOLISpecObject_var& feature, bool multiSelection)
{
    if (feature && !IsEditModeOn()) {
        if (IsShapeFeatureModeOn())
            _ResultFeature = feature->GetFather();
        else if (GetStartMode() != ZOLCommandMode::FromSelection && ZOLIShapeFeatureBody_var(GetCurrentFeature()))
            SetCurrentFeature(feature);
    }
    if (multiSelection)
        _ResultFeature = feature;
}

/// In a shape body a result that absorbs its input leaves nothing to repeat it on. Tells the user when that is so.
bool ZOLHUXUIStateCommand::RefuseRepetition(const ZOLISpecObject_var& feature)
{
    const ZOLIInputDescription_var description = GetFirstResult(feature);
    if (!description || !ZOLGmoUtilitiesServices::IsFeatureInShapeBody(feature))
        return false;

    // The feature type is asked for within this scope, which lasts until the method returns.
    const InputDescriptionScope scope(InputDescriptionMode::WithModifications);
    const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    const bool inputsAreNotKept = settings && settings->GetKeepMode() == KeepMode::NoKeep && !IsEditModeOn();
    // Either reason is enough: the result is a modification, or the settings say that inputs are
    // not kept. The second counts only for a creation.
    if (description->GetFeatureType() != ZOLInputDescriptionType::Modification && !inputsAreNotKept)
        return false;
    ShowInputError("HUXUIINPUT_ERR_60", nullptr, nullptr, ZOLDlgNotify::kInformation | ZOLDlgNotify::kOkOnly);
    return true;
}

void ZOLHUXUIStateCommand::StartRepetition(const ZOLISpecObject_var& feature)
{
    for (const ZOLISpecObject_var& result : ListResults(feature))
        AddInCSO(result);
    // Done before the repetition command is created, so that this command has a state to wait in
    // instead of ending.
    WaitInsteadOfEnding();

    // Static because _CmdInfo keeps its address after this method has returned.
    static ZOLHUXUIStateCmdInfo sharedDefault;
    if (!_CmdInfo)
        _CmdInfo = &sharedDefault;
    // While this is set, UpdateOKAction and InsertInCurrentContext skip their contextual marking.
    _CmdInfo->SetRepeatAfterOkMode(true);

    if (ZOLVar<ZOLIHUXPointOnCurve>(feature))
        new ZOLHUXUIMultiplePoint(_CmdInfo, "ZOLHUXUIMultiplePoint", 0, ZOLCommandMode::FromSelection);
    else
        new ZOLHUXUIMultiple(_CmdInfo, "ZOLHUXUIMultiple", 0, ZOLCommandMode::FromSelection);
    // The count was 0 when UpdateOKAction decided to repeat; the repetition command is now the one
    // being waited for.
    _SubCommandCount = 1;
}

void ZOLHUXUIStateCommand::WaitInsteadOfEnding()
{
    ZOLDialogState* waiting = nullptr;
    for (ZOLDialogTransition* transition : GetTransitionsFrom(GetCurrentState())) {
        // A transition that already leads to a state is kept; one without a final state would end
        // the dialog and is redirected.
        if (transition->GetFinalState())
            continue;
        // The state and its agent are created at the first ending transition and shared by the
        // later ones. Without any such transition neither is created.
        if (!waiting) {
            waiting = AddDialogState("WaitingStateRepeat");
            _WaitingAgent = MakeComponent<ZOLDialogAgent>("WaitingAgentRepeat", kNotificationAgentBehavior);
            waiting->AddDialogAgent(_WaitingAgent);
        }
        transition->SetFinalState(waiting);
        // The exit from the waiting state has no final state, so the dialog ends there once the
        // agent has received its value.
        AddTransition(waiting, nullptr, IsOutputSetCondition(_WaitingAgent),
                      Action(&ZOLHUXUIStateCommand::UpdateWithRerouteAction));
    }
}

void ZOLHUXUIStateCommand::RestoreEditorPath()
{
    // If the user has moved to another editor, its active object is left alone.
    if (GetEditor() && GetEditor() == ZOLFrmEditor::GetCurrentEditor())
        GetEditor()->SetUIActiveObject(_EditorPath);
}

bool ZOLHUXUIStateCommand::CancelAction(void* data)
{
    _CancelRequested = true;
    _UpdateAll = false;
    // A command started from another one leaves the repeated command of the editor as it is.
    if (GetEditor() && GetStartMode() != ZOLCommandMode::FromSelection)
        GetEditor()->UnsetRepeatedCommand();
    RestoreEditorPath();
    EmptySO();
    return ZOLSurfacicUIStateCommand::CancelAction(data);
}

StatusChange ZOLHUXUIStateCommand::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    // A ZOLError skips the rest of RestoreAtCancel, but the dimensions are still removed and the
    // base class still cancels.
    try {
        RestoreAtCancel(why);
    } catch (const ZOLError&) {
        // The command has to end whatever state the model is in.
    }
    RemoveDimensions(nullptr);
    return ZOLSurfacicUIStateCommand::Cancel(from, why);
}

// The feature may be null, when the command is cancelled before creating one; the steps that need
// it are then skipped, while the current feature and the diagnosis mode are still put back.
void ZOLHUXUIStateCommand::RestoreAtCancel(ZOLNotification* why)
{
    if (ZOLHuxJournaling::TstIsJournalActif())
        ZOLHuxJournaling::LogAOuvrir();

    const ZOLISpecObject_var feature = GiveMyFeature();
    if (feature) {
        RestorePickAndShowAtCancel(feature);
        if (IsShapeFeatureModeOn())
            Dispatch(feature, ZOLMuiRemoveConstraint(feature));
    }
    RestoreCurrentYARFeature();

    const auto* cancellation = ZOLSysDynamicCast<ZOLStateCancelNotification>(why);
    // The model is undone only for an Abort; any other kind of notification fails the cast and
    // undoes nothing.
    if (cancellation && cancellation->GetType() == ZOLStateCancelNotification::Type::Abort)
        ExecuteUndoAtEnd();
    SetDiagnosisModeOff();

    if (feature)
        HideContextualChildren(feature);
    ConfirmToolMode(feature, /*isPrivate=*/false);
    ZOLGmoBuildDiagnosisAdapt::RemoveAllDiagnosesFromCollector();
}

/// Restores whatever the delegate has changed and OK has not put back.
void ZOLHUXUIStateCommand::RestorePickAndShowAtCancel(const ZOLISpecObject_var& feature)
{
    // After an OK the show status is Untouched and the pick status Restored, so both parts are
    // skipped. WasUnpickable does go through, and without a manager it changes nothing.
    if (_Delegate->GetShowStatus() != ShowStatus::Untouched)
        _Delegate->RestoreShowStatus(feature);

    const PickStatus pickStatus = _Delegate->GetPickStatus();
    if (pickStatus != PickStatus::Untouched && pickStatus != PickStatus::Restored) {
        const InputDescriptionScope scope(InputDescriptionMode::AllCreations);
        _Delegate->RestorePickStatus(feature);
    }
}
