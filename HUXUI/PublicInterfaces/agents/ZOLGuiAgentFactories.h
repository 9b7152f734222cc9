#pragma once

// How a command gets the agent for a point or a line without knowing what the user is working on. Call them from
// `BuildGraph`; the arguments are those of `ZOLHUXUIFeatureAgent`.

#include "agents/ZOLHUXUIPrivateFeatureAgent.h"

/// An agent that also makes points where the user clicks, when there is a working support or a 2D view section. The
/// caller gives it its types.
QUILLON_API ZOLHUXUIPrivateFeatureAgent_var
CreateHUXFeatureAgent(const ZOLString& name, const char* type = nullptr, ZOLDlgEngBehavior behavior = 0,
                      unsigned featurization = MfNoFeaturization, const ZOLBaseUnknown_var& support = {},
                      ZOLHUXUIFeatureAgent::ZOLImplicitSelection implicit = {},
                      ZOLHUXUIFeatureAgent::ZOLConnexSelection connex = {}, unsigned supportType = 2);

/// An agent for a line. On a planar working support it also takes a point, picked or made, for the line through it.
QUILLON_API ZOLHUXUIFeatureAgent_var CreateHUXAxisFeatureAgent(const ZOLString& name, const char* type = nullptr,
                                                               ZOLDlgEngBehavior behavior = 0,
                                                               unsigned featurization = MfNoFeaturization,
                                                               const ZOLBaseUnknown_var& support = {},
                                                               ZOLHUXUIFeatureAgent::ZOLImplicitSelection implicit = {},
                                                               ZOLHUXUIFeatureAgent::ZOLConnexSelection connex = {},
                                                               unsigned supportType = 2);
