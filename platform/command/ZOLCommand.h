#pragma once

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/ZOLString.h"

#include <functional>
#include <string_view>
#include <utility>

/// How a command comes to run.
enum class ZOLCommandMode {
    Normal = 0,        ///< cancels every running command
    FromSelection = 1, ///< runs over the waiting command, which then resumes
    Undefined = 3,     ///< never runs by itself: an agent, a dialog, a manipulator
};

/// The answer to `Activate`, `Desactivate` and `Cancel`. A command cannot refuse them.
enum class StatusChange { Completed = 0 };

/// A class of notifications, given by its name or by one of its instances. It stands for the derived classes too.
struct ZOLNotificationClass
{
    ZOLNotificationClass(const char* className) : name(className) {}
    ZOLNotificationClass(const ZOLString& className) : name(className) {}
    ZOLNotificationClass(const ZOLNotification* instance) : name(instance->IsA()) {}

    std::string_view name;
};

/// A node of the command tree: anything that sends or takes notifications.
///
/// A notification climbs from its target through the fathers until a command takes it. One that reaches the top
/// without passing a running command is offered to the active command. A father does not own its children: each is
/// made with `new` and ended by its maker with `RequestDelayedDestruction`, or held by a handle.
///
/// A command built with mode `Normal` or `FromSelection` belongs to the host from then on, and starts at the end of
/// the current event. It gets `Activate` and `Desactivate` in turn, and `Cancel` at every end, OK included.
class ZOL_API ZOLCommand : public ZOLEventSubscriber
{
    ZOL_DECLARE_CLASS(ZOLCommand);

    using NotificationHandler = std::function<void(ZOLCommand* sender, ZOLNotification*)>;

    explicit ZOLCommand(ZOLCommand* father = nullptr, ZOLString name = {});
    ZOLCommand(ZOLString name, ZOLCommandMode mode);
    ZOLCommand(const ZOLCommand&) = delete;
    ZOLCommand& operator=(const ZOLCommand&) = delete;

    const ZOLString& GetName() const { return _Name; }
    void SetName(ZOLString name) { _Name = std::move(name); }
    ZOLCommandMode GetStartMode() const { return _StartMode; }

    /// Null once the father has died.
    ZOLCommand* GetFather() const { return _Father.Get(); }
    void SetFather(ZOLCommand* father) { _Father = father; }

    /// Delivers at once, and tells whether a command took the notification, which stays the caller's. A control sends
    /// to itself, so that its own callbacks come first; a callback passes a notification on by sending to `GetFather`.
    bool SendNotification(ZOLCommand* target, ZOLNotification* notification);

    /// Takes the notifications of a class that reach this command from that sender, or from any when it is null.
    /// The callback ends with either command.
    ZOLCallback AddAnalyseNotificationCB(ZOLCommand* sender, ZOLNotificationClass notification,
                                         NotificationHandler handler);

    template <class Class>
    ZOLCallback AddAnalyseNotificationCB(ZOLCommand* sender, ZOLNotificationClass notification,
                                         void (Class::*method)(ZOLCommand*, ZOLNotification*, void*),
                                         void* data = nullptr)
    {
        return AddAnalyseNotificationCB(sender, notification, [=, this](ZOLCommand* from, ZOLNotification* sent) {
            (static_cast<Class*>(this)->*method)(from, sent, data);
        });
    }

    void RemoveAnalyseNotificationCB(ZOLCallback callback) { RemoveCallback(callback); }

    /// Asked of the sender of a notification: the object of that class which the notification is about, or null.
    virtual ZOLBaseUnknown_var SendObject(std::string_view className, ZOLNotification* notification);

    /// Gives up the reference that `new` gave, after the current event; asking again changes nothing. A running
    /// command ends first, and keeps its changes.
    virtual void RequestDelayedDestruction();
    bool IsDestructionRequested() const { return _DestructionRequested; }

    /// `why` is a `ZOLStateActivateNotification`.
    virtual StatusChange Activate(ZOLCommand* from, ZOLNotification* why);
    /// Another command, `from`, starts over this one.
    virtual StatusChange Desactivate(ZOLCommand* from, ZOLNotification* why);
    /// `why` is a `ZOLStateCancelNotification`. The command is destroyed after the current event.
    virtual StatusChange Cancel(ZOLCommand* from, ZOLNotification* why);

    /// Published by a command that has ended, with its `ZOLStateCancelNotification`, once its changes are kept or
    /// undone.
    static const char* EndEvent() { return "CommandEnd"; }
    /// Published by a waiting command once it is active again and listens to its agents.
    static const char* ResumeEvent() { return "CommandResume"; }

    /// The running command that the user's input goes to, or null.
    static ZOLCommand* GetActiveCommand();
    /// The running command that waits under this one, or null.
    ZOLCommand* GetCallingCommand() const;
    /// Whether this command is on the host's stack, active or waiting, and has not been asked to end.
    bool IsRunning() const;

    /// The catalogues that hold this command's texts: its own class's at level 0, then its bases', then null.
    /// `ZOL_DECLARE_RESOURCE` writes the override. The own one is read when the command first starts, so that a missing
    /// or malformed file is reported even if the command never asks for a text.
    virtual const char* GetResourceFilename(int level = 0) const;
    /// The text of a key in the first of these catalogues that has it; empty when none does.
    ZOLUnicodeString FindResource(std::string_view key, const ZOLListValZOLUnicodeString& parameters = {}) const;

protected:
    /// Asked of each command that a notification reaches; true takes it. Here it runs the callbacks, and a running
    /// command that gets a `ZOLNotifyCancel` is cancelled.
    virtual bool AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification);

    // What an engine does around `Activate`, `Desactivate` and `Cancel`, whether or not their overrides call the base.
    virtual void BeforeFirstActivation() {}
    virtual void AfterActivation() {}
    virtual void BeforeDeactivation() {}
    virtual void BeforeCancel(bool /*aborted*/) {}
    virtual void AfterCancel(bool /*aborted*/) {}

private:
    friend class RunningCommands;

    ZOLString _Name;
    ZOLSysWeakRef<ZOLCommand> _Father;
    ZOLCommandMode _StartMode = ZOLCommandMode::Undefined;
    bool _DestructionRequested = false;
};
ZOL_HANDLE(ZOLCommand);

/// Makes Class.catalog the first resource file of a command or dialog, before those of its base.
#define ZOL_DECLARE_RESOURCE(Class, Base)                                                                              \
public:                                                                                                                \
    const char* GetResourceFilename(int level = 0) const override                                                      \
    {                                                                                                                  \
        return level <= 0 ? #Class : Base::GetResourceFilename(level - 1);                                             \
    }                                                                                                                  \
    static_assert(true)
