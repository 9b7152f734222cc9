#pragma once

#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <utility>

/// Takes a temporary body out of its factory, unless the document has been closed meanwhile, and clears the handle.
inline void RemoveTemporaryBody(ZOLBody_var& body)
{
    const ZOLBody_var held = std::exchange(body, nullptr);
    ZOLBody* removed = held.Get();
    ZOLGmoTopologicalTools::Remove(removed);
}
