#pragma once

#include "Quillon.h"

#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

/// The library's own feature agent, and the base of its others. To what the workbench's agent takes it adds point
/// clouds.
class QUILLON_API ZOLHUXUIPrivateFeatureAgent : public ZOLHUXUIFeatureAgent
{
    ZOL_DECLARE_CLASS(ZOLHUXUIPrivateFeatureAgent);

    using ZOLHUXUIFeatureAgent::ZOLHUXUIFeatureAgent;

    void AddOrderedCloudAcq();
    /// Replaces the agent's types, and puts the behaviour.
    void SetOrderedCloudAcq(ZOLDlgEngBehavior behavior = kWithPreselection);
};
ZOL_HANDLE(ZOLHUXUIPrivateFeatureAgent);
