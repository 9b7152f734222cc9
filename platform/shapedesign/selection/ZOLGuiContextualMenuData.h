#pragma once

#include "platform/core/ZOLString.h"

#include <memory>
#include <span>
#include <vector>

/// The declaration of a contextual menu: one entry, or several joined with `|` in the order they are offered.
///
/// An entry names an item class and, optionally, a category class; the menu host creates both by name each time the
/// menu opens. An entry without an item is the empty menu. Copies share their entries. A class that no library defines
/// when the entry is made is written to the abend log, and the menu leaves it out.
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

    ZOLGuiContextualMenuData operator|(const ZOLGuiContextualMenuData& tail) const;

    std::span<const Entry> GetEntries() const { return _Entries ? *_Entries : std::span<const Entry>(); }

private:
    std::shared_ptr<const std::vector<Entry>> _Entries;
};
