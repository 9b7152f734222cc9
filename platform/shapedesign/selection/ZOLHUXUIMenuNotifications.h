#pragma once

// What the items of a field's menu send to the field, the frame or the command that owns the menu.

#include "platform/core/ZOLNotification.h"

ZOL_NOTIFICATION(ZOLHUXUICoordinatesNotification);
ZOL_NOTIFICATION(ZOLHUXUIDefaultExtremityNotification);
ZOL_NOTIFICATION(ZOLHUXUIDefaultOriginNotification);
ZOL_NOTIFICATION(ZOLHUXUIDefaultSelNotification);
ZOL_NOTIFICATION(ZOLHUXUINoSelectionNotification);
ZOL_NOTIFICATION(ZOLHUXUIReplaceNotification);
ZOL_NOTIFICATION(ZOLHUXUIRotationNotification);
ZOL_NOTIFICATION(ZOLHUXUISelectorRemoveNotification);
ZOL_NOTIFICATION(ZOLHUXUISwapExtremitiesNotification);

ZOL_NOTIFICATION(ZOLHUXUIFraDirCompassDirNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirEditComponentsNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirLocalXAxisNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirLocalYAxisNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirLocalZAxisNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirXAxisNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirYAxisNotification);
ZOL_NOTIFICATION(ZOLHUXUIFraDirZAxisNotification);

/// Asks that a selection be extended to the curves that continue it.
class ZOL_API ZOLHUXUISelectionChainNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("ZOLPlatform", ZOLHUXUISelectionChainNotification, ZOLNotification);

    enum class Chain { None = 0, G0 = 1, G1 = 2, ComplementaryG1 = 3 };
    Chain chain = Chain::None;
};
