/*
 * Defines the identifier of ZOLIHUXNoTemporaryProperties and ties its extension to HUXWSupport and
 * HUX3DWSupport, so that SetPickMode gives features of these types no temporary pick property.
 */
#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "ZOLEHUXNoTemporaryProperties.h"

const IID IID_ZOLIHUXNoTemporaryProperties = {
    0x370C1AE6, 0x68E6, 0x41CF, {0x97, 0x74, 0x7C, 0xF6, 0x79, 0x74, 0x5A, 0x31}};

ZOL_IMPLEMENT_INTERFACE(ZOLIHUXNoTemporaryProperties, ZOLBaseUnknown, IID_ZOLIHUXNoTemporaryProperties);
ZOL_IMPLEMENT_EXTENSION(ZOLEHUXNoTemporaryProperties, CacheExtension, ZOLIHUXNoTemporaryProperties, "HUXWSupport",
                        "HUX3DWSupport");
