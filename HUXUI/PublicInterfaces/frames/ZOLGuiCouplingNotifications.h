#pragma once

#include "Quillon.h"

// What the coupling frame tells its father.
QUILLON_NOTIFICATION(ZOLGuiCouplingSelNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingEditNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingShowLinesNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingRemoveNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingRemoveAllNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingAddNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingAddAfterNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingAddBeforeNotif);

// What the coupling panel tells its father.
QUILLON_NOTIFICATION(ZOLGuiCouplingSelPointNotif);
QUILLON_NOTIFICATION(ZOLGuiStackedCouplingPointNotif);

// For commands to send.
QUILLON_NOTIFICATION(ZOLGuiCouplingOkPointNotif);
QUILLON_NOTIFICATION(ZOLGuiCouplingReplacePointNotif);
