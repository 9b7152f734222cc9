#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgLists.h"

/// A combo whose lines are given by resource key. A key that the resources of the combo and of its parents lack is
/// shown as it is.
class QUILLON_API ZOLGuiCombo : public ZOLDlgCombo
{
public:
    ZOLGuiCombo(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDlgCombo(parent, name, style) {}

    /// Line -1 is the place after the last. Fails for an empty key and for a line beyond that place.
    ZOLStatus Set(const ZOLString& key, int line = -1, LineMode mode = LineMode::Insert);
};
