#pragma once

#include "platform/core/ZOLPlatform.h"

class ZOLFeatureAgent;

/// Conditions for transitions: whether the agent has an output, and that is of the kind named. The stand-in does not
/// follow a pick along its neighbours, so it has no use for the difference that "Suivi" makes.
namespace ZOLHUXUINewSelectionTests {

ZOL_API bool VertexSelectionne(ZOLFeatureAgent& agent);
ZOL_API bool VertexSelectionneSuivi(ZOLFeatureAgent& agent);
ZOL_API bool LineSelectionneeSuivi(ZOLFeatureAgent& agent);
ZOL_API bool PlanSelectionne(ZOLFeatureAgent& agent);

} // namespace ZOLHUXUINewSelectionTests
