#pragma once

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

/// A copy of one element, moved along a direction. Asked for a volume, it fails on an element that is none.
namespace TranslateFeature {

inline constexpr const char* kType = "HUXTranslate";

/// A feature without father, element or direction.
ZOLISpecObject_var Create(const ZOLIContainer_var& container);

/// The results of one multi-selection share both.
ZOLIHUXDirection_var DirectionOf(const ZOLISpecObject_var& translate);
ZOLICkeParm_var DistanceOf(const ZOLISpecObject_var& translate);

/// What the feature would give for that element. Raises the update error when that is nothing.
ZOLBody_var Compute(const ZOLISpecObject_var& translate, const ZOLBody& element);

} // namespace TranslateFeature
