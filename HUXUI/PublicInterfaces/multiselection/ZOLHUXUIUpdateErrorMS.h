#pragma once

#include "multiselection/ZOLHUXUIUpdateErrorMSPanel.h"

#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

ZOL_HANDLE(ZOLHUXUIFeatureAgent);

/// Lets the user deal with the real features of a multi-selection that failed to update: deactivate them, delete them
/// or replace their parents. Every feature that is dealt with leaves the panel; those still listed at the end stay as
/// they are, and nothing is updated here.
///
/// A state command opens it over itself from `RunUpdate`. Started normally instead, it never deletes the last real
/// feature, and it ends by opening the edition of the multi-selection.
class QUILLON_API ZOLHUXUIUpdateErrorMS : public ZOLMMUIPanelStateCmd
{
    ZOL_DECLARE_CLASS(ZOLHUXUIUpdateErrorMS);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIUpdateErrorMS, ZOLMMUIPanelStateCmd);

    ZOLHUXUIUpdateErrorMS(const ZOLString& name, ZOLListValZOLISpecObject_var failingFeatures,
                          const ZOLISpecObject_var& multiSel, ZOLCommandMode mode);
    ~ZOLHUXUIUpdateErrorMS() override;

    /// Unless this is set, Delete only deactivates a feature with two inputs, and the command underneath deletes it
    /// later, so that the two input lists stay paired meanwhile.
    void SetNoDeactivateOnDelete(bool deleteAtOnce) { _DeactivateOnDelete = !deleteAtOnce; }

    void BuildGraph() override;
    ZOLDlgDialog* GiveMyPanel() override { return _Panel.Get(); }
    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Desactivate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;

private:
    void BuildPanel();
    void BuildAgents();
    void BuildStates();

    // Actions and conditions; the data is the agent that set them off.
    bool DeactivateFeatures(void* agent);
    bool DeleteFeatures(void* agent);
    bool DeactivateAllFeatures(void* agent);
    bool DeleteAllFeatures(void* agent);
    bool ReplaceFirstParent(void*) { return ReplaceParent(kFirstList); }
    bool ReplaceSecondParent(void*) { return ReplaceParent(kSecondList); }
    bool IsOneLineSelected(void*);
    bool IsFeatureNotAlreadySelected(void*);
    bool IsAFeatureInCurrentMO(ZOLDialogAgent* agent, void*);

    bool ReplaceParent(int which);
    ZOLListValZOLISpecObject_var TakeSelectedFeatures();
    ZOLListValZOLISpecObject_var TakeAllFeatures();
    void ClearErrorsOf(const ZOLListValZOLISpecObject_var& taken);
    void Delete(const ZOLListValZOLISpecObject_var& features, bool oneRemains);
    /// False when the deletion is left to the command that waits underneath.
    bool DeleteUnderCommand(const ZOLISpecObject_var& feature);
    bool RemainsFeatureAfterDelete(int count) const;
    void RemoveFeature(const ZOLISpecObject_var& feature);
    void HandOverParameters(const ZOLISpecObject_var& feature);
    void EditMultiSel();

    ZOLListValZOLISpecObject_var _FailingFeatures;
    ZOLISpecObject_var _MultiSel;
    bool _DeactivateOnDelete = true;

    ZOLSysWeakRef<ZOLHUXUIUpdateErrorMSPanel> _Panel;
    ZOLHUXUIFeatureAgent_var _ReplaceAgent;
    ZOLDialogAgent_var _DeactivateAgent;
    ZOLDialogAgent_var _DeleteAgent;
    ZOLDialogAgent_var _DeactivateAllAgent;
    ZOLDialogAgent_var _DeleteAllAgent;
    ZOLDialogAgent_var _ReplaceParentAgent;
    ZOLDialogAgent_var _ReplaceSecondParentAgent;
};
