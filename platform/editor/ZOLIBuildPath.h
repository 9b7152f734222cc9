#pragma once

#include "platform/editor/ZOLPathElement.h"

/// Offered by every feature: builds the path that leads to it from the root of a context.
class ZOL_API ZOLIBuildPath : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIBuildPath, ZOLBaseUnknown);

    /// The stand-in opens one part at a time, so every context, a null one too, gives the path from that part.
    virtual ZOLStatus ExtractPathElement(const ZOLPathElement* context, ZOLPathElement_var& path) = 0;
};
ZOL_HANDLE(ZOLIBuildPath);

/// Offered by every feature: its path from its own part.
class ZOL_API ZOLIPathAccess : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIPathAccess, ZOLBaseUnknown);

    virtual ZOLPathElement_var GetPathElement() = 0;
};
ZOL_HANDLE(ZOLIPathAccess);

/// A path stands for itself and a feature gives its own; anything else makes a path of one element. Null for null.
ZOL_API ZOLPathElement_var ZOLPathTo(ZOLBaseUnknown* element);
