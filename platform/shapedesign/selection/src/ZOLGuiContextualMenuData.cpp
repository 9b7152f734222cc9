#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"

#include "platform/core/ZOLTrace.h"
#include "platform/core/src/Dictionary.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Items of products that this host does not have: the workbench's menus offer them, and those products' libraries
// would provide them, so the menu host leaves them out without a word.
constexpr std::array<std::string_view, 3> kItemsOfOtherProducts{"ZOLHUXSRSPointMenu", "ZOLHUXRefPlaneBrowserMenu",
                                                                "ZOLHUXAxisSystemFromRobotMenu"};

// Any other class that no library defines would only give a shorter menu, so the author is told here, when the menu
// is declared, rather than never.
void ReportUnknownClass(std::string_view role, const char* className)
{
    if (!className || !*className || ZOLDictionary::Get().Defines(className) ||
        std::ranges::find(kItemsOfOtherProducts, className) != kItemsOfOtherProducts.end())
        return;
    ZOLSysLogAbend("Contextual menu: no library defines the " + std::string(role) + " class " + className +
                   ", so the menu leaves it out");
}

} // namespace

ZOLGuiContextualMenuData::ZOLGuiContextualMenuData(const char* category, const char* item, ZOLString identifier,
                                                   ZOLUnicodeString title, ZOLUnicodeString requirement)
{
    if (!item || !*item)
        return;
    ReportUnknownClass("category", category);
    ReportUnknownClass("item", item);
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
