/*
 * Holds the tolerances and checks that the curves and surfaces share, so that they agree on when
 * two points are one and on how far the model reaches.
 */
#pragma once

#include "platform/core/ZOLError.h"
#include "platform/math/ZOLMathPoint.h"
#include "platform/math/ZOLTolerance.h"

#include <string>

inline constexpr double kResolution = kDefaultTolerance.ResolutionForLengthTest();
inline constexpr double kNoise = kDefaultTolerance.EpsgForLengthTest();
/// Within it, the rounding of a coordinate stays far below the resolution.
inline constexpr double kModelSize = 1e9;

inline void Require(bool condition, const char* otherwise)
{
    if (!condition)
        ZOLError::Raise(otherwise);
}

inline void RequireInModel(double length)
{
    // The limit itself passes, and the sign of the length does not matter. A length that is not a
    // number fails the comparison and raises too.
    Require(std::abs(length) <= kModelSize, "The result lies outside the model space.");
}

[[noreturn]] inline void RaiseNotComputed(const char* what)
{
    ZOLError::Raise(std::string("The stand-in platform does not compute ") + what + ".");
}

inline bool Coincide(const ZOLMathPoint& a, const ZOLMathPoint& b)
{
    return a.DistanceTo(b) < kResolution;
}
