/*
 * Defines the identifier of ZOLIHUXPositioningUser and implements that interface on top of
 * ZOLBaseUnknown.
 */
#include "frames/ZOLIHUXPositioningUser.h"

constinit const IID IID_ZOLIHUXPositioningUser{
    0x1B8815A8, 0x553A, 0x11D3, {0x9A, 0x5A, 0x00, 0x60, 0x94, 0xB9, 0xA6, 0xB3}};

ZOL_IMPLEMENT_INTERFACE(ZOLIHUXPositioningUser, ZOLBaseUnknown, IID_ZOLIHUXPositioningUser);
