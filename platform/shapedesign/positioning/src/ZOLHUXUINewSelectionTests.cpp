/*
 * Tells whether an agent's pick can serve as a point, line or plane, by converting its feature to
 * the matching interface handle.
 */
#include "platform/shapedesign/positioning/ZOLHUXUINewSelectionTests.h"

#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

namespace ZOLHUXUINewSelectionTests {

bool VertexSelectionne(ZOLFeatureAgent& agent)
{
    // IsOutputSet comes first, so GetFeature, which may create a feature, is not called without a
    // pick.
    return agent.IsOutputSet() && ZOLIMfZeroDimResult_var(agent.GetFeature());
}

bool VertexSelectionneSuivi(ZOLFeatureAgent& agent)
{
    return VertexSelectionne(agent);
}

bool LineSelectionneeSuivi(ZOLFeatureAgent& agent)
{
    return agent.IsOutputSet() && ZOLIMfLine_var(agent.GetFeature());
}

bool PlanSelectionne(ZOLFeatureAgent& agent)
{
    return agent.IsOutputSet() && ZOLIMfPlane_var(agent.GetFeature());
}

} // namespace ZOLHUXUINewSelectionTests
