#pragma once

#include "platform/core/ZOLString.h"
#include "platform/editor/ZOLPathElement.h"

/// Offered by the part: decides what its features may refer to.
class ZOL_API ZOLISpecImportManager : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISpecImportManager, ZOLBaseUnknown);

    /// Gives the object through which the feature at the end of `path` can be referred to, or fails and says why. It
    /// must be of the working part, must not come after the feature in work, and must not be built on the active one.
    virtual ZOLStatus CheckImport(const ZOLPathElement& path, const ZOLPathElement& workingPath,
                                  const ZOLPathElement& activeObject, ZOLBaseUnknown_var& reference,
                                  ZOLUnicodeString& reason) const = 0;
};
ZOL_HANDLE(ZOLISpecImportManager);
