#pragma once

#include "command/ZOLIHUXNoTemporaryProperties.h"

/// Gives the marker to the working supports.
class ZOLEHUXNoTemporaryProperties : public ZOLIHUXNoTemporaryProperties
{
    ZOL_DECLARE_CLASS(ZOLEHUXNoTemporaryProperties);
};
