#pragma once

// What tests and journeys read from the geometry of an updated feature.

#include "workbench/user/Workbench.h"

/// Where a point is.
ZOLMathPoint PositionOf(const ZOLISpecObject_var& point);
/// The two ends of a line or curve, start first.
std::pair<ZOLMathPoint, ZOLMathPoint> EndsOf(const ZOLISpecObject_var& curve);
double LengthOf(const ZOLISpecObject_var& curve);

/// Equal within a millionth.
bool IsNear(double a, double b);
bool IsNear(const ZOLMathPoint& a, const ZOLMathPoint& b);
