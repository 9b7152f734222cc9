#pragma once

#include "platform/editor/viewer/ZOLManipulator.h"

/// A manipulator that holds its representation, and is itself put into an interactive set. End it with
/// `RequestDelayedDestruction`.
class ZOL_API ZOLVisuHandle : public ZOLManipulator
{
    ZOL_DECLARE_CLASS(ZOLVisuHandle);

    ZOLVisuHandle(ZOLCommand* father, ZOLString name, ZOL3DRep_var rep = nullptr);

    const ZOL3DRep_var& GetRep() const { return _Rep; }
    void SetRep(ZOL3DRep_var rep);

private:
    ZOL3DRep_var _Rep;
};

/// A handle that is clicked and has a menu, but is not dragged.
class ZOL_API ZOL3DVisuHandle : public ZOLVisuHandle
{
    ZOL_DECLARE_CLASS(ZOL3DVisuHandle);

    using ZOLVisuHandle::ZOLVisuHandle;
};
