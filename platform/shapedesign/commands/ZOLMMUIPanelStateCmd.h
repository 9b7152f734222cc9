#pragma once

#include "platform/shapedesign/commands/ZOLMMUIStateCommand.h"

#include <vector>

class ZOLDlgDialog;

/// A state command with a panel, whose buttons work in every *panel state*.
///
/// OK runs `OkAction`, then the update, then `UpdateOKAction`; when one of them fails the command stays open. Cancel,
/// the close box and Escape run `CancelAction`. Preview and Apply run their actions and stay in the state. The base
/// becomes the panel's father, shows it while the command is active, and ends it with the command.
class ZOL_API ZOLMMUIPanelStateCmd : public ZOLMMUIStateCommand
{
    ZOL_DECLARE_CLASS(ZOLMMUIPanelStateCmd);

    using ZOLMMUIStateCommand::ZOLMMUIStateCommand;

    /// The classic panel, or null. It is usually made in `BuildGraph`.
    virtual ZOLDlgDialog* GiveMyPanel() = 0;
    /// The immersive panel of a command that has one; it is treated the same way.
    virtual ZOLDlgDialog* GiveMyVidPanel() { return nullptr; }

    ZOLDialogState* GetInitialPanelState(const ZOLString& name);
    ZOLDialogState* AddPanelState(const ZOLString& name);

    virtual bool OkAction(void* data);
    virtual bool UpdateOKAction(void* data);
    virtual bool CancelAction(void* data);
    virtual bool PreviewAction(void* data);
    /// By default the same as Preview.
    virtual bool ApplyAction(void* data);

protected:
    /// What OK does before `UpdateOKAction`; false keeps the command open. This base has nothing to update.
    virtual bool RunOkActionAndUpdate() { return OkAction(nullptr); }
    /// Whether OK has gone through. The command may still be waiting under another one.
    bool IsValidated() const { return _Phase == Phase::Validated; }

    void BeforeFirstActivation() override;
    void AfterActivation() override;
    void BeforeDeactivation() override;
    void BeforeCancel(bool aborted) override;
    void AfterCancel(bool aborted) override;

private:
    class ButtonAgent;
    enum class Phase { Open, Validated, Cancelled };

    ZOLDialogState* PlugButtons(ZOLDialogState* state);
    bool Validate();
    bool GiveUp();
    std::vector<ZOLDlgDialog*> GetPanels();

    Phase _Phase = Phase::Open;
    std::vector<ZOLSysWeakRef<ZOLCommand>> _PanelsToEnd;
};

/// Offered by every dialog, which through it takes part in the undo history of the command that is its father.
class ZOL_API ZOLDialogAgentExt : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLDialogAgentExt, ZOLBaseUnknown);

    /// The behaviour with which the user's changes in the dialog can be undone.
    static constexpr ZOLDlgEngBehavior kWithUndo = 32;

    virtual void SetBehavior(ZOLDlgEngBehavior behavior) = 0;
    /// With that behaviour, lets the user return to the values as they now are. The stand-in has no use for the
    /// argument.
    virtual void RegisterUndoStep(int) = 0;
};
ZOL_HANDLE(ZOLDialogAgentExt);
