/*
 * Reads points, ends and lengths from a feature's body, and throws std::runtime_error with the
 * feature's name when there is no body or it is not a point.
 */
#include "workbench/user/Measures.h"

#include "platform/geometry/ZOLGeoQueries.h"

#include <stdexcept>

namespace {

constexpr double kNearness = 1e-6;

const ZOLBody& BodyOf(const ZOLISpecObject_var& feature)
{
    if (!feature->GetBody())
        throw std::runtime_error(feature->GetDisplayName().Std() + " has no geometry");
    return *feature->GetBody();
}

} // namespace

ZOLMathPoint PositionOf(const ZOLISpecObject_var& point)
{
    if (const std::optional<ZOLMathPoint> position = ZOLGeoQueries::AsPoint(BodyOf(point)))
        return *position;
    throw std::runtime_error(point->GetDisplayName().Std() + " is not a point");
}

std::pair<ZOLMathPoint, ZOLMathPoint> EndsOf(const ZOLISpecObject_var& curve)
{
    const ZOLWire wire(BodyOf(curve));
    return {wire.EvalPoint(0), wire.EvalPoint(wire.GetLength())};
}

double LengthOf(const ZOLISpecObject_var& curve)
{
    return ZOLWire(BodyOf(curve)).GetLength();
}

bool IsNear(double a, double b)
{
    return std::abs(a - b) <= kNearness;
}

// Measures the distance, not the coordinates one by one: an offset of 0.8e-6 in both x and y is
// about 1.13e-6 and fails.
bool IsNear(const ZOLMathPoint& a, const ZOLMathPoint& b)
{
    return a.DistanceTo(b) <= kNearness;
}
