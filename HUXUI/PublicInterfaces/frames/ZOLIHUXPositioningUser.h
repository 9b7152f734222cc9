#pragma once

#include "Quillon.h"

#include "platform/core/ZOLDictionary.h"

class ZOLAuiBasicHandle;
class ZOLDialogState;
ZOL_HANDLE(ZOLISpecObject);

extern "C" QUILLON_API const IID IID_ZOLIHUXPositioningUser;

/// How a `ZOLGuiPlanarPosFrame` reports to the command that hosts it. The command has the six operations as its own,
/// and offers the interface with `ZOL_TIE_ROW(ZOLIHUXPositioningUser, TheCommand)`.
class QUILLON_API ZOLIHUXPositioningUser : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLIHUXPositioningUser);

    /// The frame has added one of its four states, in which the command may want its own fields to work.
    virtual void PositioningStateAdded(ZOLDialogState* state) = 0;
    /// The parameters are to be shown or hidden: end the frame's section of the panel and call `BuildLayout` again.
    virtual void RebuildPositioningPanel() = 0;
    /// This element is no longer an origin or a direction of the axis system that had it.
    virtual void PositioningElementReplaced(const ZOLISpecObject_var& previous) = 0;
    virtual void PositioningModified() = 0;
    /// From now on, call the frame's `UpdateManipulators(code)` whenever the handle sends that notification.
    virtual void SubscribeToManipulator(ZOLAuiBasicHandle* handle, ZOLNotification* notification, int code) = 0;
    /// For commands to call on each other; the frame never does.
    virtual void RefreshPositioning() = 0;
};
ZOL_HANDLE(ZOLIHUXPositioningUser);

template <class Class>
class TIEZOLIHUXPositioningUser : public ZOLAdapter<ZOLIHUXPositioningUser, Class>
{
public:
    using ZOLAdapter<ZOLIHUXPositioningUser, Class>::ZOLAdapter;

    void PositioningStateAdded(ZOLDialogState* state) override { this->Target().PositioningStateAdded(state); }
    void RebuildPositioningPanel() override { this->Target().RebuildPositioningPanel(); }
    void PositioningElementReplaced(const ZOLISpecObject_var& previous) override
    {
        this->Target().PositioningElementReplaced(previous);
    }
    void PositioningModified() override { this->Target().PositioningModified(); }
    void SubscribeToManipulator(ZOLAuiBasicHandle* handle, ZOLNotification* notification, int code) override
    {
        this->Target().SubscribeToManipulator(handle, notification, code);
    }
    void RefreshPositioning() override { this->Target().RefreshPositioning(); }
};
