#pragma once

#include <cmath>

/// A position, or the difference of two, in a 2D viewer or on the screen.
struct ZOLMathPoint2Df
{
    constexpr ZOLMathPoint2Df operator+(const ZOLMathPoint2Df& p) const { return {x + p.x, y + p.y}; }
    constexpr ZOLMathPoint2Df operator-(const ZOLMathPoint2Df& p) const { return {x - p.x, y - p.y}; }
    constexpr ZOLMathPoint2Df operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const ZOLMathPoint2Df&) const = default;

    float DistanceTo(const ZOLMathPoint2Df& other) const { return std::hypot(other.x - x, other.y - y); }

    float x = 0.0F;
    float y = 0.0F;
};

/// The position of a 2D manipulator. The stand-in's never turn, so it is an origin alone.
class ZOLMathAxis2D
{
public:
    const ZOLMathPoint2Df& GetOrigin() const { return _Origin; }
    void SetOrigin(const ZOLMathPoint2Df& origin) { _Origin = origin; }

private:
    ZOLMathPoint2Df _Origin;
};
