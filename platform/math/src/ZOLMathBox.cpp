/*
 * Grows a box to enclose points and other boxes.
 */
#include "platform/math/ZOLMathBox.h"

#include <algorithm>

void ZOLMathBox::Add(const ZOLMathPoint& p)
{
    // The first point replaces both corners; otherwise their initial zeros would pull the origin
    // into the box.
    if (_Empty)
        _Low = _High = p;
    _Empty = false;
    _Low = {std::min(_Low.GetX(), p.GetX()), std::min(_Low.GetY(), p.GetY()), std::min(_Low.GetZ(), p.GetZ())};
    _High = {std::max(_High.GetX(), p.GetX()), std::max(_High.GetY(), p.GetY()), std::max(_High.GetZ(), p.GetZ())};
}

void ZOLMathBox::Add(const ZOLMathBox& box)
{
    // An empty box still has corners at the origin, which must not be added.
    if (box._Empty)
        return;
    Add(box._Low);
    Add(box._High);
}
