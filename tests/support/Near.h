/*
 * Compares points and vectors by the length of their difference and prints them readably when they
 * differ; points are handled as their offsets from ZOLMathO, so one comparison and one format
 * serve both.
 */
#pragma once

#include "platform/math/ZOLMathPoint.h"

#include <gtest/gtest.h>

inline void PrintTo(const ZOLMathVector& v, std::ostream* out)
{
    *out << "(" << v.GetX() << ", " << v.GetY() << ", " << v.GetZ() << ")";
}

inline void PrintTo(const ZOLMathPoint& point, std::ostream* out)
{
    PrintTo(point - ZOLMathO, out);
}

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`, which tells both values when it fails.
inline testing::AssertionResult Near(const ZOLMathVector& actual, const ZOLMathVector& expected, double within = 1e-9)
{
    // A coordinate that is not a number makes this comparison false, and so counts as a failure.
    if ((actual - expected).Norm() <= within)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

inline testing::AssertionResult Near(const ZOLMathPoint& actual, const ZOLMathPoint& expected, double within = 1e-9)
{
    return Near(actual - ZOLMathO, expected - ZOLMathO, within);
}
