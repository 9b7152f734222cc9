#pragma once

#include "platform/core/ZOLNotification.h"

/// Marks what libQuillon exports; everything else stays hidden.
#define QUILLON_API __attribute__((visibility("default")))

/// Declares and defines one of the library's notifications that carries no data.
#define QUILLON_NOTIFICATION(Class) ZOL_NOTIFICATION_OF("HUXUI", Class)
