#pragma once

#include "platform/core/ZOLPlatform.h"

#include <cmath>
#include <numbers>

// Lengths are in millimetres and angles in radians throughout this layer.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kRadiansPerDegree = kPi / 180.0;

class ZOLMathDirection;

class ZOL_API ZOLMathVector
{
public:
    constexpr ZOLMathVector() = default;
    constexpr ZOLMathVector(double x, double y, double z) : _X(x), _Y(y), _Z(z) {}

    constexpr double GetX() const { return _X; }
    constexpr double GetY() const { return _Y; }
    constexpr double GetZ() const { return _Z; }

    constexpr double Dot(const ZOLMathVector& other) const { return _X * other._X + _Y * other._Y + _Z * other._Z; }
    constexpr ZOLMathVector Cross(const ZOLMathVector& other) const
    {
        return {_Y * other._Z - _Z * other._Y, _Z * other._X - _X * other._Z, _X * other._Y - _Y * other._X};
    }

    constexpr double SquareNorm() const { return Dot(*this); }
    double Norm() const { return std::sqrt(SquareNorm()); }

    /// From 0 to pi.
    double AngleTo(const ZOLMathVector& other) const;
    /// From -pi to pi, counter-clockwise about `axis`, between the parts of both vectors that lie across it.
    double SignedAngleTo(const ZOLMathVector& other, const ZOLMathDirection& axis) const;
    /// True for opposite vectors too, and when either is null.
    bool IsParallel(const ZOLMathVector& other) const;
    /// What is left without the component along `axis`.
    ZOLMathVector Across(const ZOLMathDirection& axis) const;

    constexpr ZOLMathVector operator+(const ZOLMathVector& v) const { return {_X + v._X, _Y + v._Y, _Z + v._Z}; }
    constexpr ZOLMathVector operator-(const ZOLMathVector& v) const { return {_X - v._X, _Y - v._Y, _Z - v._Z}; }
    constexpr ZOLMathVector operator-() const { return {-_X, -_Y, -_Z}; }
    constexpr ZOLMathVector operator*(double factor) const { return {_X * factor, _Y * factor, _Z * factor}; }
    constexpr ZOLMathVector operator/(double divisor) const { return {_X / divisor, _Y / divisor, _Z / divisor}; }
    constexpr bool operator==(const ZOLMathVector&) const = default;

protected:
    double _X = 0.0;
    double _Y = 0.0;
    double _Z = 0.0;
};

constexpr ZOLMathVector operator*(double factor, const ZOLMathVector& vector)
{
    return vector * factor;
}

/// A vector of length 1. What it is given is normalised, and a null vector becomes (1, 0, 0).
class ZOL_API ZOLMathDirection : public ZOLMathVector
{
public:
    constexpr ZOLMathDirection() : ZOLMathVector(1.0, 0.0, 0.0) {}
    ZOLMathDirection(const ZOLMathVector& vector);
    ZOLMathDirection(double x, double y, double z) : ZOLMathDirection(ZOLMathVector(x, y, z)) {}

    /// Each normalises the direction again.
    void SetX(double x) { *this = {x, _Y, _Z}; }
    void SetY(double y) { *this = {_X, y, _Z}; }
    void SetZ(double z) { *this = {_X, _Y, z}; }

    /// Some direction across this one: the X axis for a direction along Z, else a horizontal one.
    ZOLMathDirection AnyOrthogonal() const;
};

inline constexpr ZOLMathVector ZOLMathI(1.0, 0.0, 0.0);
inline constexpr ZOLMathVector ZOLMathJ(0.0, 1.0, 0.0);
inline constexpr ZOLMathVector ZOLMathK(0.0, 0.0, 1.0);
