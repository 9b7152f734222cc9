#pragma once

#include "platform/command/ZOLCommand.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

ZOL_HANDLE(ZOLDialogAgent);

/// Flags of an agent or a command. The engine only keeps them; each kind of agent reads its own.
using ZOLDlgEngBehavior = std::uint64_t;

/// The behaviour of an agent that only waits for a notification, such as a button's.
inline constexpr ZOLDlgEngBehavior kNotificationAgentBehavior = 0x40;

/// Says whether the value that an agent has just acquired will do.
using ZOLAcquisitionFilter = std::function<bool(ZOLDialogAgent*)>;

/// Waits for one input of a state command, and has an output once it has come.
///
/// An agent listens while a state that holds it is the current one of the active command; it gets `Activate` and
/// `Desactivate` accordingly, and `Cancel` when the command ends. Its output stays set until `InitializeAcquisition`,
/// which is the first thing that most actions call. Until a state takes it, its father is the active command.
class ZOL_API ZOLDialogAgent : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLDialogAgent);

    enum class ValuationState { NotValued = 0, Valued = 1, PreValued = 2 };

    explicit ZOLDialogAgent(ZOLString name, ZOLDlgEngBehavior behavior = 0,
                            ZOLCommandMode mode = ZOLCommandMode::Undefined);

    ZOLDlgEngBehavior GetBehavior() const { return _Behavior; }
    void SetBehavior(ZOLDlgEngBehavior behavior) { _Behavior = behavior; }

    /// Adds a class of notifications that set the output, from that sender or, when it is null, from any.
    void AcceptOnNotify(ZOLCommand* sender, ZOLNotificationClass notification);

    /// Offers a notification that reached the command; true takes it from the agents that follow in the state.
    virtual bool Examine(ZOLCommand* sender, ZOLNotification* notification);

    /// Whether the agent would accept the value. A plain agent accepts none.
    virtual bool TryValue(ZOLBaseUnknown* value);

    /// Sets the output as if that notification, which may be null, had come.
    void Accept(ZOLNotification* notification = nullptr);
    /// Sets the output. If the agent is listening, its command then tries the transitions of the current state.
    void SetValuation();
    virtual void InitializeAcquisition();

    bool IsOutputSet() const { return _State == ValuationState::Valued; }
    ValuationState GetValuationState() const { return _State; }
    void SetValuationState(ValuationState state) { _State = state; }
    bool IsListening() const { return _Listening; }

    /// The last notification accepted, for as long as it lives; `InitializeAcquisition` leaves it.
    ZOLNotification* GetCurrentNotification() const { return _Notification.Get(); }

    /// Called when the user undoes or redoes the step that this agent set off.
    virtual ZOLStatus UndoValue() { return kOk; }
    virtual ZOLStatus RedoValue() { return kOk; }

    /// Shows or hides the representation of an agent that has one, in the current editor.
    void SetVisibility(bool visible);
    bool IsVisible() const { return _Visible; }
    void RequestDelayedDestruction() override;

    /// The class that the resource file of a level is named after.
    virtual const char* GetResourceClass(int level = 0) const { return GetResourceFilename(level); }
    /// Whether a level's resource file has another name than its class; none has.
    virtual bool IsOtherResourceFile(int /*level*/ = 0) const { return false; }
    /// Leaves the text alone, and answers false, when no resource file has the key.
    bool getResourceValue(std::string_view key, ZOLUnicodeString& text) const;

private:
    friend class ZOLStateCommand;

    struct Expected
    {
        bool fromAnySender;
        ZOLSysWeakRef<ZOLCommand> sender;
        std::string notificationClass;
    };

    ZOLDlgEngBehavior _Behavior;
    std::vector<Expected> _Expected;
    ZOLSysWeakRef<ZOLNotification> _Notification;
    ValuationState _State = ValuationState::NotValued;
    bool _Listening = false;
    bool _Unheard = false; ///< its output was set while it was not listening
    bool _Visible = false;
};

using ZOLListPtrZOLDialogAgent = ZOLList<ZOLDialogAgent*>;

/// The extension through which the editor, a higher layer, carries out `SetVisibility`.
class ZOL_API ZOLIAgentDisplay : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIAgentDisplay, ZOLBaseUnknown);

    virtual void Display(bool visible) = 0;
};
