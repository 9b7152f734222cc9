/*
 * Chooses the class of a new agent from the state of the session: for a point, from the section
 * view plane and then the working support; for a line, from whether the working support lies on a
 * plane. The two public functions pass their arguments on to the templates unchanged. The choice
 * is made once, at creation, so an agent keeps its class when the working support changes later.
 */
#include "agents/ZOLGuiAgentFactories.h"

#include "agents/ZOLGuiWOSAxisAgent.h"
#include "agents/ZOLGuiWOSPointOnSurfaceAgent.h"
#include "agents/ZOLGuiWorkingSupportServices.h"

#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

namespace {

template <class... Arguments>
ZOLHUXUIPrivateFeatureAgent_var CreatePointAgent(const Arguments&... arguments)
{
    ZOLISpecObject_var sectionPlane;
    ZOLGuiGet2DViewSectionViewPlane(sectionPlane);
    // A section plane comes first: when there is one, the kind of the working support is not
    // looked at.
    if (sectionPlane)
        return MakeComponent<ZOLGuiWOSPointOnSurfaceAgent>(arguments...);
    if (!IsAnActiveWorkingSupport())
        return MakeComponent<ZOLHUXUIPrivateFeatureAgent>(arguments...);

    ZOLIHUXWorkingSupport_var workingSupport;
    ZOLGuiGetCurrentWorkingSupport(nullptr, workingSupport);
    // Only a Cartesian grid has the H and V graduations that this agent steps along; the other
    // kinds get the general surface agent.
    if (workingSupport->GetKind() == WorkingSupportKind::CartesianGrid)
        return MakeComponent<ZOLGuiWOSCartesianPointOnPlaneAgent>(arguments...);
    return MakeComponent<ZOLGuiWOSPointOnSurfaceAgent>(arguments...);
}

template <class... Arguments>
ZOLHUXUIFeatureAgent_var CreateLineAgent(const Arguments&... arguments)
{
    ZOLIHUXWorkingSupport_var workingSupport;
    ZOLGuiGetCurrentWorkingSupport(nullptr, workingSupport);
    // Without a working support the plane stays null, `onPlane` is false, and the plain agent is
    // made.
    const ZOLISpecObject_var plane = workingSupport ? workingSupport->GetSupport() : nullptr;
    const bool onPlane = ZOLPlane_var(plane) || ZOLIMfPlane_var(plane);

    ZOLHUXUIFeatureAgent_var agent;
    // The plane goes in as one more argument at the end, where the constructor of
    // `ZOLGuiWOSAxisAgent` expects it.
    if (onPlane)
        agent = MakeComponent<ZOLGuiWOSAxisAgent>(arguments..., plane);
    else
        agent = MakeComponent<ZOLHUXUIFeatureAgent>(arguments...);
    agent->SetOrderedLineAcq(ZOLPathElementAgent::kWithPreselection);
    // Points are accepted on a plane only, because it takes `ZOLGuiWOSAxisAgent::GetFeature` and
    // its plane to turn a point into a line.
    if (onPlane)
        agent->AddOrderedPointAcq();
    return agent;
}

} // namespace

ZOLHUXUIPrivateFeatureAgent_var
CreateHUXFeatureAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior, unsigned featurization,
                      const ZOLBaseUnknown_var& support, ZOLHUXUIFeatureAgent::ZOLImplicitSelection implicit,
                      ZOLHUXUIFeatureAgent::ZOLConnexSelection connex, unsigned supportType)
{
    return CreatePointAgent(name, type, behavior, featurization, support, implicit, connex, supportType);
}

ZOLHUXUIFeatureAgent_var CreateHUXAxisFeatureAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior,
                                                   unsigned featurization, const ZOLBaseUnknown_var& support,
                                                   ZOLHUXUIFeatureAgent::ZOLImplicitSelection implicit,
                                                   ZOLHUXUIFeatureAgent::ZOLConnexSelection connex,
                                                   unsigned supportType)
{
    return CreateLineAgent(name, type, behavior, featurization, support, implicit, connex, supportType);
}
