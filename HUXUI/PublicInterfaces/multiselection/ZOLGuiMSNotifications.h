#pragma once

// What a multi-selection panel tells its father command about its two input lists and its buttons.

#include "Quillon.h"

#include "platform/model/ZOLISpecObject.h"

QUILLON_NOTIFICATION(ZOLGuiMSList1ActivateNotification);
QUILLON_NOTIFICATION(ZOLGuiMSList1ClearAllNotification);
QUILLON_NOTIFICATION(ZOLGuiMSList1ReplaceNotification);
QUILLON_NOTIFICATION(ZOLGuiMSList2ActivateNotification);
QUILLON_NOTIFICATION(ZOLGuiMSList2ClearAllNotification);
QUILLON_NOTIFICATION(ZOLGuiMSList2ReplaceNotification);
QUILLON_NOTIFICATION(ZOLGuiMSPushBagButtonNotification);
QUILLON_NOTIFICATION(ZOLGuiMSPushCloseButtonNotification);

/// Invert the given elements of list 1.
class QUILLON_API ZOLGuiMSList1InvertNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("HUXUI", ZOLGuiMSList1InvertNotification, ZOLNotification);

    ZOLStatus GetFeatureList(ZOLListValZOLISpecObject_var& list) const
    {
        list = _Features;
        return kOk;
    }

    ZOLStatus SetFeatureList(const ZOLListValZOLISpecObject_var& list)
    {
        _Features = list;
        return kOk;
    }

private:
    ZOLListValZOLISpecObject_var _Features;
};

/// Remove the given elements of list 1.
class QUILLON_API ZOLGuiMSList1RemoveNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("HUXUI", ZOLGuiMSList1RemoveNotification, ZOLNotification);

    ZOLListValZOLISpecObject_var features;
};

/// Remove the given elements of list 2.
class QUILLON_API ZOLGuiMSList2RemoveNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("HUXUI", ZOLGuiMSList2RemoveNotification, ZOLNotification);

    ZOLListValZOLISpecObject_var features;
};
