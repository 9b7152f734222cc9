/*
 * Builds the path from the root of the model tree down to a feature, by one walk up the fathers
 * that the two extensions and `ZOLPathTo` share.
 */
#include "platform/editor/ZOLIBuildPath.h"

#include "platform/model/ZOLFeature.h"

#include <algorithm>
#include <vector>

namespace {

ZOLPathElement_var PathFromRoot(const ZOLISpecObject_var& feature)
{
    std::vector<ZOLBaseUnknown_var> elements;
    for (ZOLISpecObject_var element = feature; element; element = element->GetFather())
        elements.emplace_back(element);
    // The walk meets the leaf first: a sketch in a body in a part is collected as sketch, body,
    // part, while a path runs from root to leaf.
    std::reverse(elements.begin(), elements.end());
    return MakeComponent<ZOLPathElement>(elements);
}

class BuildPath : public ZOLExtension<ZOLIBuildPath, ZOLFeature>
{
    ZOLStatus ExtractPathElement(const ZOLPathElement*, ZOLPathElement_var& path) override
    {
        path = PathFromRoot(&Self());
        return kOk;
    }
};
const ZOLExtensionRow<BuildPath> buildPathRow{ZOLBaseTypes::kSpecObject};

class PathAccess : public ZOLExtension<ZOLIPathAccess, ZOLFeature>
{
    ZOLPathElement_var GetPathElement() override { return PathFromRoot(&Self()); }
};
const ZOLExtensionRow<PathAccess> pathAccessRow{ZOLBaseTypes::kSpecObject};

} // namespace

ZOLPathElement_var ZOLPathTo(ZOLBaseUnknown* element)
{
    if (!element)
        return {};
    // A path comes back as the same object, not a copy, so a caller who means to change it must
    // clone it first.
    if (auto* path = ZOLSysDynamicCast<ZOLPathElement>(element))
        return path;
    if (const ZOLISpecObject_var feature = element)
        return PathFromRoot(feature);
    return MakeComponent<ZOLPathElement>(element);
}
