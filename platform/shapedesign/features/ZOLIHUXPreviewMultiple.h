#pragma once

#include "platform/geometry/ZOLBody.h"

#include <vector>

/// Offered by a feature that can be built in several ways.
class ZOL_API ZOLIHUXPreviewMultiple : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXPreviewMultiple, ZOLBaseUnknown);

    /// Appends a temporary body and an orientation for each solution, and returns their number. The caller removes the
    /// bodies from their factory. Raises the platform's error when they cannot be computed.
    virtual int GetSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& orientations) = 0;
};
ZOL_HANDLE(ZOLIHUXPreviewMultiple);
