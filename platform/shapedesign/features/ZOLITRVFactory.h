#pragma once

// The factories of the shape-optimizer features. A container offers them once the optimizer's library has extended
// it. The stand-in has no such features, so it gives these interfaces no operation.

#include "platform/core/ZOLBaseUnknown.h"

class ZOL_API ZOLITRVFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLITRVFactory, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLITRVFactory);

class ZOL_API ZOLITRVPrivateFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLITRVPrivateFactory, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLITRVPrivateFactory);
