#pragma once

#include "platform/math/ZOLMathVector.h"

/// Turns the direction of a label away from a normal; a normal along an axis leaves it as it is. Each setter
/// normalises the direction again, so the order of the steps matters.
inline ZOLMathDirection TurnedAcross(ZOLMathDirection direction, const ZOLMathVector& normal)
{
    const double x = normal.GetX();
    const double y = normal.GetY();
    const double z = normal.GetZ();
    if (y != 0 && z != 0) {
        direction.SetY(-z);
        direction.SetZ(y);
    } else if (x != 0 && z != 0) {
        direction.SetX(-z);
        direction.SetZ(x);
    } else if (x != 0 && y != 0) {
        direction.SetX(-y);
        direction.SetY(x);
        direction.SetZ(0);
    }
    return direction;
}
