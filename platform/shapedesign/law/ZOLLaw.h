#pragma once

#include "platform/geometry/ZOLGeoFactory.h"

/// A real function of a parameter that runs from 0 to 1. Lengths are in millimetres and angles in degrees.
class ZOL_API ZOLLaw : public ZOLGeoObject
{
    ZOL_DECLARE_CLASS(ZOLLaw);

    /// A parameter outside 0..1 counts as the nearer end.
    virtual double Eval(double parameter) const = 0;
    /// Bounds of its values. A host's law may raise the platform's error when it does not know them.
    virtual void GetRange(double& minimum, double& maximum) const = 0;
};
ZOL_HANDLE(ZOLLaw);
