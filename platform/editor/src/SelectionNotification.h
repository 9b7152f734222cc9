#pragma once

#include "platform/core/ZOLNotification.h"
#include "platform/editor/ZOLSO.h"

/// The user has selected features without pointing at a place on them: in the tree, or several at once.
class SelectionNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS(SelectionNotification, ZOLNotification);

    const ZOLSO_var paths = MakeComponent<ZOLSO>();
};
