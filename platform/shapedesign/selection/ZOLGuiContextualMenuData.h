#pragma once

#include "platform/core/ZOLString.h"

/// The declaration of a contextual menu: one entry, or several joined with `|` in the order they are offered.
///
/// An entry names an item class and, optionally, a category class; the menu host creates both by name each time the
/// menu opens. An entry without an item is the empty menu.
class ZOL_API ZOLGuiContextualMenuData
{
public:
    struct Entry
    {
        ZOLString category;
        ZOLString item;
        ZOLString identifier;         ///< the stand-in has no use for it
        ZOLUnicodeString title;       ///< shown in place of the item's own when it is not empty
        ZOLUnicodeString requirement; ///< the product option that the item belongs to; the stand-in has them all
    };

    ZOLGuiContextualMenuData() = default;
    ZOLGuiContextualMenuData(const char* category, const char* item, ZOLString identifier = {},
                             ZOLUnicodeString title = {}, ZOLUnicodeString requirement = {});

    ZOLGuiContextualMenuData operator|(const ZOLGuiContextualMenuData& tail) const&;
    ZOLGuiContextualMenuData operator|(const ZOLGuiContextualMenuData& tail) &&;

    const std::vector<Entry>& GetEntries() const { return _Entries; }

private:
    std::vector<Entry> _Entries;
};
