/*
 * Sets which kinds of cloud elements an agent accepts, and in which order they are listed.
 */
#include "agents/ZOLHUXUIPrivateFeatureAgent.h"

#include "platform/shapedesign/features/ZOLIHUXCloudResult.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUIPrivateFeatureAgent, ZOLHUXUIFeatureAgent);

void ZOLHUXUIPrivateFeatureAgent::AddOrderedCloudAcq()
{
    AddOrderedElementType(ZOLCldBody::ClassName());
    AddOrderedElementType("ZOLICLDGeom");
    AddOrderedElementType(ZOLIHUXCloudResult::ClassName());
}

void ZOLHUXUIPrivateFeatureAgent::SetOrderedCloudAcq(ZOLDlgEngBehavior behavior)
{
    // Emptying the list first keeps types from an earlier setup out and avoids duplicates.
    SetOrderedTypeList({});
    AddOrderedCloudAcq();
    PutBehaviors(behavior);
}
