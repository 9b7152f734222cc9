#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDialog.h"
#include "platform/shapedesign/commands/ZOLSurfacicUIStateCommand.h"

#include <utility>

class ZOLError;
ZOL_HANDLE(ZOLHUXMSManager);
ZOL_HANDLE(ZOLHUXUIStateCommandDelegate);

/// The base of every creation and edition command of the workbench. docs/writing-a-command.md walks through one.
///
/// A derived command supplies `BuildGraph`, `GiveMyFeature`, `GiveMyPanel` and `CreationJournal`. It inserts a new
/// feature with `InsertInCurrentContext`, calls `RunUpdate` when an input has changed, and calls `ValidateResult` from
/// its `UpdateOKAction` before this class's. In return it gets the update with its report, the pick and show states
/// of the edited feature put back at the end, the hand-over to a calling command, datum conversion, orientation
/// questions, repetition after OK, and a cancel that leaves no trace.
///
/// The host owns the command, which owns its multi-selection manager. A null feature argument means the command's own.
class QUILLON_API ZOLHUXUIStateCommand : public ZOLSurfacicUIStateCommand
{
    ZOL_DECLARE_CLASS(ZOLHUXUIStateCommand);

    /// What `UpdateVisu3D` tells the viewers.
    enum class VisuMode {
        Refresh = 0, ///< a creation if the feature was just inserted, else a modification once it is displayed
        Create = 1,
        Everything = 2,
        Delete = 3,
        Modify = 4,
    };

    /// For an edition. The edited feature is shown while the command runs, or hidden, as `keepEditedShown` says.
    ZOLHUXUIStateCommand(const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode,
                         bool keepEditedShown = true);
    /// For a creation. The information, which may be null, must outlive the command.
    ZOLHUXUIStateCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                         ZOLCommandMode mode, const ZOLPathElement* workingPath = nullptr,
                         const ZOLPathElement* activeObject = nullptr, bool keepEditedShown = true);
    ~ZOLHUXUIStateCommand() override;

    /// Puts the state of this class back as the constructors leave it, and registers the record level.
    void Initialize();
    int GetRecordToolLevel() const { return _RecordLevel; }

    // Life cycle. An override calls the operation that it overrides.

    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Desactivate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;
    bool EnterFirstStateAction(void* data) override;
    /// Runs once, when the first state is first entered.
    virtual bool InitAction(void* data);
    bool OkAction(void* data) override;
    bool UpdateOKAction(void* data) override;
    bool CancelAction(void* data) override;

    /// Called at the end of every activation.
    virtual void UpdateFeat() {}
    /// Called before that, on every activation but the first.
    virtual void RefreshMultiList() {}
    /// Called at OK while the journal is active, with the feature and `_JournalData`.
    virtual ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& data) = 0;

    // Update

    /// Fails when a feature is still not up to date afterwards; the user has then been told why.
    ZOLStatus RunUpdate(ZOLISpecObject_var feature, bool updateAll, bool visualization) override;
    /// The last two arguments serve a feature that does not lie directly in a set; either may be null.
    virtual void UpdateVisu3D(ZOLISpecObject_var feature, VisuMode mode, ZOLISpecObject_var fatherHint = nullptr,
                              ZOLISpecObject_var eventsOwner = nullptr);
    /// Also notes whether the panel asks for repetition.
    ZOLStatus ValidateResult(ZOLISpecObject_var feature, bool updateAll);

    // Multi-selection

    /// With a null `multiSel` a new, empty one is inserted.
    ZOLStatus initMultiSelMode(ZOLHUXMSManager*& manager, ZOLISpecObject_var matrix, ZOLISpecObject_var multiSel);
    /// Null outside multi-selection mode.
    virtual ZOLHUXMSManager* GetManager();
    /// Whether the update-error command deactivates, rather than deletes, a failing feature that has both its inputs.
    virtual void SetInactivationOnUpdate(bool on) { _InactivationOnUpdate = on; }

    // Insertion

    /// Under `father`, or else in the current set or body. A feature that has a father is left where it is.
    ZOLStatus InsertInCurrentContext(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& father,
                                     bool datum) override;
    /// The same without a command. When one is given, its modes hold over the other arguments.
    static ZOLStatus InsertInCurrentContext(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& father,
                                            bool datum, bool shapeFeatureMode, bool outsideWorkbench, bool editMode,
                                            ZOLHUXUIStateCommand* command, ZOLHUXUIStateCmdInfo* info,
                                            ZOLCommandMode startMode);
    /// The current feature of the part that holds this one, or null.
    static ZOLISpecObject_var GetCurrentFeat(const ZOLISpecObject_var& feature);

    // Display of features. Here a null feature is a failure, except for the dimensions.

    ZOLStatus ZOLHUXUIPick(const ZOLISpecObject_var& feature);
    ZOLStatus ZOLHUXUINoPick(const ZOLISpecObject_var& feature);
    bool ZOLHUXUIIsInNoPick(const ZOLISpecObject_var& feature) const;
    /// Also fails when the feature is already as asked.
    ZOLStatus SetPickMode(const ZOLISpecObject_var& feature, bool pickable);
    /// Components from 0 to 255. The change is announced by `notified`, or by the feature when that is null.
    ZOLStatus ZOLHUXUIColor(const ZOLISpecObject_var& feature, int red, int green, int blue,
                            const ZOLISpecObject_var& notified = nullptr);
    virtual void AppendDimensions(ZOLISpecObject_var feature);
    virtual void RemoveDimensions(ZOLISpecObject_var feature);
    void UpdateDim();
    /// Does nothing: the dimensions of a sketch are its own affair.
    void ShowHideSketchDim(bool) {}

    /// The features that every activation updates.
    const ZOLListValZOLISpecObject_var& GetSketchList() const { return _SketchList; }
    void SetSketchList(ZOLListValZOLISpecObject_var sketches) { _SketchList = std::move(sketches); }

    // Messages. Each `ZOLHUXUINotify` blocks until the user has answered, and returns the answer, or 0 when nothing
    // was shown. An error that is passed is flushed. For keys and agent names see `ZOLGuiNLSMessage`.

    int ZOLHUXUINotify(ZOLError*& error, ZOLDlgStyle style);
    int ZOLHUXUINotify(const ZOLString& key, const ZOLListValZOLUnicodeString* parameters, ZOLDlgStyle style,
                       const ZOLString& agentName);
    int ZOLHUXUINotify(const ZOLString& key, ZOLDlgStyle style, const ZOLString& agentName);
    /// Shows the error behind a failing status.
    int ZOLHUXUINotify(ZOLStatus status, ZOLDlgStyle style);

    /// These notify, then have the command cancelled after the event. They answer true, for an action to return.
    bool ZOLHUXUIRequestCancel(ZOLError*& error);
    bool ZOLHUXUIRequestCancel(const ZOLString& key, const ZOLListValZOLUnicodeString* parameters);
    bool ZOLHUXUIRequestCancel(ZOLStatus status);

    // Undo and help

    /// Lets the user return, with Undo, to the panel's values as they now are.
    ZOLStatus RegisterUndo();
    /// Has the sketches among the feature's inputs drawn as they are after the command is undone or redone.
    ZOLCommandGlobalUndo_var GetGlobalUndo() override;
    static void GlobalUndo(void* sketches);
    static void GlobalRedo(void* sketches);
    static void CleanGlobalUndoData(void* sketches);
    void GetLongHelpIdKey(ZOLString& key, ZOLString& catalogue) override;

    bool IsCloudFeatureModeOn() const;
    /// Obsolete: OK checks the orientations by itself.
    int CheckOrientations();

    /// A filter for feature agents. It accepts everything, and has a sub-element of the command's own shape body
    /// referred to through the body's first attribute.
    bool IsAValidFeatBrepForPart(ZOLDialogAgent* agent, void* data);

protected:
    /// A creation from another workbench saves the current feature, and gives it back when it ends.
    bool IsCreationOutsideYARModeOn() const;
    ZOLStatus InitializeCurrentYARFeature(const ZOLISpecObject_var& feature);
    ZOLStatus RestoreCurrentYARFeature();
    /// The same in shape-feature mode, where the derived command calls both.
    ZOLStatus InitializeCurrentShapeFeature(const ZOLISpecObject_var& feature);
    ZOLStatus RestoreCurrentShapeFeature();

    /// Gives a new feature the display size of another. Fails in an edition.
    ZOLStatus TransferResizedBB(const ZOLISpecObject_var& source, const ZOLISpecObject_var& target, bool notify);

    /// Whether a failing update of a single feature is reported to the user.
    bool _UpdateReportMode = true;
    /// When set, `AppendDimensions` shows nothing.
    bool _NoDimensions = false;
    /// Handed to `CreationJournal`, then deleted.
    ZOLISpecObject_var _JournalData;
    bool _CancelRequested = false;

private:
    /// What the viewers know of the feature.
    enum class InsertionMode { NotInserted = 0, Displayed = 1, JustInserted = 2 };

    ZOLStatus ConvertToDatum(const ZOLISpecObject_var& feature) override;
    ZOLStatus ConvertChildrenToDatums(const ZOLISpecObject_var& multiSel);
    ZOLStatus CreateJournaling();

    void CreateDelegate(bool keepEditedShown);
    void MakeActiveObject(const ZOLISpecObject_var& feature);
    void PrepareEditedFeature(const ZOLISpecObject_var& feature);
    void BeginOrResume(const ZOLISpecObject_var& feature, ZOLNotification* why);
    ZOLListValZOLISpecObject_var GetRealFeatures() const;

    bool UpdateOne(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& whole, bool updateAll,
                   bool visualization);
    void OpenUpdateErrorCommand(const ZOLISpecObject_var& multiSel, const ZOLListValZOLISpecObject_var& failing);
    void ShowUpdateOutcome(const ZOLISpecObject_var& feature, bool visualization);

    void FinishEdition(const ZOLISpecObject_var& feature);
    void OfferToCallingCommand(const ZOLISpecObject_var& feature);
    void RestorePickAndShowAtOK(const ZOLISpecObject_var& feature);
    void MarkContextualFeatures();
    void NameResult(const ZOLISpecObject_var& feature, bool multiSelection);
    bool RefuseRepetition(const ZOLISpecObject_var& feature);
    void StartRepetition(const ZOLISpecObject_var& feature);
    void WaitInsteadOfEnding();
    void RestoreEditorPath();
    void RestoreAtCancel(ZOLNotification* why);
    void RestorePickAndShowAtCancel(const ZOLISpecObject_var& feature);

    ZOLVar<ZOLHUXUIStateCommandDelegate> _Delegate;
    ZOLVar<ZOLHUXMSManager> _MSManager;
    ZOLISpecObject_var _SavedCurrentFeature;
    ZOLListValZOLISpecObject_var _SketchList;
    ZOLPathElement _EditorPath;
    InsertionMode _InsertionMode;
    int _RecordLevel = 0;
    bool _InactivationOnUpdate = false;
    bool _FirstStateEntered = false;
    bool _FirstActivation = true;
};
