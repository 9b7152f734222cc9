#pragma once

#include "Quillon.h"

class ZOLHUXUIPreviewSite;

/// Tells a `ZOLHUXUIPreviewCommand` that the user has clicked one of its sites.
class QUILLON_API ZOLHUXUIActivateSiteNotification : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLHUXUIActivateSiteNotification);

    explicit ZOLHUXUIActivateSiteNotification(ZOLHUXUIPreviewSite* site) : _Site(site) {}
    ZOLHUXUIPreviewSite* GetSite() const { return _Site; }

private:
    ZOLHUXUIPreviewSite* _Site;
};
