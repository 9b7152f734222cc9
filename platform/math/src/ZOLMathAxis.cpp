/*
 * Completes a plane with a third direction and converts points between that axis system and the
 * absolute one.
 */
#include "platform/math/ZOLMathAxis.h"

ZOLMathAxis::ZOLMathAxis(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second,
                         const ZOLMathVector& third)
    : ZOLMathAxis(ZOLMathPlane(origin, first, second))
{
    // The plane gives a right-handed normal. For X, Y and a `third` of (0, 0, -2) the product is
    // -2, so the third direction becomes (0, 0, -1).
    if (_Third.Dot(third) < 0.0)
        _Third = -_Third;
}

ZOLMathPoint ZOLMathAxis::ToAbsolute(const ZOLMathPoint& local) const
{
    return _Plane.EvalPoint(local.GetX(), local.GetY()) + local.GetZ() * _Third;
}

ZOLMathPoint ZOLMathAxis::ToLocal(const ZOLMathPoint& absolute) const
{
    const ZOLMathVector offset = absolute - GetOrigin();
    // Dot products are enough because the directions are orthonormal.
    return {offset.Dot(GetFirstDirection()), offset.Dot(GetSecondDirection()), offset.Dot(_Third)};
}
