#pragma once

#include "platform/core/ZOLBaseUnknown.h"

#include <functional>
#include <string_view>

/// Makes the object through which `component` answers an interface. `extension` is the object of the row's class that
/// the component already has, if any. The result belongs to the component and carries no new reference.
using ZOLInterfaceCreator = ZOLBaseUnknown* (*)(ZOLBaseUnknown* component, ZOLBaseUnknown* extension);

/// Makes an object, with one reference for the caller.
using ZOLCreationFunction = std::function<ZOLBaseUnknown*()>;

ZOL_API extern const CLSID CLSID_ZOLMetaClass;

/// One row of a registration table: a static object whose construction enters one fact into the component dictionary.
/// Rows are never withdrawn. Of two rows that answer the same question the later one holds.
class ZOL_API ZOLFillDictionary
{
public:
    /// Objects of the class, or of the late types that it extends, offer the interface. The stand-in has no use for
    /// the last two arguments.
    ZOLFillDictionary(const ZOLMetaClass* implementation, const ZOLMetaClass* interface, ZOLInterfaceCreator creator,
                      const void* condition = nullptr, int priority = 1);

    /// `ZOLCreateByName` makes an object from this name.
    ZOLFillDictionary(std::string_view name, ZOLCreationFunction create);

    /// `ZOLFindInterfaceMetaObject` finds the interface from its identifier. The stand-in has no use for the second
    /// and the last argument.
    ZOLFillDictionary(const IID& id, const CLSID& kind, const ZOLMetaClass* interface, const void* condition = nullptr);

    /// `ZOLInstantiateComponent` makes an object from this class name.
    static bool RegisterFunctionCreation(std::string_view className, ZOLCreationFunction create);
};

/// The body of a creator for a class that derives from its interface. `build` makes a new extension; it gives null
/// for a component in its own right, which answers by itself.
ZOL_API ZOLBaseUnknown* ToCreateBOA(ZOLBaseUnknown* component, ZOLBaseUnknown* extension, const ZOLMetaClass* metaClass,
                                    const IID& id, ZOLBaseUnknown* (*build)());

/// Gives a new adapter to the component, which owns it from then on.
ZOL_API ZOLBaseUnknown* ZOLAttachAdapter(ZOLBaseUnknown* component, ZOLBaseUnknown* adapter);

/// A new object from a creation by name, or null.
ZOL_API ZOLBaseUnknown_var ZOLCreateByName(std::string_view name);

/// A new object of the class, made by its creation function or else by the `ZOLICreateInstance` factory that extends
/// it; null when there is neither or the factory declines.
ZOL_API ZOLBaseUnknown_var ZOLInstantiateComponent(std::string_view className);

ZOL_API const ZOLMetaClass* ZOLFindInterfaceMetaObject(const IID& id);

/// Base of an interface's adapter: the template TIE<Interface>, which forwards each operation to `Target()`. It lets a
/// class offer an interface that it cannot derive from.
template <class Interface, class Class>
class ZOLAdapter : public Interface
{
public:
    explicit ZOLAdapter(Class& target) : _Target(target) {}

protected:
    Class& Target() const { return _Target; }

private:
    Class& _Target;
};

template <class Class>
ZOLBaseUnknown* ZOLBuildIfExtension()
{
    return Class::MetaObject()->IsExtension() ? ZOLCreateIfPossible<Class>() : nullptr;
}

template <class Adapter, class Class>
ZOLBaseUnknown* ZOLCreateTIE(ZOLBaseUnknown* component, ZOLBaseUnknown* extension)
{
    ZOLBaseUnknown* target =
        ToCreateBOA(component, extension, Class::MetaObject(), Class::ClassId(), ZOLBuildIfExtension<Class>);
    return target ? ZOLAttachAdapter(component, new Adapter(static_cast<Class&>(*target))) : nullptr;
}

#define ZOL_CREATOR(name) extern "C" ZOL_API ZOLBaseUnknown* name(ZOLBaseUnknown* component, ZOLBaseUnknown* extension)

/// The row and the exported creator of a class that derives from the interface.
#define ZOL_BOA_ROW(Interface, Class)                                                                                  \
    ZOL_CREATOR(CreateBOA##Interface##Class)                                                                           \
    {                                                                                                                  \
        return ToCreateBOA(component, extension, Class::MetaObject(), Interface::ClassId(),                            \
                           ZOLBuildIfExtension<Class>);                                                                \
    }                                                                                                                  \
    static const ZOLFillDictionary row##Interface##Class(Class::MetaObject(), Interface::MetaObject(),                 \
                                                         CreateBOA##Interface##Class, nullptr, 1)

/// The row and the exported creator of a class that offers the interface through its adapter.
#define ZOL_TIE_ROW(Interface, Class) ZOL_TIE_ROW_WITH(Interface, Interface::MetaObject(), Class)

#define ZOL_TIE_ROW_WITH(Interface, interfaceMetaClass, Class)                                                         \
    ZOL_CREATOR(CreateTIE##Interface##Class)                                                                           \
    {                                                                                                                  \
        return ZOLCreateTIE<TIE##Interface<Class>, Class>(component, extension);                                       \
    }                                                                                                                  \
    static const ZOLFillDictionary row##Interface##Class(Class::MetaObject(), interfaceMetaClass,                      \
                                                         CreateTIE##Interface##Class, nullptr, 1)

/// The row by which `ZOLInstantiateComponent` makes objects of the class, and its exported creation function.
#define ZOL_CREATION_FUNCTION_ROW(Class)                                                                               \
    extern "C" ZOL_API ZOLBaseUnknown* fctCreate##Class()                                                              \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    static const bool creationRow##Class = ZOLFillDictionary::RegisterFunctionCreation(#Class, fctCreate##Class)

/// Base of an extension that needs no name of its own, such as the many through which a feature answers:
///
///     class AliasOfFeature : public ZOLExtension<ZOLIAlias, Feature> { ... Self().name ... };
///     const ZOLExtensionRow<AliasOfFeature> aliasRow{"MechanicalFeature"};
///
/// Every object of the late types named in the row must be a `Component`.
template <class Interface, class Component = ZOLBaseUnknown>
class ZOLExtension : public Interface
{
protected:
    /// Not for use in the constructor, which runs before the extension has its component.
    Component& Self() const { return *static_cast<Component*>(this->GetImpl()); }
};

template <class Extension>
class ZOLExtensionRow
{
public:
    ZOLExtensionRow(std::initializer_list<std::string_view> lateTypes)
    {
        for (std::string_view lateType : lateTypes)
            MetaClass().SetExtensionOf(fct_FindMetaObject(lateType));
        ZOLFillDictionary(&MetaClass(), Extension::MetaObject(), Create);
    }

private:
    static ZOLMetaClass& MetaClass()
    {
        static auto* const metaClass = new ZOLMetaClass({}, Extension::ClassName(), Extension::MetaObject(), nullptr,
                                                        ENUMTypeOfClass::DataExtension);
        return *metaClass;
    }

    static ZOLBaseUnknown* Create(ZOLBaseUnknown* component, ZOLBaseUnknown* extension)
    {
        return ToCreateBOA(component, extension, &MetaClass(), Extension::ClassId(),
                           []() -> ZOLBaseUnknown* { return new Extension; });
    }
};
