#pragma once

#include "platform/core/ZOLPlatform.h"

#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class ZOLBaseUnknown;

/// The 16-byte identifier of an interface or a class.
struct ZOLGuid
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    /// The identifier of whatever was not given one of its own.
    ZOL_API static ZOLGuid FromName(std::string_view name);

    bool operator==(const ZOLGuid& other) const { return __builtin_memcmp(this, &other, sizeof(ZOLGuid)) == 0; }
};

using IID = ZOLGuid;
using CLSID = ZOLGuid;

/// The stand-in treats the three kinds of extension alike: one object for each extended component.
enum class ENUMTypeOfClass {
    LateType = 0, ///< a name only: the type of a feature, or a class whose library is not loaded yet
    Implementation = 1,
    DataExtension = 2,
    CodeExtension = 3,
    CacheExtension = 4,
    Adapter = 6,
    Interface = 8,
};

/// What is known at run time of a class, an interface or a late type. Meta-classes live as long as the process.
class ZOL_API ZOLMetaClass
{
public:
    /// `second` is the meta-class that an adapter's interface was built for; the stand-in only keeps it.
    ZOLMetaClass(const ZOLGuid& id, std::string_view name, const ZOLMetaClass* base, const ZOLMetaClass* second,
                 ENUMTypeOfClass kind);
    ZOLMetaClass(const ZOLMetaClass&) = delete;
    ZOLMetaClass& operator=(const ZOLMetaClass&) = delete;

    const char* IsA() const { return _Name.c_str(); }
    const ZOLGuid& GetClassId() const { return _Id; }
    ENUMTypeOfClass GetKind() const { return _Kind; }
    const ZOLMetaClass* GetBase() const { return _Base; }
    const ZOLMetaClass* GetSecond() const { return _Second; }
    /// The first late type that the class extends, "ZOLNull" for a component in its own right.
    const char* GetLateTypeName() const { return _LateType.c_str(); }
    const char* GetFWname() const { return _Framework.c_str(); }
    long GetSize() const { return _Size; }

    bool IsExtension() const;
    bool IsAKindOf(std::string_view name) const;
    bool IsAKindOf(const ZOLGuid& id) const;

    void SetFWname(std::string_view framework) { _Framework = framework; }
    /// Makes this extension serve one more late type.
    void SetExtensionOf(const ZOLMetaClass* lateType);

private:
    friend class ZOLDictionary;

    ZOLGuid _Id;
    std::string _Name;
    const ZOLMetaClass* _Base;
    const ZOLMetaClass* _Second;
    ENUMTypeOfClass _Kind;
    std::string _LateType;
    std::string _Framework;
    long _Size = 0;
};

/// The meta-class of a class, made on the first request for that name. Class names are global: a request from another
/// framework gets the first one's meta-class, and is reported once in the abend log.
ZOL_API ZOLMetaClass* fct_RetrieveMetaObject(std::string_view className, ENUMTypeOfClass kind, const ZOLMetaClass* base,
                                             std::string_view lateType, std::string_view framework, long size);

/// The same for a class that extends several late types, in the order given.
ZOL_API ZOLMetaClass* ZOLRetrieveClass(std::string_view className, ENUMTypeOfClass kind, const ZOLMetaClass* base,
                                       std::initializer_list<std::string_view> lateTypes, std::string_view framework,
                                       long size);

/// The meta-class of an interface, made on the first request and entered in the dictionary under its identifier.
ZOL_API ZOLMetaClass* ZOLRetrieveInterface(const IID& id, std::string_view name, const ZOLMetaClass* base,
                                           std::string_view framework);

/// The meta-class of a late type or class. An unknown name is remembered, so that it can be extended before the
/// library that defines it is loaded.
ZOL_API ZOLMetaClass* fct_FindMetaObject(std::string_view name);

/// Makes `name` a late type that also has every extension of `parent`.
ZOL_API ZOLMetaClass* ZOLDeclareLateType(std::string_view name, std::string_view parent);

template <class Class>
ZOLBaseUnknown* ZOLCreateIfPossible()
{
    if constexpr (std::is_default_constructible_v<Class>)
        return new Class;
    else
        return nullptr;
}

#define ZOL_META_MEMBERS(Class)                                                                                        \
public:                                                                                                                \
    using ZOLSelf = Class;                                                                                             \
    static const char* ClassName()                                                                                     \
    {                                                                                                                  \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    static const ZOLGuid& ClassId()                                                                                    \
    {                                                                                                                  \
        return MetaObject()->GetClassId();                                                                             \
    }                                                                                                                  \
    ZOLMetaClass* GetMetaObject() const override                                                                       \
    {                                                                                                                  \
        return MetaObject();                                                                                           \
    }

#define ZOL_META_BODY(...)                                                                                             \
    {                                                                                                                  \
        static ZOLMetaClass* const metaClass = __VA_ARGS__;                                                            \
        return metaClass;                                                                                              \
    }

/// First line of a component class. One of the ZOL_IMPLEMENT_ lines goes with it, in the source.
#define ZOL_DECLARE_CLASS(Class)                                                                                       \
    ZOL_META_MEMBERS(Class)                                                                                            \
    static ZOLBaseUnknown* CreateItself();                                                                             \
    static ZOLMetaClass* MetaObject()

/// The general form: a kind, a base meta-class (may be null) and the late types.
#define ZOL_IMPLEMENT_META(Class, Kind, baseMetaClass, ...)                                                            \
    ZOLBaseUnknown* Class::CreateItself()                                                                              \
    {                                                                                                                  \
        return ZOLCreateIfPossible<Class>();                                                                           \
    }                                                                                                                  \
    ZOLMetaClass* Class::MetaObject()                                                                                  \
        ZOL_META_BODY(ZOLRetrieveClass(#Class, ENUMTypeOfClass::Kind, baseMetaClass, {__VA_ARGS__}, ZOL_FRAMEWORK,     \
                                       sizeof(Class))) static_assert(true)

#define ZOL_IMPLEMENT_CLASS(Class, Base) ZOL_IMPLEMENT_META(Class, Implementation, Base::MetaObject(), "ZOLNull")

#define ZOL_IMPLEMENT_EXTENSION(Class, Kind, Base, ...) ZOL_IMPLEMENT_META(Class, Kind, Base::MetaObject(), __VA_ARGS__)

/// For an interface with an identifier of its own, declared with ZOL_DECLARE_CLASS.
#define ZOL_IMPLEMENT_INTERFACE(Interface, Base, id)                                                                   \
    ZOLBaseUnknown* Interface::CreateItself()                                                                          \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    ZOLMetaClass* Interface::MetaObject()                                                                              \
        ZOL_META_BODY(ZOLRetrieveInterface(id, #Interface, Base::MetaObject(), ZOL_FRAMEWORK)) static_assert(true)

/// First line of an interface; it needs nothing in a source.
#define ZOL_INTERFACE(Interface, Base)                                                                                 \
    ZOL_META_MEMBERS(Interface)                                                                                        \
    static ZOLMetaClass* MetaObject() ZOL_META_BODY(                                                                   \
        ZOLRetrieveInterface(ZOLGuid::FromName(#Interface), #Interface, Base::MetaObject(), "")) static_assert(true)

#define ZOL_INLINE_CLASS_OF(framework, Class, Base)                                                                    \
    ZOL_META_MEMBERS(Class)                                                                                            \
    static ZOLBaseUnknown* CreateItself()                                                                              \
    {                                                                                                                  \
        return ZOLCreateIfPossible<Class>();                                                                           \
    }                                                                                                                  \
    static ZOLMetaClass* MetaObject()                                                                                  \
        ZOL_META_BODY(fct_RetrieveMetaObject(#Class, ENUMTypeOfClass::Implementation, Base::MetaObject(), "ZOLNull",   \
                                             framework, sizeof(Class))) static_assert(true)

/// Both lines in one, for a class that no other library sees. Its name must still be unique in the process.
#define ZOL_INLINE_CLASS(Class, Base) ZOL_INLINE_CLASS_OF(ZOL_FRAMEWORK, Class, Base)
