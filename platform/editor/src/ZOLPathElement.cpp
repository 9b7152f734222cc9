/*
 * Stores a path as a list of elements from root to leaf, and searches or cuts it by object or by
 * type. Searches by type start at the leaf, so the deepest match wins.
 */
#include "platform/editor/ZOLPathElement.h"

#include "platform/editor/ZOLGraphicPathElement.h"

#include <algorithm>
#include <string_view>

ZOL_IMPLEMENT_CLASS(ZOLPathElement, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLGraphicPathElement, ZOLPathElement);

ZOLPathElement::ZOLPathElement(const std::vector<ZOLBaseUnknown_var>& rootToLeaf)
{
    for (const ZOLBaseUnknown_var& element : rootToLeaf)
        AddChildElement(element.Get());
}

ZOLBaseUnknown* ZOLPathElement::operator[](int index) const
{
    // The type searches rely on null for an index out of range: `IndexOf` gives -1 when nothing
    // matches, and that comes out here as null.
    return index >= 0 && index < GetSize() ? _Elements[index].Get() : nullptr;
}

void ZOLPathElement::AddChildElement(ZOLBaseUnknown* element)
{
    // Null is skipped, so callers may pass an optional element untested, and `IndexOf` can
    // dereference what it meets.
    if (element)
        _Elements.emplace_back(element->GetImpl());
}

void ZOLPathElement::RemoveElement(const ZOLBaseUnknown* element)
{
    const auto found = std::find(_Elements.begin(), _Elements.end(), element);
    if (found != _Elements.end())
        _Elements.erase(found);
}

ZOLBaseUnknown* ZOLPathElement::FindElement(const ZOLBaseUnknown* element) const
{
    const auto found = std::find(_Elements.begin(), _Elements.end(), element);
    return found == _Elements.end() ? nullptr : found->Get();
}

ZOLBaseUnknown_var ZOLPathElement::FindElement(const IID& type) const
{
    return (*this)[IndexOf(type)];
}

ZOLBaseUnknown* ZOLPathElement::SearchObject(std::string_view type) const
{
    return (*this)[IndexOf(fct_FindMetaObject(type)->GetClassId())];
}

ZOLPathElement_var ZOLPathElement::GetSubPath(std::string_view type) const
{
    const int index = IndexOf(fct_FindMetaObject(type)->GetClassId());
    if (index < 0)
        return {};
    ZOLPathElement_var subPath = Clone();
    // Cuts the copy just below the match and leaves this path whole: in part, body, sketch, edge,
    // a match on the sketch has index 2, and three elements remain.
    subPath->_Elements.resize(index + 1);
    return subPath;
}

int ZOLPathElement::IndexOf(const IID& type) const
{
    int index = GetSize() - 1;
    while (index >= 0 && !_Elements[index]->FindInterface(type))
        --index;
    return index;
}
