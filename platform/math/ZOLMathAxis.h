#pragma once

#include "platform/math/ZOLMathPlane.h"

/// An orthonormal axis system, of either hand. The default one is the absolute axis system.
class ZOL_API ZOLMathAxis
{
public:
    ZOLMathAxis() = default;
    /// Right-handed, the plane's normal being the third direction.
    explicit ZOLMathAxis(const ZOLMathPlane& plane) : _Plane(plane), _Third(plane.GetNormal()) {}
    /// The directions are made orthogonal, in order; of `third` only the side counts.
    ZOLMathAxis(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second,
                const ZOLMathVector& third);

    const ZOLMathPoint& GetOrigin() const { return _Plane.GetOrigin(); }
    void SetOrigin(const ZOLMathPoint& origin) { _Plane.SetOrigin(origin); }
    const ZOLMathDirection& GetFirstDirection() const { return _Plane.GetFirstDirection(); }
    const ZOLMathDirection& GetSecondDirection() const { return _Plane.GetSecondDirection(); }
    const ZOLMathDirection& GetThirdDirection() const { return _Third; }
    /// The plane of the first two directions.
    const ZOLMathPlane& GetPlane() const { return _Plane; }

    /// The absolute point that has these coordinates in the axis system, and the converse.
    ZOLMathPoint ToAbsolute(const ZOLMathPoint& local) const;
    ZOLMathPoint ToLocal(const ZOLMathPoint& absolute) const;

private:
    ZOLMathPlane _Plane;
    ZOLMathDirection _Third = ZOLMathK;
};
