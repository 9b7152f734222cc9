#pragma once

#include "platform/core/ZOLBaseUnknown.h"

/// The continuity to which a result may be smoothed.
enum class ZOLHUXApproxMode { None = 0, Tangency = 1, Curvature = 2 };

/// Offered by a feature whose result may be approximated: in the stand-in an offset, which keeps the settings but
/// whose results are exact anyway.
class ZOL_API ZOLIHUXApprox : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXApprox, ZOLBaseUnknown);

    virtual ZOLHUXApproxMode GetMode() const = 0;
    virtual void SetMode(ZOLHUXApproxMode mode) = 0;
    /// Whether the smoothed result may leave its support.
    virtual bool Is3DSmoothing() const = 0;
    virtual void Set3DSmoothing(bool on) = 0;
};
ZOL_HANDLE(ZOLIHUXApprox);
