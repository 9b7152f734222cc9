#pragma once

#include "Quillon.h"

#include "platform/editor/viewer/ZOLPartView.h"
#include "platform/shapedesign/features/ZOLIHUXApprox.h"
#include "platform/shapedesign/features/ZOLITRVFactory.h"

/// The factories of the shape-optimizer features of the current document; null when it offers none.
class QUILLON_API ZOLTrvUtilitiesServices
{
public:
    ZOLTrvUtilitiesServices() = delete;

    static ZOLITRVFactory_var GetCurrentTRVFactory();
    static ZOLITRVPrivateFactory_var GetCurrentTRVPrivateFactory();
};

/// How a feature's result is approximated, for the commands that offer the choice.
class QUILLON_API ZOLGuiApproxUtilities
{
public:
    ZOLGuiApproxUtilities() = delete;

    /// A feature that cannot be approximated is left alone.
    static void SetApproxModes(const ZOLISpecObject_var& feature, ZOLHUXApproxMode mode, bool smoothingIn3D);
};

/// The extension through which the platform draws the workbench's axis-line features.
class QUILLON_API ZOLGuiAxisLine3DGeoVisuExt : public ZOLSurfacicUIAxisLine3DGeoVisuAdapt
{
    ZOL_DECLARE_CLASS(ZOLGuiAxisLine3DGeoVisuExt);
};
