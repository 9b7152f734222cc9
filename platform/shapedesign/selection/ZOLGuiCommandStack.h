#pragma once

#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"

class ZOLCommand;
class ZOLDialogAgent;
class ZOLDialogState;
class ZOLHUXUIStackStateCommand;

/// The commands that wait while the user creates one of their inputs from a field's menu.
///
/// A `ZOLGuiCommandStackNotification` starts the creation command of its feature type over the running command, in
/// start mode 1. When that command ends by OK, the waiting one resumes and its agents are offered the new feature as
/// if the user had picked it. Reference axes and planes need no command and are made at once.
class ZOL_API ZOLGuiCommandStack
{
public:
    /// Null when no command waits. The stand-in has one stack, so it has no use for the arguments.
    static ZOLGuiCommandStack* Instance(ZOLCommand* = nullptr, ZOLCommand* = nullptr);

    /// Has the stack answer the requests of menu items that reach the command, for as long as the command lives.
    static void Serve(ZOLHUXUIStackStateCommand& command);

    /// The agents through which the last waiting command takes an element, in the order of its state.
    virtual ZOLList<ZOLDialogAgent*> GetWaitingAgents() const = 0;
    /// The feature of each waiting command, the outermost first; null where a command has none yet.
    virtual ZOLListValZOLISpecObject_var GiveFullStack() const = 0;
    /// The state that each command waits in, the outermost first.
    virtual ZOLList<ZOLDialogState*> GiveStateList() const = 0;

protected:
    ~ZOLGuiCommandStack() = default;
};
