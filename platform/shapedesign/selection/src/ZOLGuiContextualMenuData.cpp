#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"

ZOLGuiContextualMenuData::ZOLGuiContextualMenuData(const char* category, const char* item, ZOLString identifier,
                                                   ZOLUnicodeString title, ZOLUnicodeString requirement)
{
    if (item && *item)
        _Entries.push_back({category, item, std::move(identifier), std::move(title), std::move(requirement)});
}

ZOLGuiContextualMenuData ZOLGuiContextualMenuData::operator|(const ZOLGuiContextualMenuData& tail) const&
{
    return ZOLGuiContextualMenuData(*this) | tail;
}

ZOLGuiContextualMenuData ZOLGuiContextualMenuData::operator|(const ZOLGuiContextualMenuData& tail) &&
{
    _Entries.insert(_Entries.end(), tail._Entries.begin(), tail._Entries.end());
    return std::move(*this);
}
