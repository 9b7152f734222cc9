#pragma once

#include "platform/math/ZOLMathLine.h"
#include "platform/math/ZOLTolerance.h"

#include <optional>

/// An unbounded plane with an origin and two orthogonal directions. The default plane is XY.
class ZOL_API ZOLMathPlane
{
public:
    ZOLMathPlane() = default;
    /// `second` is made orthogonal to `first`; when they are parallel some other direction takes its place.
    ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second);
    ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathVector& normal);

    const ZOLMathPoint& GetOrigin() const { return _Origin; }
    void SetOrigin(const ZOLMathPoint& origin) { _Origin = origin; }
    const ZOLMathDirection& GetFirstDirection() const { return _First; }
    const ZOLMathDirection& GetSecondDirection() const { return _Second; }
    ZOLMathDirection GetNormal() const { return _First.Cross(_Second); }

    ZOLMathPoint EvalPoint(double u, double v) const { return _Origin + u * _First + v * _Second; }
    /// Positive on the side of the normal.
    double SignedDistanceTo(const ZOLMathPoint& point) const { return (point - _Origin).Dot(GetNormal()); }
    ZOLMathPoint Project(const ZOLMathPoint& point) const { return point - SignedDistanceTo(point) * GetNormal(); }

private:
    ZOLMathPoint _Origin;
    ZOLMathDirection _First;
    ZOLMathDirection _Second = ZOLMathJ;
};

/// The parameters of a point's foot on the plane.
ZOL_API void Projection(const ZOLMathPoint& point, const ZOLMathPlane& plane, double& u, double& v);

/// Where a line crosses a plane. False, with nothing written, when the sine of their angle is within `tolerance`.
ZOL_API bool Intersect(const ZOLMathPlane& plane, const ZOLMathLine& line, double planeParameters[2],
                       double& lineParameter, double tolerance);
ZOL_API std::optional<ZOLMathPoint> Intersect(const ZOLMathPlane& plane, const ZOLMathLine& line);
