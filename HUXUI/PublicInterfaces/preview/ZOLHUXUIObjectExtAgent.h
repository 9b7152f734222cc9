#pragma once

#include "Quillon.h"

#include "platform/editor/viewer/ZOLI3DGeoVisu.h"

/// The extension through which a viewer asks a `ZOLHUXUIObjectAgent` for its representation.
class QUILLON_API ZOLHUXUIObjectExtAgent : public ZOLExtIVisu
{
    ZOL_DECLARE_CLASS(ZOLHUXUIObjectExtAgent);

    ZOL3DRep_var BuildRep() override;
};
