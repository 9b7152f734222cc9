/*
 * Keeps paths in the order they were added, with an index by leaf for quick lookup. `_Paths` and
 * `_ByLeaf` must change together. To add many, pass false for `notify` and call `EndAddElements`
 * once, so that subscribers hear of one change.
 */
#include "platform/editor/ZOLSO.h"

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/editor/ZOLIBuildPath.h"

#include <algorithm>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLSO, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLCSO, ZOLSO);
ZOL_IMPLEMENT_CLASS(ZOLHSO, ZOLSO);
ZOL_IMPLEMENT_CLASS(ZOLPSO, ZOLSO);

ZOLPathElement* ZOLSO::operator[](int index) const
{
    return index >= 0 && index < GetSize() ? _Paths[index].Get() : nullptr;
}

bool ZOLSO::Contains(ZOLBaseUnknown* element) const
{
    return Find(element) != _ByLeaf.end();
}

bool ZOLSO::HasLeaf(const ZOLBaseUnknown* object) const
{
    return object && _ByLeaf.contains(object->GetImpl());
}

void ZOLSO::AddElement(ZOLBaseUnknown* element, bool notify)
{
    if (!element)
        return;
    // A duplicate is not stored and does not raise `_Changes`, but `Changed` is still published if
    // asked for.
    if (!Contains(element)) {
        ZOLPathElement_var path = ZOLPathTo(element);
        // Indexed before the move on the next line, which leaves `path` empty.
        _ByLeaf.emplace(path->GetLeaf(), path.Get());
        _Paths.push_back(std::move(path));
        ++_Changes;
    }
    if (notify)
        EndAddElements();
}

void ZOLSO::EndAddElements()
{
    ZOLPublish(this, Changed());
}

void ZOLSO::RemoveElement(ZOLBaseUnknown* element, bool notify)
{
    const auto found = Find(element);
    if (found == _ByLeaf.end())
        return;
    const ZOLPathElement* member = found->second;
    // `_Paths` still holds the path at this point, so `member` stays valid for the comparison.
    _ByLeaf.erase(found);
    std::erase_if(_Paths, [member](const ZOLPathElement_var& path) { return path.Get() == member; });
    ++_Changes;
    if (notify)
        ZOLPublish(this, Changed());
}

void ZOLSO::Empty(bool notify)
{
    // Emptying an empty set publishes nothing, which spares subscribers needless redraws.
    if (_Paths.empty())
        return;
    _ByLeaf.clear();
    _Paths.clear();
    ++_Changes;
    if (notify)
        ZOLPublish(this, Changed());
}

ZOLSO::Index::const_iterator ZOLSO::Find(ZOLBaseUnknown* element) const
{
    if (!element)
        return _ByLeaf.end();
    // A feature is found by its leaf alone, since it may have moved in the tree after it was added.
    const auto* path = ZOLSysDynamicCast<ZOLPathElement>(element);
    if (!path)
        return _ByLeaf.find(element->GetImpl());
    // Several paths may end in the same leaf, so the one meant is told apart by comparing whole
    // paths.
    const auto [first, last] = _ByLeaf.equal_range(path->GetLeaf());
    const auto found = std::find_if(first, last, [path](const auto& entry) { return entry.second->IsSameAs(*path); });
    return found == last ? _ByLeaf.end() : found;
}
