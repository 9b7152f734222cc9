#pragma once

#include "platform/core/ZOLHUXSettings.h"

namespace ZOLSrmRemoveUnusedCtxFeatsSwitch {

/// Whether the host is able to remove contextual features that end up unused; the settings say whether it does.
inline bool IsOn()
{
    return !ZOLSrmEnvValueManager::IsSurfacicVariableSet("YAR_KEEP_UNUSED_CTXFEATS");
}

} // namespace ZOLSrmRemoveUnusedCtxFeatsSwitch
