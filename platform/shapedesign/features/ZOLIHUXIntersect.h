#pragma once

#include "platform/model/ZOLISpecObject.h"

/// One of the points where a line meets a surface. It offers `ZOLIHUXPreviewMultiple`: the solutions come in the order
/// of the line, each oriented 1 where the line goes the way of the surface's normal and -1 where it goes against it.
class ZOL_API ZOLIHUXIntersect : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXIntersect, ZOLBaseUnknown);

    virtual void SetLine(const ZOLISpecObject_var& line) = 0;
    virtual void SetSurface(const ZOLISpecObject_var& surface) = 0;
    /// From 0.
    virtual void SetSolution(int solution) = 0;
};
ZOL_HANDLE(ZOLIHUXIntersect);

/// A feature without father or inputs.
ZOL_API ZOLIHUXIntersect_var ZOLCreateIntersect(const ZOLIContainer_var& container);
