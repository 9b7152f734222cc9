#pragma once

#include "Quillon.h"

// The planar positioning frame sends these to its father, where its own agents take them.
QUILLON_NOTIFICATION(ZOLGuiPPFNotifOrigin1);
QUILLON_NOTIFICATION(ZOLGuiPPFNotifOrigin2);
QUILLON_NOTIFICATION(ZOLGuiPPFNotifMainDirLeft);
QUILLON_NOTIFICATION(ZOLGuiPPFNotifMainDirRight);
QUILLON_NOTIFICATION(ZOLGuiPPFNotifSdDirLeft);
QUILLON_NOTIFICATION(ZOLGuiPPFNotifSdDirRight);
QUILLON_NOTIFICATION(ZOLGuiPPFNotifExit);

/// Positioning was switched on or off. This one is for the father itself.
QUILLON_NOTIFICATION(ZOLGuiPPFNotifSelectPos);

/// For commands to send.
QUILLON_NOTIFICATION(ZOLGuiPPFNotifDirCompMode);
