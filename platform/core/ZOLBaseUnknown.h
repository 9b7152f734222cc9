#pragma once

#include "platform/core/ZOLMetaClass.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

struct ZOLComponentLinks;

/// Root of every component and of every interface.
///
/// A component is born with one reference and dies with its last. Its extensions and adapters are made when they are
/// first asked for; they share its count and die with it. A component may also be a local or a member, as long as no
/// handle outlives it. A copy is a new component: it shares no reference, extension or subscription with its source.
class ZOL_API ZOLBaseUnknown
{
public:
    using ZOLSelf = ZOLBaseUnknown;

    ZOLBaseUnknown();
    ZOLBaseUnknown(const ZOLBaseUnknown&) : ZOLBaseUnknown() {}
    ZOLBaseUnknown& operator=(const ZOLBaseUnknown&) { return *this; }
    virtual ~ZOLBaseUnknown();

    static ZOLMetaClass* MetaObject();
    static const char* ClassName() { return "ZOLBaseUnknown"; }
    static const ZOLGuid& ClassId() { return MetaObject()->GetClassId(); }
    virtual ZOLMetaClass* GetMetaObject() const { return MetaObject(); }
    const char* IsA() const { return GetMetaObject()->IsA(); }
    bool IsAKindOf(std::string_view className) const { return GetMetaObject()->IsAKindOf(className); }

    /// The late type whose extensions this object has, besides those of its class. A feature answers its type.
    virtual const ZOLMetaClass* GetLateType() const { return nullptr; }

    /// Both return the new count.
    int AddRef() const { return ++_Implementation->_References; }
    int Release() const;

    /// Writes the interface with one new reference, or null with kNoInterface.
    ZOLStatus QueryInterface(const IID& id, void** object) const;
    /// The same without a new reference; handles are built on it.
    ZOLBaseUnknown* FindInterface(const IID& id) const;

    /// The component that an extension or adapter belongs to; a component answers itself.
    ZOLBaseUnknown* GetImpl() const { return _Implementation; }

    /// A cell that holds the component until it dies, and null from then on. `ZOLSysWeakRef` is its typed form.
    std::shared_ptr<ZOLBaseUnknown* const> GetComponentWeakRef() const;

protected:
    /// Asked of an extension at each query, for an interface that depends on the state of its component.
    virtual bool IsOffered() const { return true; }

private:
    friend struct ZOLComponentLinks;
    friend class ZOLCensus;

    ZOLBaseUnknown* _Implementation = this;
    mutable std::unique_ptr<ZOLComponentLinks> _Links;
    ZOLBaseUnknown* _PreviousAlive = nullptr;
    ZOLBaseUnknown* _NextAlive = nullptr;
    int _References = 1;
};

/// The object as that class when its meta-class says it is one, else null. No interface is queried.
inline ZOLBaseUnknown* ZOLSysDynamicCast(const ZOLMetaClass* metaClass, ZOLBaseUnknown* object)
{
    return object && object->GetMetaObject()->IsAKindOf(metaClass->GetClassId()) ? object : nullptr;
}

template <class Class>
Class* ZOLSysDynamicCast(ZOLBaseUnknown* object)
{
    static_assert(std::same_as<typename Class::ZOLSelf, Class>, "the class has no meta-class of its own");
    return static_cast<Class*>(ZOLSysDynamicCast(Class::MetaObject(), object));
}

template <class Class>
const Class* ZOLSysDynamicCast(const ZOLBaseUnknown* object)
{
    return ZOLSysDynamicCast<Class>(const_cast<ZOLBaseUnknown*>(object));
}

[[noreturn]] ZOL_API void ZOLRaiseNullHandleError(const char* interfaceName);

/// A smart handle: holds one reference to a component, seen as T.
///
/// Built from any component or handle, it queries T and is null when T is not offered. Calling through a null handle
/// raises the platform's error. Two handles are equal when they hold the same component, whatever their interfaces.
/// Building one from a pointer adds a reference; `Adopt` and `MakeComponent` take over the one that `new` gives.
template <class T>
class ZOLVar
{
public:
    ZOLVar() = default;
    ZOLVar(std::nullptr_t) {}
    ZOLVar(const ZOLVar& other) : _Object(Retained(other._Object)) {}
    ZOLVar(ZOLVar&& other) noexcept : _Object(std::exchange(other._Object, nullptr)) {}

    template <std::derived_from<ZOLBaseUnknown> U>
    ZOLVar(const U* object) : _Object(Retained(Query(object)))
    {}

    template <class U>
    ZOLVar(const ZOLVar<U>& other) : ZOLVar(other.Get())
    {}

    ~ZOLVar()
    {
        if (_Object)
            std::exchange(_Object, nullptr)->Release();
    }

    ZOLVar& operator=(ZOLVar other) noexcept
    {
        std::swap(_Object, other._Object);
        return *this;
    }

    T* Get() const { return static_cast<T*>(_Object); }
    /// The component's identity: the key to use in a map or set.
    ZOLBaseUnknown* GetImpl() const { return _Object ? _Object->GetImpl() : nullptr; }
    explicit operator bool() const { return _Object != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_Object)
            ZOLRaiseNullHandleError(T::ClassName());
        return Get();
    }

    /// Hands the reference over to the caller.
    [[nodiscard]] T* Detach() { return static_cast<T*>(std::exchange(_Object, nullptr)); }

    template <class U>
    bool operator==(const ZOLVar<U>& other) const
    {
        return GetImpl() == other.GetImpl();
    }

    bool operator==(const ZOLBaseUnknown* other) const { return GetImpl() == (other ? other->GetImpl() : nullptr); }

private:
    template <class U>
    friend ZOLVar<U> Adopt(U* object);

    template <class U>
    static ZOLBaseUnknown* Query(const U* object)
    {
        if constexpr (std::derived_from<U, T>) {
            return static_cast<T*>(const_cast<U*>(object));
        } else {
            static_assert(std::same_as<typename T::ZOLSelf, T>, "the class has no meta-class of its own");
            return object ? object->FindInterface(T::ClassId()) : nullptr;
        }
    }

    static ZOLBaseUnknown* Retained(ZOLBaseUnknown* object)
    {
        if (object)
            object->AddRef();
        return object;
    }

    ZOLBaseUnknown* _Object = nullptr;
};

/// A handle that takes over the caller's reference.
template <class T>
ZOLVar<T> Adopt(T* object)
{
    ZOLVar<T> handle;
    handle._Object = object;
    return handle;
}

template <class T, class... Arguments>
ZOLVar<T> MakeComponent(Arguments&&... arguments)
{
    return Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Declares `Interface_var`. The interface itself need not be complete to hold, copy or compare such handles.
#define ZOL_HANDLE(Interface)                                                                                          \
    class Interface;                                                                                                   \
    using Interface##_var = ZOLVar<Interface>

using ZOLBaseUnknown_var = ZOLVar<ZOLBaseUnknown>;

/// A pointer that does not keep its component alive and becomes null when the component dies.
template <class T = ZOLBaseUnknown>
class ZOLSysWeakRef
{
public:
    ZOLSysWeakRef() = default;
    ZOLSysWeakRef(T* object) : _Object(object), _Cell(object ? object->GetComponentWeakRef() : nullptr) {}

    T* Get() const { return _Cell && *_Cell ? _Object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        if (!Get())
            ZOLRaiseNullHandleError(T::ClassName());
        return _Object;
    }

private:
    T* _Object = nullptr;
    std::shared_ptr<ZOLBaseUnknown* const> _Cell;
};
