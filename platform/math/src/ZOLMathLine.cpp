/*
 * Finds the point of one line that is nearest to another line.
 */
#include "platform/math/ZOLMathLine.h"

std::optional<double> ZOLMathLine::ParameterNearest(const ZOLMathLine& other) const
{
    if (_Direction.IsParallel(other._Direction))
        return std::nullopt;
    const ZOLMathVector across = _Direction.Cross(other._Direction);
    // For the X axis and a line along Y through (3, 0, 5), this gives 3 / 1 = 3.
    return (other._Origin - _Origin).Cross(other._Direction).Dot(across) / across.SquareNorm();
}
