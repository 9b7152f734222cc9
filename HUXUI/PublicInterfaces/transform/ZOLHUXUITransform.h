#pragma once

#include "command/ZOLHUXUIStateCommand.h"
#include "transform/ZOLIHUXUITransformPanel.h"

#include "platform/geometry/ZOLGeoFactory.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

class ZOLBody;

/// Base of the commands that create or edit a transformation of one element or, in multi-selection mode, of a list.
///
/// It orders the steps of preview, OK and cancel around the derived command's own, and answers the controls that all
/// transformation panels have: surface or volume, show and hide, remove, remove all, replace, and the list's panel.
///
/// The derived command fills the protected members in its `BuildGraph`, calls `PlugCommonTransitions` on each state
/// that offers those controls, and supplies the pure operations. Those that it has no use for can be empty.
/// docs/writing-a-transformation.md walks through one.
///
/// Its feature type offers `ZOLIHUXMultiSelAccess` and `ZOLIHUXTransfo`. In multi-selection mode each result is a copy
/// of the matrix made when the results become real, at Preview and at OK: an input set on the matrix after that must be
/// set on every real result too.
class QUILLON_API ZOLHUXUITransform : public ZOLHUXUIStateCommand
{
    ZOL_DECLARE_RESOURCE(ZOLHUXUITransform, ZOLSurfacicUIStateCommand);

    /// For an edition.
    ZOLHUXUITransform(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                      ZOLCommandMode mode);
    /// For a creation.
    explicit ZOLHUXUITransform(ZOLHUXUIStateCmdInfo* info = nullptr, const ZOLString& name = "ZOLHUXUITransform",
                               ZOLDlgEngBehavior behavior = 0, ZOLCommandMode mode = ZOLCommandMode::Normal);

    /// The transformation, or the multi-selection.
    ZOLISpecObject_var GiveMyFeature() override;
    /// Whatever needs the panel is skipped while this is null.
    virtual ZOLIHUXUITransformPanel* GetPanel() { return nullptr; }

    bool PreviewAction(void* data) override;
    bool OkAction(void* data) override;
    bool UpdateOKAction(void* data) override;
    bool CancelAction(void* data) override;
    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;
    /// Shows and highlights the elements that the update-error command has left, until the first reactivation.
    void RefreshMultiList() override;

    const char* GiveMyClassName() override = 0;
    ZOLList<ZOLCommand*> GiveMyManipulators() override = 0;
    void UpdateFeat() override = 0;

protected:
    // What the derived command supplies.

    /// Single mode: the feature whose inputs are to be checked; false when there is none.
    virtual bool GiveFeatureToCheck(ZOLISpecObject_var& feature) = 0;
    /// Whether that feature, or the matrix, has all that it needs.
    virtual bool CheckFeatureInputs(const ZOLISpecObject_var& feature) = 0;

    virtual void AddSpecificAgents(ZOLDialogState* state) = 0;
    virtual void AddSpecificTransitions(ZOLDialogState* state) = 0;
    /// Brings panel and preview in step with the model after one of the common actions is undone or redone.
    virtual bool UndoRedoCommonAction(void* data) = 0;

    /// The preview outside shape-feature mode.
    virtual void UpdateOwnPreview() = 0;
    /// The preview in shape-feature mode: sets `_PreviewBody` and `_PreviewFactory`.
    virtual void BuildPreviewBody() = 0;
    virtual void RemovePreview() = 0;
    /// Around the setting of `_PreviewDone`, once the Preview button has created the transformation.
    virtual void BeforePreviewDone() = 0;
    virtual void AfterPreviewDone() = 0;
    /// When the command resumes with its inputs specified, before the preview is refreshed.
    virtual void ReactivateTransform() = 0;
    virtual void AddDimensionFeatures(ZOLListValZOLISpecObject_var& features) = 0;

    /// The elements that the remove agent's notification asks to remove.
    virtual void GetFeaturesToRemove(ZOLNotification* notification, ZOLListValZOLISpecObject_var& features) = 0;
    virtual void AfterListRemove() = 0;
    /// What "remove all" does in single mode.
    virtual void ClearSingleInput() = 0;
    virtual void AfterListRemoveAll() = 0;

    /// At OK, before anything else: for the transformation, or for the matrix and then each real feature.
    virtual void PrepareResultFeature(const ZOLISpecObject_var& feature) = 0;
    /// At OK, when `_CompanionObject` is set.
    virtual void ValidateCompanion() = 0;

    /// The three steps of `Cancel`, which runs at every end of the command.
    virtual void BeginCancel() = 0;
    virtual void ReleaseSpecificAgents() = 0;
    virtual void EndCancel() = 0;

    // What it calls.

    virtual void InitMembers();
    virtual void PlugCommonTransitions(ZOLDialogState* state);
    virtual bool InputsAreSpecified();
    /// Makes OK and Preview sensitive when `InputsAreSpecified`; call it after each change of the inputs.
    virtual void UpdatePanelButtons();
    virtual void UpdateResultFrame();
    virtual void UpdatePreview();
    /// The preview in shape-feature mode: shows the body that `BuildPreviewBody` gives.
    virtual void BrolvekPreview();
    /// Makes the results real and updates them; a platform error on the way is dropped.
    virtual void CreateTransform();

    virtual void DisplayDimensions();
    virtual void HideDimensions();
    virtual void UpdateDimensions();
    virtual void UpdateDimension(const ZOLISpecObject_var& feature);
    /// Null outside multi-selection mode.
    virtual ZOLISpecObject_var GetFirstTransform(const ZOLISpecObject_var& feature);

    /// In the panel's replace mode, lets the first of the picked paths take the place of the chosen line, and takes
    /// that path out of `picked` and that line out of `elements`. kFalse outside replace mode.
    virtual ZOLStatus AnalyseListForReplacement(ZOLSO* picked, ZOLListValZOLISpecObject_var& elements);

    // Actions and conditions for its graph.

    virtual bool ManageVolumeResult(void* data);
    virtual bool ManageButtonShow(void* data);
    virtual bool ManageListRemove(void* data);
    virtual bool ManageListRemoveAll(void* data);
    /// The user pointed at the field of the elements: highlights them.
    virtual bool ManageIndToTransform(void* data);
    /// The user opened the list's panel, and closed it. Neither starts nor ends an agent.
    virtual bool StartMultiSelAgent(void* data);
    virtual bool ExitMultiSelAgent(void* data);
    /// Despite its name, answers whether the list's panel is closed, and changes state: a pick of one of the command's
    /// own results is dropped here, after the line of its input has been selected. Call it before reading the pick.
    virtual bool IsMultiSelAgent(void* data);
    /// Closes the list's panel, if it is open.
    virtual bool CloseLittlePanel(void* data);
    /// The data is the number of a field of the panel.
    virtual bool SetHighlight(void* data);
    virtual bool ResetHighlight(void* data);

    // Filters for its agents.

    /// True when the agent's pick is not one of the command's own results.
    virtual bool IsAFeatureInCurrentMObis(ZOLDialogAgent* agent, void* data);
    /// Refuses dynamic analyses.
    virtual bool IsAValidGeometricalElement(ZOLDialogAgent* agent, void* data);

    void ActivateCommand() override;
    void DesactivateCommand() override;

    // Set by the derived command; the base never sets them. `Cancel` lets go of the agents and of the companion.
    // `PlugCommonTransitions` plugs the show, volume, remove and remove-all agents; the derived command plugs the
    // others.

    ZOLHUXUIFeatureAgent_var _ToTransformAgent;
    ZOLDialogAgent_var _ListToTransformAgent;
    ZOLDialogAgent_var _RemoveAgent;
    ZOLDialogAgent_var _RemoveAllAgent;
    ZOLDialogAgent_var _PushBagAgent;
    ZOLDialogAgent_var _PushCloseAgent;
    ZOLDialogAgent_var _ShowAgent;
    ZOLDialogAgent_var _VolumeResultAgent;
    ZOLBaseUnknown_var _CompanionObject;
    ZOLCSO* _SelectedSet = nullptr;
    ZOLHSO* _HighlightSet = nullptr;

    /// While it is off the base works in single mode; it empties only the sets that are set.
    bool _MultiSelMode = false;
    ZOLHUXMSManager* _TransformManager = nullptr;
    /// These two serve single mode.
    ZOLISpecObject_var _TransformFeature;
    ZOLISpecObject_var _ElementToTransform;

    ZOLGeoFactory_var _PreviewFactory;
    ZOLBody* _PreviewBody = nullptr;

    // Kept by this class.

    const ZOLISpecObject_var _InputFeature; ///< what the edition was started on
    const bool _EditMode;
    bool _PreviewDone;
    bool _Reactivated = false;
    bool _VolumeResult = false;
    bool _ResultFrameLocked = false;
    bool _ElementsHidden = true;
    bool _ListPanelOpen = false;

private:
    ZOLListValZOLISpecObject_var GetElementsToTransform() const;
    ZOLListValZOLISpecObject_var GetRealTransforms() const;
    void HighlightAll(const ZOLListValZOLISpecObject_var& features);
    bool SetResultType(const ZOLISpecObject_var& feature) const;
    void ReturnToSurfaceResult();
    void RemovePreviewBody();

    ZOLPathElement_var _PreviewPath;
};
