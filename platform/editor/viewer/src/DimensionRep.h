#pragma once

#include "platform/model/ZOLISpecObject.h"
#include "platform/scene/ZOLRep.h"

/// The dimensions of a feature, one under the other at the end of a leader that starts on its body. They cannot be
/// picked. Null unless the feature is showing some.
ZOL3DRep_var BuildDimensionRep(const ZOLISpecObject_var& feature);
