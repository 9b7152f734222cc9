#pragma once

#include "platform/math/ZOLMathAxis.h"
#include "platform/model/ZOLIMfResults.h"

/// A local axis system. Its result is its origin and its three axes.
class ZOL_API ZOLIMf3DAxisSystem : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMf3DAxisSystem, ZOLBaseUnknown);

    virtual ZOLMathAxis GetMathAxis() const = 0;
    virtual void SetMathAxis(const ZOLMathAxis& axis) = 0;
    /// Null while the axis system has not been built.
    virtual ZOLIBRepAccess_var GetOriginElement() const = 0;
};
ZOL_HANDLE(ZOLIMf3DAxisSystem);

enum class ZOLAxisConversion { LocalToAbsolute = 0, AbsoluteToLocal = 1 };

/// Converts a position, or else a vector, which the origin does not bear on.
ZOL_API void ConvertCoordinates(const ZOLMathAxis& axis, ZOLAxisConversion conversion, bool isPosition,
                                const ZOLMathPoint& input, ZOLMathPoint& output);

/// Offered by the container.
class ZOL_API ZOLIMf3DAxisSystemManager : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMf3DAxisSystemManager, ZOLBaseUnknown);

    /// A new, built axis system under the part. It does not become the current one.
    virtual ZOLIMf3DAxisSystem_var CreateAxisSystem(const ZOLMathAxis& axis) = 0;

    /// Null when the user works in absolute coordinates.
    virtual ZOLIMf3DAxisSystem_var GetCurrentAxisSystem() const = 0;
    virtual void SetCurrentAxisSystem(const ZOLIMf3DAxisSystem_var& axisSystem) = 0;

    /// Between the current axis system and the absolute one.
    virtual ZOLMathPoint ConvertPosition(ZOLAxisConversion conversion, const ZOLMathPoint& position) const = 0;
    virtual ZOLMathVector ConvertDirection(ZOLAxisConversion conversion, const ZOLMathVector& direction) const = 0;
};
ZOL_HANDLE(ZOLIMf3DAxisSystemManager);
