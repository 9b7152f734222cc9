#pragma once

#include "platform/math/ZOLMathPoint.h"

#include <optional>

/// An unbounded line; a parameter on it is a signed distance from its origin. The default line is the X axis.
class ZOL_API ZOLMathLine
{
public:
    ZOLMathLine() = default;
    ZOLMathLine(const ZOLMathPoint& origin, const ZOLMathVector& direction) : _Origin(origin), _Direction(direction) {}
    ZOLMathLine(const ZOLMathPoint& from, const ZOLMathPoint& to) : ZOLMathLine(from, to - from) {}

    const ZOLMathPoint& GetOrigin() const { return _Origin; }
    const ZOLMathDirection& GetDirection() const { return _Direction; }

    ZOLMathPoint EvalPoint(double parameter) const { return _Origin + parameter * _Direction; }
    double ParameterOf(const ZOLMathPoint& point) const { return (point - _Origin).Dot(_Direction); }
    ZOLMathPoint Project(const ZOLMathPoint& point) const { return EvalPoint(ParameterOf(point)); }
    double DistanceTo(const ZOLMathPoint& point) const { return point.DistanceTo(Project(point)); }

    /// Where this line comes closest to the other; nothing when they are parallel.
    std::optional<double> ParameterNearest(const ZOLMathLine& other) const;

private:
    ZOLMathPoint _Origin;
    ZOLMathDirection _Direction;
};
