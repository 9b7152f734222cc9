#pragma once

#include "platform/core/ZOLPlatform.h"

/// While one lives, widgets find no event factory, as in a host that has not started the immersive toolkit.
class ZOL_API ZOLEventFactoryWithdrawal
{
public:
    ZOLEventFactoryWithdrawal();
    ~ZOLEventFactoryWithdrawal();
    ZOLEventFactoryWithdrawal(const ZOLEventFactoryWithdrawal&) = delete;
    ZOLEventFactoryWithdrawal& operator=(const ZOLEventFactoryWithdrawal&) = delete;
};
