/*
 * Hands out the current container through two factory interfaces, and sets the approximation
 * options of a feature.
 */
#include "feedback/ZOLGuiFeatureServices.h"

#include "platform/shapedesign/services/QuillonServices.h"

ZOL_IMPLEMENT_EXTENSION(ZOLGuiAxisLine3DGeoVisuExt, DataExtension, ZOLExtIVisu, "HUXAxisLine");

ZOLITRVFactory_var ZOLTrvUtilitiesServices::GetCurrentTRVFactory()
{
    return ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
}

ZOLITRVPrivateFactory_var ZOLTrvUtilitiesServices::GetCurrentTRVPrivateFactory()
{
    return ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
}

void ZOLGuiApproxUtilities::SetApproxModes(const ZOLISpecObject_var& feature, ZOLHUXApproxMode mode, bool smoothingIn3D)
{
    // The assignment asks the feature for its approximation interface; a feature that has none is
    // left unchanged.
    const ZOLIHUXApprox_var approximation = feature;
    if (!approximation)
        return;
    approximation->SetMode(mode);
    approximation->Set3DSmoothing(smoothingIn3D);
}
