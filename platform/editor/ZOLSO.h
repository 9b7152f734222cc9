#pragma once

#include "platform/editor/ZOLPathElement.h"

#include <unordered_map>
#include <vector>

/// An ordered set of paths, indexed from 0. Two paths through the same elements are one member.
///
/// Wherever an element is asked for, a feature may be given in place of its path. The `notify` arguments say whether
/// the change is published at once; after silent changes `EndAddElements` publishes them together.
class ZOL_API ZOLSO : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLSO);

    /// The event that a set publishes when its content has changed.
    static const char* Changed() { return "Changed"; }

    int GetSize() const { return static_cast<int>(_Paths.size()); }
    /// Null outside the set.
    ZOLPathElement* operator[](int index) const;
    auto begin() const { return _Paths.begin(); }
    auto end() const { return _Paths.end(); }

    bool Contains(ZOLBaseUnknown* element) const;
    /// Whether some path of the set ends at this object.
    bool HasLeaf(const ZOLBaseUnknown* object) const;

    void AddElement(ZOLBaseUnknown* element, bool notify = true);
    void EndAddElements();
    void RemoveElement(ZOLBaseUnknown* element, bool notify = true);
    void Empty(bool notify = true);
    /// Counts the changes of its content, published or not.
    unsigned long GetChanges() const { return _Changes; }

private:
    using Index = std::unordered_multimap<const ZOLBaseUnknown*, const ZOLPathElement*>;
    Index::const_iterator Find(ZOLBaseUnknown* element) const;

    std::vector<ZOLPathElement_var> _Paths;
    Index _ByLeaf;
    unsigned long _Changes = 0;
};
ZOL_HANDLE(ZOLSO);

/// What the user has selected.
class ZOL_API ZOLCSO : public ZOLSO
{
    ZOL_DECLARE_CLASS(ZOLCSO);
};

/// What the viewer draws highlighted.
class ZOL_API ZOLHSO : public ZOLSO
{
    ZOL_DECLARE_CLASS(ZOLHSO);
};

/// What a click would take: the element under the pointer.
class ZOL_API ZOLPSO : public ZOLSO
{
    ZOL_DECLARE_CLASS(ZOLPSO);
};
