/*
 * Answers interrupt queries for the listed feature types: the flag is raised only for fillets and
 * mid-surfaces, while the value is the same for each type.
 */
#include "ZOLHUXUIInterruptExt.h"

#include "platform/model/ZOLISpecObject.h"

ZOL_IMPLEMENT_EXTENSION(ZOLHUXUIInterruptExt, DataExtension, ZOLIInterrupt, "HUXAssemble", "HUXHealing", "HUXOffset",
                        "HUXFillet", "HUXUnfold", "HUXSurfaceSimplification", "HUXMidSurface");

ZOLStatus ZOLHUXUIInterruptExt::GetInterruptFlag(bool& flag) const
{
    const ZOLISpecObject_var feature = this;
    // A null feature lowers the flag, and the status is still kOk.
    flag = feature && (feature->IsSubTypeOf("HUXFillet") || feature->IsSubTypeOf("HUXMidSurface"));
    return kOk;
}

ZOLStatus ZOLHUXUIInterruptExt::GetInterruptValue(double& value) const
{
    value = 5000.0;
    return kOk;
}
