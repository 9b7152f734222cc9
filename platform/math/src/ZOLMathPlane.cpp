/*
 * Builds planes with two orthonormal directions, projects points onto them and crosses them with
 * lines. The second Intersect relies on the first, with a fixed tolerance, and returns the point
 * itself.
 */
#include "platform/math/ZOLMathPlane.h"

#include <optional>

// _Second is computed from the normalised _First, so _First must stay declared before it.
ZOLMathPlane::ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second)
    : _Origin(origin), _First(first),
      _Second(_First.IsParallel(second) ? _First.AnyOrthogonal() : ZOLMathDirection(second.Across(_First)))
{}

// The order of the cross product makes GetNormal return the given normal: Z gives X and Y, whose
// product is Z again.
ZOLMathPlane::ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathVector& normal)
    : _Origin(origin), _First(ZOLMathDirection(normal).AnyOrthogonal()), _Second(ZOLMathDirection(normal).Cross(_First))
{}

void Projection(const ZOLMathPoint& point, const ZOLMathPlane& plane, double& u, double& v)
{
    const ZOLMathVector offset = point - plane.GetOrigin();
    u = offset.Dot(plane.GetFirstDirection());
    v = offset.Dot(plane.GetSecondDirection());
}

bool Intersect(const ZOLMathPlane& plane, const ZOLMathLine& line, double planeParameters[2], double& lineParameter,
               double tolerance)
{
    // Both vectors have length 1, so this is the sine of the angle between line and plane. For the
    // XY plane and a line from (0, 0, 4) along -Z it is -1, and the parameter is -4 / -1 = 4.
    const double approach = line.GetDirection().Dot(plane.GetNormal());
    if (std::abs(approach) <= tolerance)
        return false;
    lineParameter = -plane.SignedDistanceTo(line.GetOrigin()) / approach;
    Projection(line.EvalPoint(lineParameter), plane, planeParameters[0], planeParameters[1]);
    return true;
}

std::optional<ZOLMathPoint> Intersect(const ZOLMathPlane& plane, const ZOLMathLine& line)
{
    double onPlane[2] = {};
    double onLine = 0.0;
    if (!Intersect(plane, line, onPlane, onLine, kDefaultTolerance.EpsgForRelativeTest()))
        return std::nullopt;
    return line.EvalPoint(onLine);
}
