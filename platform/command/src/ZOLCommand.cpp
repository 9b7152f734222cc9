/*
 * Gives commands their default behaviour and routes notifications between them. A notification
 * climbs from its target through the fathers until a command takes it, and each command asked
 * either cancels itself or publishes the notification to its callbacks. Starting and ending are
 * only passed on as requests to RunningCommands, which later calls Activate, Desactivate and
 * Cancel.
 */
#include "platform/command/ZOLCommand.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/command/src/RunningCommands.h"
#include "platform/core/ZOLMsgCatalog.h"

#include <string>
#include <string_view>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLCommand, ZOLEventSubscriber);

namespace {

// A callback is a subscription, so that it ends with either command: on the sender when one is named, else on the
// taker itself. The prefixes keep these apart from each other and from the events that a command publishes.
std::string EventName(bool senderIsNamed, std::string_view notificationClass)
{
    return std::string(senderIsNamed ? "sent " : "received ").append(notificationClass);
}

/// Carries the sender along with its notification to the subscriptions.
struct Envelope : ZOLNotification
{
    // Holds no references and lives only during AnalyseNotification, so a handler that needs the
    // notification later must take its own.
    Envelope(ZOLCommand* from, ZOLNotification* content) : sender(from), notification(content) {}

    ZOLCommand* sender;
    ZOLNotification* notification;
};

} // namespace

ZOLCommand::ZOLCommand(ZOLCommand* father, ZOLString name) : _Name(std::move(name)), _Father(father) {}

ZOLCommand::ZOLCommand(ZOLString name, ZOLCommandMode mode) : _Name(std::move(name)), _StartMode(mode)
{
    // An agent is never queued; it hangs under the active command, if there is one. For the other
    // modes the start is only noted, because the derived part of the object is not built yet.
    if (mode == ZOLCommandMode::Undefined)
        _Father = GetActiveCommand();
    else
        RunningCommands::Get().RequestStart(*this);
}

bool ZOLCommand::SendNotification(ZOLCommand* target, ZOLNotification* notification)
{
    if (!target || !notification)
        return false;
    // A callback may give up the last reference to any of the three.
    const ZOLCommand_var sender = this;
    const ZOLNotification_var held = notification;
    for (ZOLCommand_var node = target; node; node = node->GetFather()) {
        if (node->AnalyseNotification(this, notification))
            return true;
        // A command with a start mode of its own ends the climb, and the active command is not
        // tried either. Only a chain made wholly of Undefined commands gets that far.
        if (node->GetStartMode() != ZOLCommandMode::Undefined)
            return false;
    }
    const ZOLCommand_var active = GetActiveCommand();
    return active && active->AnalyseNotification(this, notification);
}

ZOLCallback ZOLCommand::AddAnalyseNotificationCB(ZOLCommand* sender, ZOLNotificationClass notification,
                                                 NotificationHandler handler)
{
    const auto open = [handler = std::move(handler)](ZOLNotification* received) {
        // The cast relies on these event names being published with an Envelope, as
        // AnalyseNotification does.
        const auto& envelope = static_cast<Envelope&>(*received);
        handler(envelope.sender, envelope.notification);
    };
    return AddCallback(sender ? sender : this, EventName(sender, notification.name), open);
}

bool ZOLCommand::AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    // Callbacks do not see a cancel that reaches a command on the stack. An agent is not on it, so
    // an untaken cancel climbs on to its father.
    if (ZOLSysDynamicCast<ZOLNotifyCancel>(notification) && RunningCommands::Get().Holds(*this)) {
        RunningCommands::Get().RequestEnd(*this, true);
        return true;
    }
    Envelope envelope(sender, notification);
    int called = 0;
    // Goes from the notification's own class up through its bases, so a callback on a base class
    // hears derived notifications too. For a class D the order is "sent D", "received D", then the
    // same pair for its base. A match does not stop the loop.
    for (const ZOLMetaClass* kind = notification->GetMetaObject(); kind; kind = kind->GetBase()) {
        called += ZOLPublish(sender, EventName(true, kind->IsA()), &envelope, this);
        called += ZOLPublish(this, EventName(false, kind->IsA()), &envelope, this);
    }
    return called > 0;
}

ZOLBaseUnknown_var ZOLCommand::SendObject(std::string_view, ZOLNotification*)
{
    return nullptr;
}

void ZOLCommand::RequestDelayedDestruction()
{
    // Only the first call goes on, since a second would release the first reference twice.
    // StartNext also reads this flag to drop a command that is still queued.
    if (std::exchange(_DestructionRequested, true))
        return;
    RunningCommands::Get().RequestEnd(*this, false);
    DestroyAfterEvent(*this);
}

// RunningCommands ignores the status that this, Desactivate and Cancel return.
StatusChange ZOLCommand::Activate(ZOLCommand*, ZOLNotification*)
{
    return StatusChange::Completed;
}

StatusChange ZOLCommand::Desactivate(ZOLCommand*, ZOLNotification*)
{
    return StatusChange::Completed;
}

StatusChange ZOLCommand::Cancel(ZOLCommand*, ZOLNotification*)
{
    return StatusChange::Completed;
}

ZOLCommand* ZOLCommand::GetActiveCommand()
{
    return RunningCommands::Get().Active();
}

// The command directly beneath on the stack, which need not be the father; null for the lowest one
// and for agents.
ZOLCommand* ZOLCommand::GetCallingCommand() const
{
    return RunningCommands::Get().Under(*this);
}

bool ZOLCommand::IsRunning() const
{
    return RunningCommands::Get().IsRunning(*this);
}

const char* ZOLCommand::GetResourceFilename(int) const
{
    return nullptr;
}

ZOLUnicodeString ZOLCommand::FindResource(std::string_view key, const ZOLListValZOLUnicodeString& parameters) const
{
    // An override must answer null at some level, or a missing key would keep the loop going. An
    // empty text counts as not found, so the next level is tried.
    for (int level = 0; const char* catalogue = GetResourceFilename(level); ++level) {
        // Those of the bases may well be missing, but not the one that the class itself names.
        if (level > 0 && !ZOLMsgCatalog::Exists(catalogue))
            continue;
        if (ZOLUnicodeString text = ZOLMsgCatalog::BuildMessage(catalogue, key, parameters); !text.IsEmpty())
            return text;
    }
    return {};
}
