#pragma once

#include "platform/core/ZOLBaseUnknown.h"

/// Keeps objects until the current event and its delayed destructions are over.
namespace ZOLCleaner {

/// Takes over the caller's reference; null is ignored.
ZOL_API void DeleteOnTransactionEnd(ZOLBaseUnknown* object);

/// Holds a reference of its own.
template <class T>
void DeleteOnTransactionEnd(ZOLVar<T> object)
{
    DeleteOnTransactionEnd(object.Detach());
}

} // namespace ZOLCleaner
