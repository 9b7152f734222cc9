// Update, display, validation and journal.

#include "command/ZOLHUXUIStateCommand.h"

#include "CommandSupport.h"
#include "ZOLHUXUIStateCommandDelegate.h"
#include "command/ZOLHUXUIDialog.h"
#include "multiselection/ZOLHUXMSManager.h"
#include "multiselection/ZOLHUXUIUpdateErrorMS.h"

#include "platform/model/ZOLIInterrupt.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/commands/ZOLUpdateUI.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelServices.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr long kProgressSteps = 1000;

bool IsOutOfDate(const ZOLISpecObject_var& feature)
{
    return feature && !feature->IsUpToDate();
}

void ClearUpdateError(const ZOLIUpdateError_var& feature)
{
    if (feature && feature->IsInError())
        feature->UnsetUpdateError();
}

void RunWithProgress(ZOLUpdateUI& update, const ZOLIInterrupt_var& interrupt)
{
    const ZOLProgressTaskUI_var progress = interrupt ? interrupt->GetProgressTaskUI() : nullptr;
    if (progress) {
        progress->SetRange(0, kProgressSteps);
        progress->SetInterruptible(true);
    }
    update.Run();
    if (progress)
        interrupt->SetProgressTaskUI(nullptr);
}

/// The element of which a result of a multi-selection is the moved copy; null for any other feature.
ZOLISpecObject_var GetTransformedElement(const ZOLISpecObject_var& feature)
{
    ZOLISpecObject_var source;
    if (const ZOLIHUXMultiSelAccess_var access = feature; access && ZOLIHUXTransfo_var(feature))
        access->GetInput(source, kFirstList);
    return source;
}

/// The viewers know a feature by the nearest set above it, and by the child of that set which holds it.
void FindDisplayingSet(const ZOLISpecObject_var& feature, ZOLISpecObject_var& set, ZOLIModelEvents_var& events)
{
    const ZOLISpecScan_var scan = feature;
    const ZOLListValZOLISpecObject_var ancestors = scan ? scan->ListAncestors() : ZOLListValZOLISpecObject_var();
    // The list counts from 1. The search starts at 2 because the entry before the set is needed as
    // the owner of the events: for ancestors A, B, C with B as the first set found, it gives set =
    // B and events = A. If no set is found, both arguments keep what they held.
    for (int index = 2; index <= ancestors.Size(); ++index) {
        if (ZOLIBasicTool_var(ancestors[index])) {
            set = ancestors[index];
            events = ancestors[index - 1];
            return;
        }
    }
}

/// The first result of the shape body, when the pick is of a cell that the body has from one of its features.
ZOLBaseUnknown_var FindNamingSupport(const ZOLIBRepAccess_var& cell, const ZOLISpecObject_var& feature)
{
    const ZOLIShapeFeatureBody_var body = feature;
    // A support is given only when the cell ends in this body but began in another feature; a cell
    // that the body made itself gives null, which leaves the default naming in place.
    if (!cell || !body || cell->GetLastFeature() != feature)
        return nullptr;
    const ZOLISpecObject_var origin = cell->GetInitialFeature();
    const ZOLListValZOLISpecObject_var results = body->ListResults();
    return origin && origin != feature && !results.IsEmpty() ? results[1] : nullptr;
}

} // namespace

// Picks the features to update, runs UpdateOne on each, records errors for a multi-selection and
// then shows the outcome. For a multi-selection, it is the real features that are updated. The
// edited feature is set to the command's own one even when another is passed in.
ZOLStatus ZOLHUXUIStateCommand::RunUpdate(ZOLISpecObject_var feature, bool updateAll, bool visualization)
{
    if (!feature)
        feature = GiveMyFeature();
    if (!feature)
        return kFail;
    ZOLGmoInputDescriptionSwitch::SetCurrentEditedFeature(GiveMyFeature());
    if (ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings())
        settings->SetInterruptMode(false);

    const bool multiSelection = IsMultiSelection(feature);
    ZOLListValZOLISpecObject_var outOfDate = multiSelection ? GetRealFeatures() : ZOLListValZOLISpecObject_var{feature};
    outOfDate.RemoveIf(std::not_fn(IsOutOfDate));

    ZOLListValZOLISpecObject_var failing;
    // A failure does not end the loop, so the remaining features are still updated and `failing`
    // is complete when the error command opens.
    for (const ZOLISpecObject_var& each : outOfDate)
        if (!UpdateOne(each, feature, updateAll, visualization))
            failing.Append(each);

    // This runs even when nothing was out of date, so an error left on the multi-selection is
    // cleared before the early return. OpenUpdateErrorCommand is reached only with at least one
    // failing feature, which it needs.
    if (multiSelection && failing.IsEmpty())
        ClearUpdateError(feature);
    else if (multiSelection)
        OpenUpdateErrorCommand(feature, failing);

    if (outOfDate.IsEmpty())
        return kOk;
    ShowUpdateOutcome(feature, visualization);
    // The status is read from the features after the update, not from `failing`: a feature that
    // reported errors but is now up to date does not give kFail.
    return std::any_of(outOfDate.begin(), outOfDate.end(), IsOutOfDate) ? kFail : kOk;
}

/// Updates `whole` itself or one of its real features, and tells whether that went without errors.
bool ZOLHUXUIStateCommand::UpdateOne(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& whole, bool updateAll,
                                     bool visualization)
{
    const bool single = feature == whole;
    const ZOLUpdateUI_var update = ZOLUpdateUI::CreateUpdateUI();
    if (visualization)
        update->SetUpdateVisuArg(true);
    // Update-all keeps its default only if four things hold: it was asked for, the command is in
    // edit mode, the feature is the whole, and the command did not start from a selection. With
    // updateAll = true outside edit mode, IsEditModeOn() is false and the argument is turned off.
    if (!updateAll || !IsEditModeOn() || !single || GetStartMode() == ZOLCommandMode::FromSelection)
        update->SetUpdateAllArg(false);
    update->SetDestroyOldReport(false);
    update->SetAction(ZOLUpdateUI::Action::Update);
    update->AddElement(feature);
    RunWithProgress(*update, whole);
    DisplayErrorDiagnostic(feature);

    ZOLListValZOLISpecObject_var errorFeatures;
    ZOLListValZOLUnicodeString messages;
    update->GetErrorFeatures(errorFeatures, messages);
    // One member of a multi-selection gets no report here; RunUpdate passes it to
    // OpenUpdateErrorCommand with the other failing ones.
    if (!errorFeatures.IsEmpty() && single && _UpdateReportMode)
        update->CreateReport(ZOLUpdateUI::ReportMode::InCommand);

    // A moved copy takes over the resized bounding box of its source. TransferResizedBB refuses
    // this in edit mode, and its status is ignored here.
    if (const ZOLISpecObject_var source = GetTransformedElement(feature))
        TransferResizedBB(source, feature, true);
    return errorFeatures.IsEmpty();
}

void ZOLHUXUIStateCommand::OpenUpdateErrorCommand(const ZOLISpecObject_var& multiSel,
                                                  const ZOLListValZOLISpecObject_var& failing)
{
    // `failing` must not be empty, as its first entry is read unchecked. That feature lends its
    // error to the multi-selection, so that the whole is in error too.
    const ZOLIUpdateError_var first = failing[1];
    const ZOLIUpdateError_var whole = multiSel;
    if (first && whole && first->IsInError())
        whole->SetUpdateError(first->GetUpdateError());
    UpdateErrorMS = true;

    ZOLHUXUIUpdateErrorMS* command = nullptr;
    if (const ZOLIHUXMultiSelServices_var services = ZOLCreateHUXMultiSelServices())
        services->CreateUpdateErrorCommand(_MSManager->GetMultiSel(), failing, command);
    if (command)
        command->SetNoDeactivateOnDelete(!_InactivationOnUpdate);
}

void ZOLHUXUIStateCommand::ShowUpdateOutcome(const ZOLISpecObject_var& feature, bool visualization)
{
    if (_RecordLevel >= kWarningsRecordLevel)
        DisplayFeatureWarnings();
    if (IsInputsDisplayOn())
        DisplayFeatureAbsorbedInputsInOGSMode();

    // The user must not pick the result as its own input.
    if (!IsMultiSelection(feature)) {
        if (TakesTemporaryPick(feature))
            SetTemporaryPickProperty(feature, false);
        else
            _Delegate->SetEditedUnpickable(feature);
    }
    if (visualization)
        UpdateVisu3D(feature, VisuMode::Refresh);
}

void ZOLHUXUIStateCommand::UpdateVisu3D(ZOLISpecObject_var feature, VisuMode mode, ZOLISpecObject_var fatherHint,
                                        ZOLISpecObject_var eventsOwner)
{
    if (mode == VisuMode::Everything)
        return Update3DVisu();
    if (!feature)
        feature = GiveMyFeature();
    if (!feature)
        return;

    // A multi-selection serves as its own father. For another feature whose father is not a
    // ZOLIBasicTool, the caller's two hints are used, but only as a pair; if either is missing,
    // FindDisplayingSet looks for both.
    ZOLISpecObject_var father = IsMultiSelection(feature) ? feature : feature->GetFather();
    ZOLIModelEvents_var events = feature;
    if (father && !ZOLIBasicTool_var(father)) {
        father = fatherHint;
        events = eventsOwner;
        if (!father || !events)
            FindDisplayingSet(feature, father, events);
    }
    if (!events)
        return;

    // For a refresh, _InsertionMode makes the choice: the first call after an insertion sends
    // ZOLCreate and moves on to Displayed, so the next one sends ZOLModify. In another insertion
    // state a refresh sends nothing.
    if (_InsertionMode == InsertionMode::JustInserted || mode == VisuMode::Create) {
        _InsertionMode = InsertionMode::Displayed;
        events->Dispatch(ZOLCreate(feature, father));
    } else if (mode == VisuMode::Delete) {
        events->Dispatch(ZOLDelete(feature));
    } else if (_InsertionMode == InsertionMode::Displayed || mode == VisuMode::Modify) {
        events->Dispatch(ZOLModify(feature));
    }
}

ZOLStatus ZOLHUXUIStateCommand::ValidateResult(ZOLISpecObject_var feature, bool updateAll)
{
    if (!feature)
        feature = GiveMyFeature();
    if (!feature)
        return kFail;

    const auto* panel = ZOLSysDynamicCast<ZOLHUXUIDialog>(GiveMyPanel());
    if (panel && GetStartMode() == ZOLCommandMode::Normal && _SubCommandCount == 0)
        _RepetitionRequested = panel->IsRepetitionOn();

    if (!IsShapeFeatureModeOn()) {
        ZOLSurfacicUIStateCommand::ValidateResult(feature, updateAll);
        return kOk;
    }
    // `updateAll` reaches only the base class. Here the update asks for everything whatever the
    // caller passed, and leaves the display to the Redraw calls below.
    if (const ZOLIShapeInOutPlugs_var plugs = feature) {
        plugs->Plug(nullptr, nullptr);
        UpdateCurrentFeature(feature, /*updateAll=*/true, /*visualization=*/false);
    }
    if (!IsEditModeOn())
        SetCurrentFeature(feature);
    Redraw(feature);
    Redraw(feature->GetFather());
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommand::initMultiSelMode(ZOLHUXMSManager*& manager, ZOLISpecObject_var matrix,
                                                 ZOLISpecObject_var multiSel)
{
    _MSManager = MakeComponent<ZOLHUXMSManager>(matrix, multiSel);
    _MSManager->SetMisc(GetISO(), IsEditModeOn());
    // The caller gets a plain pointer to the object that _MSManager holds.
    manager = _MSManager.Get();

    // Only a multi-selection made by the manager goes on; one passed in is left as it is. The new
    // one is put in the current context and then has its direct children removed.
    const ZOLISpecObject_var created = multiSel ? nullptr : _MSManager->GetMultiSel();
    if (!created)
        return kOk;
    InsertInCurrentContext(created, nullptr, false);
    if (const ZOLIDescendants_var group = created)
        for (const ZOLISpecObject_var& child : group->GetDirectChildren())
            group->RemoveChild(child);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommand::CreateJournaling()
{
    const ZOLStatus status = CreationJournal(GiveMyFeature(), _JournalData);
    // The data is taken out of _JournalData before it is removed, so the member does not keep a
    // removed object. This happens whether or not CreationJournal succeeded.
    if (const LifeCycleObject_var data = std::exchange(_JournalData, nullptr))
        data->remove();
    return status;
}

bool ZOLHUXUIStateCommand::IsCreationOutsideYARModeOn() const
{
    return _CmdInfo && _CmdInfo->IsCreationOutsideYARModeOn();
}

ZOLStatus ZOLHUXUIStateCommand::InitializeCurrentYARFeature(const ZOLISpecObject_var&)
{
    if (IsCreationOutsideYARModeOn())
        _SavedCurrentFeature = GetCurrentFeature();
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommand::RestoreCurrentYARFeature()
{
    if (!IsCreationOutsideYARModeOn() || !_SavedCurrentFeature)
        return kOk;
    const ZOLISpecObject_var feature = GiveMyFeature();
    // The saved feature becomes current again unless the command's feature has the same father; in
    // that case the current feature is left alone.
    if (!feature || feature->GetFather() != _SavedCurrentFeature->GetFather())
        SetCurrentFeature(_SavedCurrentFeature);
    UpdateVisu3D(nullptr, VisuMode::Everything);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommand::InitializeCurrentShapeFeature(const ZOLISpecObject_var& feature)
{
    if (!IsShapeFeatureModeOn())
        return kOk;
    // Saved only while nothing is held yet, so a second call does not replace the original with
    // the feature made current below.
    if (!_SavedShapeFeature)
        _SavedShapeFeature = GetCurrentFeature();
    if (const ZOLIShapeFeatureBody_var body = feature) {
        const ZOLIShapeFeatureProperties_var properties = feature;
        SetCurrentFeature(properties && properties->CanBeCurrent() ? feature : body->GetElementToMakeCurrent());
    }
    UpdateVisu3D(feature, VisuMode::Everything);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommand::RestoreCurrentShapeFeature()
{
    if (!IsShapeFeatureModeOn())
        return kOk;
    if (_SavedShapeFeature)
        SetCurrentFeature(_SavedShapeFeature);
    UpdateVisu3D(nullptr, VisuMode::Everything);
    return kOk;
}

ZOLStatus ZOLHUXUIStateCommand::TransferResizedBB(const ZOLISpecObject_var& source, const ZOLISpecObject_var& target,
                                                  bool notify)
{
    if (IsEditModeOn())
        return kFail;
    const ZOLStatus status = ZOLGmoUtilitiesServices::ReportBoundingBox(source, target);
    if (status == kOk && notify)
        Dispatch(target, ZOLModify(target));
    return status;
}

// Returns true on each path, so it turns no pick down; its work is to set the support used for
// naming. `behavior` is a local copy, cleared first so that the support of an earlier pick does
// not stay, and it must be written back at the end to take effect.
bool ZOLHUXUIStateCommand::IsAValidFeatBrepForPart(ZOLDialogAgent* agent, void*)
{
    auto* featureAgent = ZOLSysDynamicCast<ZOLFeatureAgent>(agent);
    if (!featureAgent)
        return true;
    ZOLFeatureAgent::AgentBehavior behavior = featureAgent->GetAgentBehavior();
    behavior.support = nullptr;
    try {
        if (!ZOLFeatureAgent::ElementInContext(featureAgent->GetValue()))
            behavior.support = FindNamingSupport(featureAgent->GetElementValue(), GiveMyFeature());
    } catch (const ZOLError&) {
        // A pick that cannot be resolved keeps the default naming; the agent's own checks deal with it.
    }
    featureAgent->SetAgentBehavior(std::move(behavior));
    return true;
}
