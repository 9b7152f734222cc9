#pragma once

#include "platform/shapedesign/law/ZOLIHUXLaw.h"

#include <vector>

/// Makes laws. What cannot be made raises the platform's error.
namespace Laws {

struct Node
{
    double parameter;
    double value;
};

/// Throws the error of that key of the catalogue "ZOLLaw".
[[noreturn]] void Raise(const char* key);

/// Through nodes given in any order, and level before the first and after the last.
ZOLLaw_var Through(std::vector<Node> nodes, ZOLHUXImplicitLawInterpolationMode mode);

/// Any type but the implicit one.
ZOLLaw_var OfType(ZOLHUXBasicLawType type, const ZOLICkeParm_var& start, const ZOLICkeParm_var& end,
                  const ZOLICkeLaw_var& advanced, bool inverted);

/// The share of the support's length at which each point lies.
std::vector<double> ParametersOn(const ZOLISpecObject_var& support, const ZOLListValZOLISpecObject_var& points);

} // namespace Laws
