#pragma once

#include "platform/model/ZOLIInterrupt.h"

/// Lets the user interrupt the update of the workbench's slow features.
class ZOLHUXUIInterruptExt : public ZOLExtInterrupt
{
    ZOL_DECLARE_CLASS(ZOLHUXUIInterruptExt);

    ZOLStatus GetInterruptFlag(bool& flag) const override;
    ZOLStatus GetInterruptValue(double& value) const override;
};
