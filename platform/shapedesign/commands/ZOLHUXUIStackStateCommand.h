#pragma once

#include "platform/shapedesign/commands/ZOLHUXUIStateCmdInfo.h"
#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"

/// A panel command that keeps its feature up to date, and can wait on the command stack while another one runs.
///
/// Preview updates the feature. OK does too, and fails while the feature has an update error.
class ZOL_API ZOLHUXUIStackStateCommand : public ZOLMMUIPanelStateCmd
{
    ZOL_DECLARE_CLASS(ZOLHUXUIStackStateCommand);

    /// Set by a command whose multi-selection has failing features, before it opens the update-error command. The
    /// return from that command clears it, and is no reactivation: `ActivateCommand` is not called.
    static bool UpdateErrorMS;

    explicit ZOLHUXUIStackStateCommand(ZOLString name, ZOLDlgEngBehavior behavior = 0,
                                       ZOLCommandMode mode = ZOLCommandMode::Normal, bool creation = false,
                                       const ZOLPathElement* workingPath = nullptr,
                                       const ZOLPathElement* activeObject = nullptr,
                                       ZOLHUXUIStateCmdInfo* info = nullptr);

    ZOLHUXUIStateCmdInfo* GetCmdInfo() const { return _CmdInfo; }
    bool IsShapeFeatureModeOn() const;
    bool IsDatumModeOn() const;
    /// What the command hands to the one that waits for it: the result that OK named, else its feature.
    ZOLISpecObject_var GetResultFeature();

    /// The name under which the command stack knows the command.
    virtual const char* GiveMyClassName() { return IsA(); }
    /// The handles and symbols that the command shows in the viewer.
    virtual ZOLList<ZOLCommand*> GiveMyManipulators() { return {}; }

    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Desactivate(ZOLCommand* from, ZOLNotification* why) override;
    bool PreviewAction(void* data) override;

    // In all of these a null feature means the command's own.

    /// Updates the feature, with everything that depends on it when `updateAll` is set, and reports its errors.
    virtual ZOLStatus RunUpdate(ZOLISpecObject_var feature, bool updateAll, bool visualization);
    /// Inserts the feature if it has no father yet, and runs the update.
    ZOLStatus UpdateCurrentFeature(ZOLISpecObject_var feature, bool updateAll, bool visualization);
    /// Under `father`, or in the current set when that is null.
    virtual ZOLStatus InsertInCurrentContext(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& father,
                                             bool datum);
    /// Makes the feature the command's final result: up to date and, in datum mode, a datum.
    ZOLStatus ValidateResult(ZOLISpecObject_var feature, bool updateAll);

    /// The action that ends a command which waited, after OK, under its repetition command.
    bool UpdateWithRerouteAction(void* data);

protected:
    /// Called when the command resumes, and when another one starts over it.
    virtual void ActivateCommand() {}
    virtual void DesactivateCommand() {}

    /// kFalse when new datums stand for the feature, which is then to be removed; kOk when it is a datum already.
    /// Raises the update error of a feature that has no result.
    virtual ZOLStatus ConvertToDatum(const ZOLISpecObject_var& feature);

    /// The next two show nothing while the diagnosis mode is off, as it is at first.
    void SetDiagnosisModeOn() { _DiagnosisMode = true; }
    void SetDiagnosisModeOff() { _DiagnosisMode = false; }
    /// Shows the error that the feature's last build left in the diagnosis collector, if any.
    void DisplayErrorDiagnostic(const ZOLISpecObject_var& feature);
    /// Shows the warnings of the command's feature.
    void DisplayFeatureWarnings();

    bool RunOkActionAndUpdate() override;
    void AfterActivation() override;
    void AfterCancel(bool aborted) override;

    ZOLHUXUIStateCmdInfo* _CmdInfo;
    /// Inputs whose show and pick states a derived command has changed along with its feature's.
    ZOLListValZOLISpecObject_var _Inputs;
    ZOLISpecObject_var _ResultFeature;
    /// How many commands OK has started over this one.
    int _SubCommandCount = 0;
    /// Whether OK, and the questions that follow it, update all that depends on the feature.
    bool _UpdateAll = true;
    bool _RepetitionRequested = false;
    /// Gets its output when the command resumes.
    ZOLDialogAgent_var _WaitingAgent;

private:
    bool _DiagnosisMode = false;
    /// A feature that a datum stands for is removed only at the end, since OK and repetition still work on it.
    ZOLISpecObject_var _Superseded;
};
