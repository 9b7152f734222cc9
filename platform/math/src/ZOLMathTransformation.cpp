/*
 * Builds affine transformations, inverts and combines them, and applies them to lines, planes and
 * axis systems. Rotation, scaling and reflection supply just their effect on vectors, from which a
 * shared helper derives the matrix and the translation. Origins take both matrix and translation,
 * directions the matrix alone. The constructors of the resulting lines, planes and axis systems
 * then normalise the directions again.
 */
#include "platform/math/ZOLMathTransformation.h"

#include "platform/core/ZOLError.h"

#include <algorithm>
#include <cmath>

namespace {

/// The transformation that leaves `fixed` where it is and does `image` to vectors.
template <class Image>
ZOLMathTransformation Around(const ZOLMathPoint& fixed, Image image)
{
    // The translation cancels what the matrix does to the fixed point. Scaling by 2 about (1, 0,
    // 0) would move it to (2, 0, 0), so the translation is (-1, 0, 0).
    const ZOLMathVector position = fixed - ZOLMathO;
    return {{image(ZOLMathI), image(ZOLMathJ), image(ZOLMathK)}, position - image(position)};
}

} // namespace

ZOLMath3x3Matrix ZOLMath3x3Matrix::Inverse() const
{
    const double determinant = Determinant();
    // Refuses zero, subnormal, infinite and NaN determinants, by which the divisions below would
    // give useless values.
    if (!std::isnormal(determinant))
        ZOLError::Raise("The matrix cannot be inverted.");
    // These three vectors are the rows of the inverse. The matrix is built from columns, so the
    // return statement transposes them.
    const ZOLMathVector a = _Second.Cross(_Third) / determinant;
    const ZOLMathVector b = _Third.Cross(_First) / determinant;
    const ZOLMathVector c = _First.Cross(_Second) / determinant;
    return {{a.GetX(), b.GetX(), c.GetX()}, {a.GetY(), b.GetY(), c.GetY()}, {a.GetZ(), b.GetZ(), c.GetZ()}};
}

ZOLMathTransformation ZOLMathTransformation::Rotation(const ZOLMathLine& axis, double angle)
{
    const ZOLMathDirection& about = axis.GetDirection();
    return Around(axis.GetOrigin(), [&](const ZOLMathVector& v) {
        // The part along the axis is kept, the part across it is scaled by the cosine, and the
        // cross product adds the sideways part. X turned by pi/2 about Z gives X - X + Y = Y.
        return v + (std::cos(angle) - 1.0) * v.Across(about) + std::sin(angle) * about.Cross(v);
    });
}

ZOLMathTransformation ZOLMathTransformation::Scaling(const ZOLMathPoint& centre, double ratio)
{
    return Around(centre, [&](const ZOLMathVector& v) { return ratio * v; });
}

ZOLMathTransformation ZOLMathTransformation::Reflection(const ZOLMathPlane& mirror)
{
    const ZOLMathDirection normal = mirror.GetNormal();
    // Taking the normal component away once would project onto the mirror; twice goes to the other
    // side. Across XY, (1, 2, 3) becomes (1, 2, -3).
    return Around(mirror.GetOrigin(), [&](const ZOLMathVector& v) { return v - 2.0 * v.Dot(normal) * normal; });
}

ZOLMathTransformation ZOLMathTransformation::Placement(const ZOLMathAxis& axis)
{
    return {{axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()},
            axis.GetOrigin() - ZOLMathO};
}

std::array<double, 12> ZOLMathTransformation::GetCoef() const
{
    std::array<double, 12> coefficients{};
    auto next = coefficients.begin();
    for (const auto& v : {_Matrix.GetFirstColumn(), _Matrix.GetSecondColumn(), _Matrix.GetThirdColumn(), _Vector}) {
        *next++ = v.GetX();
        *next++ = v.GetY();
        *next++ = v.GetZ();
    }
    return coefficients;
}

bool ZOLMathTransformation::IsSimilitude() const
{
    // Loose enough for a placement that has been through single precision.
    constexpr double kSlack = 1e-6;
    const ZOLMathVector& a = _Matrix.GetFirstColumn();
    const ZOLMathVector& b = _Matrix.GetSecondColumn();
    const ZOLMathVector& c = _Matrix.GetThirdColumn();
    const double square = a.SquareNorm();
    // A similitude has orthogonal columns of equal length, so this is the largest departure from
    // that.
    const double worst = std::max({std::abs(a.Dot(b)), std::abs(b.Dot(c)), std::abs(c.Dot(a)),
                                   std::abs(b.SquareNorm() - square), std::abs(c.SquareNorm() - square)});
    // Relative to the squared length, so the overall scale does not matter: columns of length 2
    // allow 4e-6. The strict comparison also rejects a null matrix.
    return worst < kSlack * square;
}

ZOLMathTransformation ZOLMathTransformation::Inverse() const
{
    const ZOLMath3x3Matrix inverse = _Matrix.Inverse();
    // Solving y = M * x + v for x gives inverse * y - inverse * v, hence the negated translation.
    return {inverse, -(inverse * _Vector)};
}

ZOLMathLine ZOLMathTransformation::operator*(const ZOLMathLine& line) const
{
    // Parameters are not preserved under scaling, as the direction is normalised again: with a
    // ratio of 2 about the origin, parameter 3 on the X axis becomes 6.
    return {*this * line.GetOrigin(), _Matrix * line.GetDirection()};
}

ZOLMathPlane ZOLMathTransformation::operator*(const ZOLMathPlane& plane) const
{
    // The normal is not transformed but follows from the two new directions, so a mirror parallel
    // to the plane leaves it unchanged.
    return {*this * plane.GetOrigin(), _Matrix * plane.GetFirstDirection(), _Matrix * plane.GetSecondDirection()};
}

ZOLMathAxis ZOLMathTransformation::operator*(const ZOLMathAxis& axis) const
{
    // The third direction is passed too, so that a mirror turns a right-handed system into a
    // left-handed one.
    return {*this * axis.GetOrigin(), _Matrix * axis.GetFirstDirection(), _Matrix * axis.GetSecondDirection(),
            _Matrix * axis.GetThirdDirection()};
}

ZOLMathTransformation ZOLMathTransformation::operator*(const ZOLMathTransformation& first) const
{
    // Applying `first` gives N * x + w, then this one gives M * (N * x + w) + v, so the inner
    // translation goes through the outer matrix.
    return {_Matrix * first._Matrix, _Matrix * first._Vector + _Vector};
}
