#pragma once

#include "platform/math/ZOLMathPoint.h"

/// A bounding box along the absolute axes; empty until it is given a point.
class ZOL_API ZOLMathBox
{
public:
    void Add(const ZOLMathPoint& point);
    void Add(const ZOLMathBox& box);

    bool IsEmpty() const { return _Empty; }
    const ZOLMathPoint& GetLow() const { return _Low; }
    const ZOLMathPoint& GetHigh() const { return _High; }
    ZOLMathPoint GetCenter() const { return _Low.Towards(_High, 0.5); }
    double GetDiagonal() const { return _Low.DistanceTo(_High); }

private:
    ZOLMathPoint _Low;
    ZOLMathPoint _High;
    bool _Empty = true;
};
