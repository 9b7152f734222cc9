/*
 * Converts points to and from cylindrical and spherical coordinates, the spherical conversions
 * being built on the cylindrical ones.
 */
#include "platform/math/ZOLMathPoint.h"

#include <cmath>

void ZOLMathPoint::GetCylindricalCoord(double& radius, double& angle, double& height) const
{
    radius = std::hypot(_X, _Y);
    // On the Z axis the angle is set to 0, since atan2 could return pi for a negative zero.
    angle = radius > 0.0 ? std::atan2(_Y, _X) : 0.0;
    height = _Z;
}

void ZOLMathPoint::SetCylindricalCoord(double radius, double angle, double height)
{
    *this = {radius * std::cos(angle), radius * std::sin(angle), height};
}

void ZOLMathPoint::GetSphericalCoord(double& radius, double& longitude, double& latitude) const
{
    double fromAxis = 0.0;
    double height = 0.0;
    GetCylindricalCoord(fromAxis, longitude, height);
    radius = std::hypot(fromAxis, height);
    // The distance from the axis is not negative, which keeps the latitude within a quarter turn
    // of the XY plane. For (0, 3, 4) that distance is 3 and the radius 5.
    latitude = std::atan2(height, fromAxis);
}

void ZOLMathPoint::SetSphericalCoord(double radius, double longitude, double latitude)
{
    SetCylindricalCoord(radius * std::cos(latitude), longitude, radius * std::sin(latitude));
}
