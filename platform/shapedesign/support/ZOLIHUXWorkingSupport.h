#pragma once

// Working on a support: a plane or surface of the part on which points are picked in empty space.

#include "platform/math/ZOLMathPlane.h"
#include "platform/model/ZOLICkeParm.h"

ZOL_HANDLE(ZOLIHUXDirection);

class ZOL_API ZOLIHUXGrid : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXGrid, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIHUXGrid);

/// Lines at equal spacings along two axes, H and V, each spacing divided into graduations.
class ZOL_API ZOLIHUXCartesianGrid : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXCartesianGrid, ZOLBaseUnknown);

    enum class Axis { H, V };

    /// A length, and an integer. Either is null until it is set.
    virtual ZOLICkeParm_var GetSpacing(Axis axis) const = 0;
    virtual ZOLICkeParm_var GetGraduations(Axis axis) const = 0;
    virtual void SetSpacing(Axis axis, double spacing, int graduations) = 0;

    /// Null while H is the support's own first direction.
    virtual ZOLIHUXDirection_var GetHDirection() const = 0;
    virtual void SetHDirection(const ZOLIHUXDirection_var& direction) = 0;
};
ZOL_HANDLE(ZOLIHUXCartesianGrid);

/// The plane of a planar support, with the grid's H and V as its directions. Raises an error for any other support.
ZOL_API ZOLMathPlane ZOLHUXGetAxis(const ZOLISpecObject_var& support, const ZOLIHUXCartesianGrid_var& grid);

enum class WorkingSupportKind { WithoutGrid = 1, CartesianGrid = 2 };

/// A feature of late type "HUXWSupport". Its result is the drawing of its grid, which cannot be picked.
class ZOL_API ZOLIHUXWorkingSupport : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXWorkingSupport, ZOLBaseUnknown);

    /// The plane or surface, and the point that lengths are measured from. Either may be null.
    virtual ZOLISpecObject_var GetSupport() const = 0;
    virtual ZOLISpecObject_var GetOrigin() const = 0;

    virtual WorkingSupportKind GetKind() const = 0;
    virtual ZOLIHUXGrid_var GetGrid() const = 0;
    /// Gives a planar support its grid, in place of any former one.
    virtual ZOLIHUXCartesianGrid_var CreateCartesianGrid() = 0;

    /// Notes that the feature was made while this support was current.
    virtual void Register(const ZOLISpecObject_var& feature) = 0;
    virtual bool IsRegistered(const ZOLISpecObject_var& feature) const = 0;
};
ZOL_HANDLE(ZOLIHUXWorkingSupport);

/// Offered by a support of late type "HUX3DWSupport", whose grids come and go with the viewpoint.
class ZOL_API ZOLIHUX3DFurtiveGrid : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUX3DFurtiveGrid, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIHUX3DFurtiveGrid);

/// The group under the part that holds its working supports.
class ZOL_API ZOLIHUXWorkingSupportSet : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXWorkingSupportSet, ZOLBaseUnknown);

    /// A new support of the set; it is not made current.
    virtual ZOLIHUXWorkingSupport_var CreateWorkingSupport(const ZOLISpecObject_var& support,
                                                           const ZOLISpecObject_var& origin) = 0;

    /// Null while the user works on none. Only the current support is shown.
    virtual ZOLIHUXWorkingSupport_var GetCurrent() const = 0;
    virtual void SetCurrent(const ZOLIHUXWorkingSupport_var& support) = 0;
};
ZOL_HANDLE(ZOLIHUXWorkingSupportSet);

/// A geometrical set whose features are drawn in one plane.
class ZOL_API ZOLIHUX2DViewSection : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUX2DViewSection, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetPlane() const = 0;
};
ZOL_HANDLE(ZOLIHUX2DViewSection);

/// A geometrical set whose features lie on one plane or surface.
class ZOL_API ZOLIHUXSection : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXSection, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetSupport() const = 0;
};
ZOL_HANDLE(ZOLIHUXSection);

/// Offered by the container.
class ZOL_API ZOLIHUXWorkingSupportFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXWorkingSupportFactory, ZOLBaseUnknown);

    /// A part has no set until one is asked for with `create`.
    virtual ZOLIHUXWorkingSupportSet_var GetWorkingSupportSet(bool create) = 0;

    /// Each is a new, empty set, last under the part.
    virtual ZOLISpecObject_var Create2DViewSection(const ZOLISpecObject_var& plane) = 0;
    virtual ZOLISpecObject_var CreateSection(const ZOLISpecObject_var& support) = 0;
};
ZOL_HANDLE(ZOLIHUXWorkingSupportFactory);
