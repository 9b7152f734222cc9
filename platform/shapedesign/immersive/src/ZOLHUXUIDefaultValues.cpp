/*
 * Gives all objects made for the same open part one shared set of values, found through a static
 * list.
 */
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"

#include <memory>
#include <utility>
#include <vector>

ZOLHUXUIDefaultValues::ZOLHUXUIDefaultValues(const ZOLISpecObject_var& part)
{
    static std::vector<std::pair<ZOLSysWeakRef<>, std::shared_ptr<Values>>> openParts;
    // Dead references go first; otherwise a null part would match one in the loop below.
    std::erase_if(openParts, [](const auto& entry) { return !entry.first; });

    for (const auto& [owner, values] : openParts) {
        if (owner.Get() == part.GetImpl()) {
            _Values = values;
            return;
        }
    }
    _Values = std::make_shared<Values>();
    if (part)
        openParts.emplace_back(part.GetImpl(), _Values);
}
