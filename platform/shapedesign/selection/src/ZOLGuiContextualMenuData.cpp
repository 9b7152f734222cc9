#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"

#include <utility>
#include <vector>

ZOLGuiContextualMenuData::ZOLGuiContextualMenuData(const char* category, const char* item, ZOLString identifier,
                                                   ZOLUnicodeString title, ZOLUnicodeString requirement)
{
    if (!item || !*item)
        return;
    const Entry entry{category, item, std::move(identifier), std::move(title), std::move(requirement)};
    _Entries = std::make_shared<const std::vector<Entry>>(1, entry);
}

ZOLGuiContextualMenuData ZOLGuiContextualMenuData::operator|(const ZOLGuiContextualMenuData& tail) const
{
    std::vector<Entry> entries;
    entries.reserve(GetEntries().size() + tail.GetEntries().size());
    for (const std::span<const Entry> part : {GetEntries(), tail.GetEntries()})
        entries.insert(entries.end(), part.begin(), part.end());
    ZOLGuiContextualMenuData joined;
    joined._Entries = std::make_shared<const std::vector<Entry>>(std::move(entries));
    return joined;
}
