#pragma once

#include "platform/core/ZOLBaseUnknown.h"

#include <string_view>
#include <vector>

ZOL_HANDLE(ZOLPathElement);

/// The way to an element, from the root down: part, sets, feature and, for a pick, the geometry under the pointer.
///
/// A path keeps its elements alive. A type is named by an interface or a class, and searches start at the leaf.
class ZOL_API ZOLPathElement : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLPathElement);

    ZOLPathElement() = default;
    explicit ZOLPathElement(ZOLBaseUnknown* root) { AddChildElement(root); }
    explicit ZOLPathElement(const std::vector<ZOLBaseUnknown_var>& rootToLeaf);

    /// A copy of the same class, so that a pick path keeps where it was hit.
    virtual ZOLPathElement_var Clone() const { return MakeComponent<ZOLPathElement>(*this); }

    int GetSize() const { return static_cast<int>(_Elements.size()); }
    /// The root has index 0; null outside the path.
    ZOLBaseUnknown* operator[](int index) const;
    ZOLBaseUnknown* GetLeaf() const { return (*this)[GetSize() - 1]; }

    /// Makes the element the new leaf; a null one is passed over.
    void AddChildElement(ZOLBaseUnknown* element);
    void RemoveElement(const ZOLBaseUnknown* element);

    /// Starts a walk towards the root. Its first `NextFatherElement` gives the leaf itself, and its last null.
    void InitToLeafElement() { _Cursor = GetSize(); }
    ZOLBaseUnknown* NextFatherElement() { return _Cursor > 0 ? (*this)[--_Cursor] : nullptr; }

    /// The element if the path holds it, else null.
    ZOLBaseUnknown* FindElement(const ZOLBaseUnknown* element) const;
    /// The lowest element of a type, or null.
    ZOLBaseUnknown_var FindElement(const IID& type) const;
    ZOLBaseUnknown* SearchObject(std::string_view type) const;

    template <class Interface>
    ZOLVar<Interface> Find() const
    {
        return FindElement(Interface::ClassId());
    }

    /// A copy that ends at the lowest element of a type, or null when there is none.
    ZOLPathElement_var GetSubPath(std::string_view type) const;

    /// Whether both lead through the same elements.
    bool IsSameAs(const ZOLPathElement& other) const { return _Elements == other._Elements; }

private:
    int IndexOf(const IID& type) const;

    std::vector<ZOLBaseUnknown_var> _Elements;
    int _Cursor = 0;
};
