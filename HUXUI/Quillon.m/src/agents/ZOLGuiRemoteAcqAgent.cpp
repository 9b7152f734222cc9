/*
 * Lets code give the agent a path as its value, marked as pre-valued.
 */
#include "agents/ZOLGuiRemoteAcqAgent.h"

ZOL_IMPLEMENT_CLASS(ZOLGuiRemoteAcqAgent, ZOLPathElementAgent);

void ZOLGuiRemoteAcqAgent::Prevaluate(ZOLPathElement* path)
{
    SetValuationState(ValuationState::PreValued);
    SetValue(path);
}
