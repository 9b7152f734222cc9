#pragma once

#include "platform/model/ZOLISpecObject.h"

/// The attribute under which a feature holds its ordered children.
inline constexpr const char* kFeatureList = "_FtrList";

/// The ordered children of the part, of a set or of a multi-selection. Positions count from 1.
class ZOL_API ZOLIDescendants : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIDescendants, ZOLBaseUnknown);

    virtual int GetNumberOfChildren() const = 0;
    /// Null for a position that does not exist.
    virtual ZOLISpecObject_var GetChildAtPosition(int position) const = 0;
    /// 0 for a feature that is not a child.
    virtual int GetPosition(const ZOLISpecObject_var& child) const = 0;
    virtual ZOLListValZOLISpecObject_var GetDirectChildren() const = 0;

    /// Both take the child from its former father. It goes where the child at `position` is now, or last.
    virtual void Append(const ZOLISpecObject_var& child) = 0;
    virtual void AddChild(const ZOLISpecObject_var& child, int position) = 0;
    /// Leaves the child without a father; it is not deleted.
    virtual void RemoveChild(const ZOLISpecObject_var& child) = 0;
};
ZOL_HANDLE(ZOLIDescendants);

/// All that a feature holds: its ordered children, and its internal elements, such as parameters, each under a name.
class ZOL_API ZOLINewDescendants : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLINewDescendants, ZOLBaseUnknown);

    /// These three are about the ordered children only, like those of `ZOLIDescendants`.
    virtual int GetNumberOfChildren() const = 0;
    virtual ZOLISpecObject_var GetChildAtPosition(int position) const = 0;
    virtual int GetPosition(const ZOLISpecObject_var& child) const = 0;

    /// `kFeatureList` for an ordered child; empty for what the feature does not hold.
    virtual ZOLString GetAttributeName(const ZOLISpecObject_var& element) const = 0;
    /// Takes the element from its former father. Those that refer to it still do.
    virtual void Attach(const ZOLISpecObject_var& element, const ZOLString& attributeName) = 0;
};
ZOL_HANDLE(ZOLINewDescendants);
