#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/core/ZOLString.h"

#include <string_view>

class ZOLBody;
ZOL_HANDLE(ZOLIContainer);
ZOL_HANDLE(ZOLISpecObject);
using ZOLListValZOLISpecObject_var = ZOLList<ZOLISpecObject_var>;

/// Anything that a part is made of: the part itself, its sets, their features, and the parameters of those.
class ZOL_API ZOLISpecObject : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISpecObject, ZOLBaseUnknown);

    /// The name of its late type, such as "HUXPoint".
    virtual ZOLUnicodeString GetType() const = 0;
    virtual bool IsSubTypeOf(std::string_view type) const = 0;
    /// What the user knows it by, such as "Point.1".
    virtual ZOLUnicodeString GetDisplayName() const = 0;

    /// Null for a volatile parameter, and once the document is closed.
    virtual ZOLIContainer_var GetFeatContainer() const = 0;
    /// The set or feature that holds it; null until it is inserted.
    virtual ZOLISpecObject_var GetFather() const = 0;

    virtual bool IsUpToDate() const = 0;
    /// Builds whatever it needs that is out of date, inputs first, and then itself. A feature that cannot be built
    /// keeps its error (`ZOLIUpdateError`); nothing is raised. The stand-in has no use for the argument.
    virtual ZOLStatus Update(const ZOLBaseUnknown_var& domain = nullptr) = 0;

    /// What the last build gave, null if it failed. The body lives until the feature is built again or changes are
    /// undone; hold a handle to keep it longer.
    virtual ZOLBody* GetBody() const = 0;
};

/// Ends the life of a feature, as `ZOLFeature::Remove` does.
class ZOL_API LifeCycleObject : public ZOLBaseUnknown
{
    ZOL_INTERFACE(LifeCycleObject, ZOLBaseUnknown);

    /// The stand-in has no use for the argument.
    virtual void remove(int mode = 0) = 0;
};
ZOL_HANDLE(LifeCycleObject);

class ZOL_API ZOLIAlias : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIAlias, ZOLBaseUnknown);

    /// A feature takes its number when it is inserted; until then its alias shows the next free one.
    virtual ZOLUnicodeString GetAlias() const = 0;
    virtual void SetAlias(const ZOLUnicodeString& alias) = 0;
};
ZOL_HANDLE(ZOLIAlias);

class ZOL_API ZOLIIcon : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIIcon, ZOLBaseUnknown);

    virtual ZOLUnicodeString GetIconName() const = 0;
};
ZOL_HANDLE(ZOLIIcon);

/// A feature's place in the tree and in the graph of dependencies.
class ZOL_API ZOLISpecScan : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISpecScan, ZOLBaseUnknown);

    /// The feature itself, its father, and so on up to the part.
    virtual ZOLListValZOLISpecObject_var ListAncestors() const = 0;
    /// The features that take it as an input, be it through a direction or a sub-element, oldest first.
    virtual ZOLListValZOLISpecObject_var ListUsers() const = 0;
};
ZOL_HANDLE(ZOLISpecScan);
