/*
 * Lets a dialog agent gain its output from the notifications it was told to expect. Examine
 * matches a notification against those entries, Accept stores it, and SetValuation tells the
 * father command if the agent is listening or else marks the value unheard. Visibility is passed
 * on to a display only where the agent offers one.
 */
#include "platform/command/ZOLDialogAgent.h"

#include "platform/command/ZOLStateCommand.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLDialogAgent, ZOLCommand);

ZOLDialogAgent::ZOLDialogAgent(ZOLString name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
    : ZOLCommand(std::move(name), mode), _Behavior(behavior)
{}

void ZOLDialogAgent::AcceptOnNotify(ZOLCommand* sender, ZOLNotificationClass notification)
{
    // A separate flag marks an entry for any sender, because the weak reference also reads null
    // once a named sender has died.
    _Expected.push_back({!sender, sender, std::string(notification.name)});
}

bool ZOLDialogAgent::Examine(ZOLCommand* sender, ZOLNotification* notification)
{
    const bool accepted = std::any_of(_Expected.begin(), _Expected.end(), [&](const Expected& expected) {
        return (expected.fromAnySender || expected.sender.Get() == sender) &&
               notification->IsAKindOf(expected.notificationClass);
    });
    if (accepted)
        Accept(notification);
    return accepted;
}

bool ZOLDialogAgent::TryValue(ZOLBaseUnknown*)
{
    return false;
}

void ZOLDialogAgent::Accept(ZOLNotification* notification)
{
    _Notification = notification;
    SetValuation();
}

void ZOLDialogAgent::SetValuation()
{
    _State = ValuationState::Valued;
    // ZOLStateCommand::AfterActivation looks for this mark, so a value gained before the agent
    // listened can still fire a transition.
    _Unheard = !_Listening;
    auto* command = ZOLSysDynamicCast<ZOLStateCommand>(GetFather());
    if (command && _Listening)
        command->OnValuation(*this);
}

void ZOLDialogAgent::InitializeAcquisition()
{
    _State = ValuationState::NotValued;
}

void ZOLDialogAgent::SetVisibility(bool visible)
{
    // Showing a shown agent draws it anew.
    if (!std::exchange(_Visible, visible) && !visible)
        return;
    if (const ZOLVar<ZOLIAgentDisplay> display = this)
        display->Display(visible);
}

void ZOLDialogAgent::RequestDelayedDestruction()
{
    SetVisibility(false);
    ZOLCommand::RequestDelayedDestruction();
}

bool ZOLDialogAgent::getResourceValue(std::string_view key, ZOLUnicodeString& text) const
{
    ZOLUnicodeString found = FindResource(key);
    // The caller's text keeps its old value when nothing is found.
    if (found.IsEmpty())
        return false;
    text = std::move(found);
    return true;
}
