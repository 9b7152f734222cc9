#pragma once

// The types by which an agent asks for a cloud of measured points. Clouds come from another workbench, whose features
// offer these; the stand-in makes none.

#include "platform/core/ZOLBaseUnknown.h"

class ZOL_API ZOLCldBody : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLCldBody, ZOLBaseUnknown);
};

class ZOL_API ZOLIHUXCloudResult : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXCloudResult, ZOLBaseUnknown);
};
