/*
 * Takes a transformation command from its start through preview to OK or cancel, for one element
 * or for a list. _MultiSelMode chooses between them: single mode works on _TransformFeature and
 * _ElementToTransform, list mode goes through _TransformManager, whose matrix feature stands for
 * the common settings of the real transforms. InputsAreSpecified is the common gate: it sets the
 * sensitivity of the OK and Preview buttons and decides whether a preview or a creation may build
 * anything. IsShapeFeatureModeOn selects the kind of preview, either a temporary body put in the
 * highlight set or the command's own.
 */
#include "transform/ZOLHUXUITransform.h"

#include "multiselection/ZOLHUXMSManager.h"

#include "platform/core/ZOLTrace.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <utility>

namespace {

// Both arguments are usually converted from features, and a conversion gives null when the feature
// lacks the interface. Features without dimensions are therefore passed over silently.
void HandDimensions(const ZOLIDimVisualization_var& visualization, const ZOLIDimProvider_var& provider)
{
    if (visualization && provider)
        visualization->UpdateDimensions(provider);
}

} // namespace

// Starts on an existing feature. _EditMode stays true and locks the result frame, and it keeps an
// emptied list from resetting the result to a surface.
ZOLHUXUITransform::ZOLHUXUITransform(const ZOLISpecObject_var& feature, const ZOLString& name,
                                     ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
    : ZOLHUXUIStateCommand(name, behavior, mode), _InputFeature(feature), _EditMode(true), _PreviewDone(true)
{
    ZOLHuxJournaling::LogAFermer();
}

ZOLHUXUITransform::ZOLHUXUITransform(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                     ZOLCommandMode mode)
    : ZOLHUXUIStateCommand(info, name, behavior, mode), _EditMode(false), _PreviewDone(false)
{
    // The derived part of the object does not exist yet, so an InitMembers of a derived class is
    // not reached from here.
    ZOLHUXUITransform::InitMembers();
    ZOLHuxJournaling::LogAFermer();
}

// Has to run after the constructor's initialisers: in shape feature mode it turns the _PreviewDone
// they set to false into true.
void ZOLHUXUITransform::InitMembers()
{
    _ToTransformAgent = nullptr;
    _ListToTransformAgent = _RemoveAgent = _RemoveAllAgent = nullptr;
    _PushBagAgent = _PushCloseAgent = _ShowAgent = _VolumeResultAgent = nullptr;
    _CompanionObject = nullptr;
    _SelectedSet = nullptr;
    _HighlightSet = nullptr;
    _TransformFeature = _ElementToTransform = nullptr;
    _PreviewPath = nullptr;
    _PreviewFactory = nullptr;
    _PreviewBody = nullptr;
    if (IsShapeFeatureModeOn())
        _PreviewDone = true;
}

// In list mode this is the multi-selection feature, not a single transform, and it is null while
// there is no manager.
ZOLISpecObject_var ZOLHUXUITransform::GiveMyFeature()
{
    if (!_MultiSelMode)
        return _TransformFeature;
    return _TransformManager ? _TransformManager->GetMultiSel() : nullptr;
}

// Gives both modes the same form: a single element comes back as a list of one. With nothing
// selected or no manager the list is empty, so callers can loop without a test.
ZOLListValZOLISpecObject_var ZOLHUXUITransform::GetElementsToTransform() const
{
    ZOLListValZOLISpecObject_var elements;
    if (_MultiSelMode && _TransformManager)
        _TransformManager->GetMSList(elements, kFirstList);
    else if (!_MultiSelMode && _ElementToTransform)
        elements.Append(_ElementToTransform);
    return elements;
}

// Needs a manager and does not test for one; callers check _TransformManager first.
ZOLListValZOLISpecObject_var ZOLHUXUITransform::GetRealTransforms() const
{
    ZOLListValZOLISpecObject_var features;
    _TransformManager->GetRealFeaturesList(features);
    return features;
}

// The panel

bool ZOLHUXUITransform::InputsAreSpecified()
{
    if (!_MultiSelMode) {
        ZOLISpecObject_var feature;
        return GiveFeatureToCheck(feature) && CheckFeatureInputs(feature);
    }
    if (!_TransformManager) {
        ZOLSysLogAbend("");
        return false;
    }
    // In list mode only the matrix feature's inputs are checked, as it stands for all the results.
    // An empty list fails even if those inputs are complete.
    bool any = false;
    _TransformManager->IsThereAnyFeatureManaged(any);
    return any && CheckFeatureInputs(_TransformManager->GetMatrixFeature());
}

void ZOLHUXUITransform::UpdatePanelButtons()
{
    ZOLIHUXUITransformPanel* panel = GetPanel();
    if (!panel)
        return;
    const Sensitivity sensitivity = SensitiveIf(InputsAreSpecified());
    panel->SetOkSensitivity(sensitivity);
    panel->SetPreviewSensitivity(sensitivity);
}

void ZOLHUXUITransform::UpdateResultFrame()
{
    const ZOLISpecObject_var feature = GiveMyFeature();
    const ZOLISpecObject_var father = feature ? feature->GetFather() : nullptr;
    if (!father)
        return;
    // Either reason is enough to lock the frame. A creation whose feature lies under a hybrid tool
    // gives false || true, so the frame becomes insensitive. Without a feature or a father the
    // earlier lock is kept.
    _ResultFrameLocked = _EditMode || ZOLMecModServices::IsAnHybridTool(father);
    if (ZOLIHUXUITransformPanel* panel = GetPanel())
        panel->SetResultFrameSensitivity(SensitiveIf(!_ResultFrameLocked));
}

// The preview

void ZOLHUXUITransform::ActivateCommand()
{
    // RefreshMultiList returns at once when this is set, so a reactivated command does not fill
    // the panel's list again.
    _Reactivated = true;
    if (IsShapeFeatureModeOn()) {
        RemovePreviewBody();
        if (_HighlightSet)
            _HighlightSet->Empty();
    }
    if (InputsAreSpecified())
        ReactivateTransform();
    UpdatePreview();
}

void ZOLHUXUITransform::DesactivateCommand()
{
    RemovePreview();
}

void ZOLHUXUITransform::UpdatePreview()
{
    if (IsShapeFeatureModeOn())
        BrolvekPreview();
    else
        UpdateOwnPreview();
}

void ZOLHUXUITransform::BrolvekPreview()
{
    // The old path leaves the highlight set before a new body is built; otherwise the set would go
    // on showing the previous preview. If no body results, nothing is added.
    if (const ZOLPathElement_var shown = std::move(_PreviewPath); shown && _HighlightSet)
        _HighlightSet->RemoveElement(shown.Get());
    BuildPreviewBody();
    if (_PreviewBody)
        _PreviewPath = AddInHSO(_PreviewBody->GetImpl());
}

void ZOLHUXUITransform::RemovePreviewBody()
{
    _PreviewPath = nullptr;
    // The member is cleared before the body is removed, so it never points at a removed body, and
    // a second call finds null and does nothing.
    if (const ZOLBody* body = std::exchange(_PreviewBody, nullptr); body && _PreviewFactory)
        _PreviewFactory->Remove(body, RemovalMode::RemoveDependencies);
}

bool ZOLHUXUITransform::PreviewAction(void* data)
{
    if (InputsAreSpecified()) {
        CreateTransform();
        // The flag changes between the two hooks: BeforePreviewDone can still tell a first preview
        // from a later one, while AfterPreviewDone always finds it true.
        BeforePreviewDone();
        _PreviewDone = true;
        AfterPreviewDone();
    }
    // The base in between would update the feature a second time.
    return ZOLMMUIPanelStateCmd::PreviewAction(data);
}

void ZOLHUXUITransform::CreateTransform()
{
    if (_MultiSelMode && !_TransformManager) {
        ZOLSysLogAbend("erreur gestionnaire multiselection");
        return;
    }
    try {
        if (_MultiSelMode) {
            // Dimensions are handed out while the real features still exist. These are destroyed
            // only after the results have been validated, and the full update comes last.
            UpdateDimensions();
            _TransformManager->ValidateResults();
            _TransformManager->DestroyRealFeats();
        }
        UpdateCurrentFeature(nullptr, /*updateAll=*/true, /*visualization=*/false);
    } catch (const ZOLError&) {
        // What could not be built keeps its update error, which OK reports.
    }
}

// The end

bool ZOLHUXUITransform::OkAction(void* data)
{
    if (_MultiSelMode && _TransformManager) {
        PrepareResultFeature(_TransformManager->GetMatrixFeature());
        for (const ZOLISpecObject_var& feature : GetRealTransforms())
            PrepareResultFeature(feature);
    } else {
        PrepareResultFeature(_TransformFeature);
    }

    // Shape feature mode and the edition of a single transform update the feature without asking
    // whether the inputs are complete. The other cases create only when they are.
    if (IsShapeFeatureModeOn() || (_EditMode && !_MultiSelMode)) {
        UpdateDimensions();
        SetSketchList({});
        HideDimensions();
        UpdateCurrentFeature(_TransformFeature, /*updateAll=*/true, /*visualization=*/false);
    } else if (InputsAreSpecified()) {
        if (_SelectedSet)
            _SelectedSet->Empty();
        if (_HighlightSet)
            _HighlightSet->Empty();
        SetSketchList({});
        HideDimensions();
        CreateTransform();
    } else if (const ZOLIUpdateError_var incomplete = _TransformFeature) {
        // With incomplete inputs OK still goes on to the base class, but the feature is left
        // marked with an update error.
        incomplete->SetUpdateError(MakeComponent<ZOLMfErrUpdate>());
    }
    return ZOLHUXUIStateCommand::OkAction(data);
}

bool ZOLHUXUITransform::UpdateOKAction(void* data)
{
    ValidateResult(nullptr, /*updateAll=*/true);
    RemovePreview();
    RestoreCurrentShapeFeature();
    if (_CompanionObject)
        ValidateCompanion();
    return ZOLHUXUIStateCommand::UpdateOKAction(data);
}

bool ZOLHUXUITransform::CancelAction(void* data)
{
    RestoreCurrentShapeFeature();
    return ZOLHUXUIStateCommand::CancelAction(data);
}

StatusChange ZOLHUXUITransform::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    BeginCancel();
    // Agents are released between BeginCancel and EndCancel, and before the preview and the
    // dimensions are taken down.
    _ToTransformAgent = nullptr;
    _ListToTransformAgent = _ShowAgent = _VolumeResultAgent = _PushBagAgent = _PushCloseAgent = nullptr;
    _CompanionObject = nullptr;
    _RemoveAgent = _RemoveAllAgent = nullptr;
    ReleaseSpecificAgents();

    RemovePreview();
    HideDimensions();
    if (IsShapeFeatureModeOn())
        RemovePreviewBody();
    if (_HighlightSet)
        _HighlightSet->Empty();
    EndCancel();
    return ZOLHUXUIStateCommand::Cancel(from, why);
}

// Dimensions

ZOLISpecObject_var ZOLHUXUITransform::GetFirstTransform(const ZOLISpecObject_var& feature)
{
    // Single mode returns null. In list mode the result is the first child, counted from 1, or the
    // feature itself if it cannot have descendants.
    if (!_MultiSelMode)
        return nullptr;
    const ZOLIDescendants_var children = feature;
    return children ? children->GetChildAtPosition(1) : feature;
}

void ZOLHUXUITransform::DisplayDimensions()
{
    ZOLListValZOLISpecObject_var features = GetElementsToTransform();
    AddDimensionFeatures(features);
    SetSketchList(features);
    AppendDimensions(GetFirstTransform(GiveMyFeature()));
}

void ZOLHUXUITransform::HideDimensions()
{
    RemoveDimensions(GetFirstTransform(GiveMyFeature()));
}

void ZOLHUXUITransform::UpdateDimensions()
{
    if (!_MultiSelMode || !_TransformManager) {
        UpdateDim();
        return;
    }
    // In an edition it is the results, not their group, that must stay out of reach.
    const bool groupWasUnpickable = _EditMode && ZOLHUXUIIsInNoPick(GiveMyFeature());
    if (groupWasUnpickable)
        ZOLHUXUIPick(GiveMyFeature());

    const ZOLIDimProvider_var provider = _TransformManager->GetMatrixFeature();
    if (!provider)
        return;
    // The matrix feature provides the dimensions for itself and for every real transform, so one
    // set of values serves the whole list.
    HandDimensions(_TransformManager->GetMatrixFeature(), provider);
    for (const ZOLISpecObject_var& feature : GetRealTransforms()) {
        if (groupWasUnpickable)
            ZOLHUXUINoPick(feature);
        HandDimensions(feature, provider);
    }
}

void ZOLHUXUITransform::UpdateDimension(const ZOLISpecObject_var& feature)
{
    HandDimensions(feature, feature);
}
