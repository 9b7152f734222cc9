#pragma once

#include "Quillon.h"

#include "platform/command/ZOLDialogAgent.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/scene/ZOLBagRep.h"

/// An agent that is an object of its own in the 3D viewer, which the user can click.
///
/// Override `BuildSpec3DRep` to draw it and some of the pointer operations to react, usually by `Send`ing a
/// notification to the father command; `SetVisibility` shows it. Only the first representation that is built answers
/// the pointer, so change that one in place rather than showing the agent anew.
class QUILLON_API ZOLHUXUIObjectAgent : public ZOLDialogAgent
{
    ZOL_DECLARE_CLASS(ZOLHUXUIObjectAgent);

    using ManipulationStyle = ZOL3DManipulator::ManipulationStyle;

    ZOLHUXUIObjectAgent();
    ZOLHUXUIObjectAgent(ManipulationStyle first, ManipulationStyle second, const ZOLString& name);
    ~ZOLHUXUIObjectAgent() override;

    /// Sends a new notification to the father, and has it freed after the event. Without a father nothing is sent, and
    /// the notification stays the caller's.
    virtual void Send(ZOLNotification* notification);
    virtual void Initialize() {}

    /// Makes the representation answer the pointer. Only the first call counts.
    virtual void AddManip(ZOL3DRep* rep);
    /// The last bag built, for as long as the viewer holds it.
    virtual ZOL3DBagRep* GetBagRep() const { return _BagRep.Get(); }
    virtual ZOL3DManipulator* GetManipulator() const { return _Manipulator; }

    // What the pointer does on the object. Here each writes its name to the trace "HUXOBJAGENT".

    virtual void Preactivate(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void EndPreactivate(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void ActivateMan(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void EndActivate(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void BeginManipulate(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void Manipulate(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void EndManipulate(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void Context(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void EndContext(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void Edit(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void EndEdit(ZOLCommand* sender, ZOLNotification* notification, void* data);
    virtual void Move(ZOLCommand* sender, ZOLNotification* notification, void* data);

    /// The object and what is drawn with it, in the part's coordinates. Either may be null.
    virtual ZOL3DRep_var BuildSpec3DRep() { return nullptr; }
    virtual ZOL3DRep_var BuildSpec3DOrnamentRep() { return nullptr; }
    /// A new bag of both, placed as the part is.
    virtual ZOL3DBagRep_var BuildSpec3DBagRep();

private:
    ZOLSysWeakRef<ZOL3DBagRep> _BagRep;
    ZOL3DManipulator* _Manipulator; ///< owned
    bool _ManipulatorFree = true;
};
