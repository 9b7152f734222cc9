#pragma once

#include "platform/core/ZOLBaseUnknown.h"

/// Base of every event object. Notifications are told apart by class name.
class ZOL_API ZOLNotification : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLNotification);
};
ZOL_HANDLE(ZOLNotification);

#define ZOL_NOTIFICATION_OF(framework, Class)                                                                          \
    class ZOL_API Class : public ZOLNotification                                                                       \
    {                                                                                                                  \
        ZOL_INLINE_CLASS_OF(framework, Class, ZOLNotification);                                                        \
    }

/// Declares and defines one of the platform's notifications that carries no data.
#define ZOL_NOTIFICATION(Class) ZOL_NOTIFICATION_OF("ZOLPlatform", Class)
