#pragma once

#include "platform/scene/ZOLViewpoint.h"

#include <utility>
#include <vector>

/// Names part of a scene that is to be drawn again: a viewpoint, a bag in it and children of that bag.
class ZOL_API ZOLRepPath
{
public:
    ZOLRepPath(ZOLViewpoint& viewpoint, ZOLRep_var bag) : _Viewpoint(&viewpoint), _Bag(std::move(bag)) {}

    /// A null representation is passed over.
    void AddRep(ZOLRep_var rep);

    ZOLViewpoint* GetViewpoint() const { return _Viewpoint.Get(); }
    const ZOLRep_var& GetBag() const { return _Bag; }
    const std::vector<ZOLRep_var>& GetReps() const { return _Reps; }

private:
    ZOLSysWeakRef<ZOLViewpoint> _Viewpoint;
    ZOLRep_var _Bag;
    std::vector<ZOLRep_var> _Reps;
};

namespace ZOLVisDrawPath {

/// A representation that paints those of the path once more, for `ZOLViewpoint::AddRepOnTop`. Picks go through it.
ZOL_API ZOL2DRep_var CreateDrawPath2DRep(const ZOLRepPath& path);

} // namespace ZOLVisDrawPath
