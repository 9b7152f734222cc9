#pragma once

#include "platform/core/ZOLList.h"
#include "platform/math/ZOLMathVector.h"

class ZOL_API ZOLMathPoint
{
public:
    constexpr ZOLMathPoint() = default;
    constexpr ZOLMathPoint(double x, double y, double z) : _X(x), _Y(y), _Z(z) {}

    constexpr double GetX() const { return _X; }
    constexpr double GetY() const { return _Y; }
    constexpr double GetZ() const { return _Z; }

    /// The angle turns about Z from the X axis, from -pi to pi.
    void GetCylindricalCoord(double& radius, double& angle, double& height) const;
    void SetCylindricalCoord(double radius, double angle, double height);
    /// The longitude is the cylindrical angle; the latitude rises from the XY plane, from -pi/2 to pi/2.
    void GetSphericalCoord(double& radius, double& longitude, double& latitude) const;
    void SetSphericalCoord(double radius, double longitude, double latitude);

    double DistanceTo(const ZOLMathPoint& other) const { return (other - *this).Norm(); }
    /// The point at that fraction of the way to `other`.
    constexpr ZOLMathPoint Towards(const ZOLMathPoint& other, double ratio) const
    {
        return *this + ratio * (other - *this);
    }

    constexpr ZOLMathVector operator-(const ZOLMathPoint& p) const { return {_X - p._X, _Y - p._Y, _Z - p._Z}; }
    constexpr ZOLMathPoint operator-(const ZOLMathVector& v) const { return *this + -v; }
    constexpr ZOLMathPoint operator+(const ZOLMathVector& v) const
    {
        return {_X + v.GetX(), _Y + v.GetY(), _Z + v.GetZ()};
    }
    constexpr bool operator==(const ZOLMathPoint&) const = default;

private:
    double _X = 0.0;
    double _Y = 0.0;
    double _Z = 0.0;
};

inline constexpr ZOLMathPoint ZOLMathO;

using ZOLListValZOLMathPoint = ZOLList<ZOLMathPoint>;
