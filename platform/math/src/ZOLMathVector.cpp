/*
 * Compares vectors through cross and dot products, so neither needs unit length, and builds
 * directions by normalizing.
 */
#include "platform/math/ZOLMathVector.h"

#include "platform/math/ZOLTolerance.h"

double ZOLMathVector::AngleTo(const ZOLMathVector& other) const
{
    return std::atan2(Cross(other).Norm(), Dot(other));
}

double ZOLMathVector::SignedAngleTo(const ZOLMathVector& other, const ZOLMathDirection& axis) const
{
    return std::atan2(Cross(other).Dot(axis), Across(axis).Dot(other));
}

bool ZOLMathVector::IsParallel(const ZOLMathVector& other) const
{
    // Opposite vectors pass too, as does a null one, by 0 <= 0.
    return Cross(other).Norm() <= kDefaultTolerance.EpsgForRelativeTest() * Norm() * other.Norm();
}

ZOLMathVector ZOLMathVector::Across(const ZOLMathDirection& axis) const
{
    return *this - Dot(axis) * axis;
}

ZOLMathDirection::ZOLMathDirection(const ZOLMathVector& vector) : ZOLMathDirection()
{
    const double norm = std::hypot(vector.GetX(), vector.GetY(), vector.GetZ());
    // A null vector keeps the default direction.
    if (norm > 0.0)
        ZOLMathVector::operator=(vector / norm);
}

ZOLMathDirection ZOLMathDirection::AnyOrthogonal() const
{
    // Near K the cross product would vanish.
    return IsParallel(ZOLMathK) ? ZOLMathI : ZOLMathK.Cross(*this);
}
