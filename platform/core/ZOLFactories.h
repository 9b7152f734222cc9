#pragma once

#include "platform/core/ZOLDictionary.h"

/// Offered by an extension of a class name, it lets `ZOLInstantiateComponent` make objects of that class.
class ZOL_API ZOLICreateInstance : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLICreateInstance, ZOLBaseUnknown);

    /// Writes the new object as a `ZOLBaseUnknown*`, with one reference for the caller.
    virtual ZOLStatus CreateInstance(void** object) = 0;
};
ZOL_HANDLE(ZOLICreateInstance);

template <class Class>
struct TIEZOLICreateInstance : ZOLAdapter<ZOLICreateInstance, Class>
{
    using ZOLAdapter<ZOLICreateInstance, Class>::ZOLAdapter;
    ZOLStatus CreateInstance(void** object) override { return this->Target().CreateInstance(object); }
};

inline constexpr IID IID_IClassFactory{1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

/// What a library's class-object entry hands out.
class ZOL_API IClassFactory : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(IClassFactory);

    virtual ZOLStatus CreateInstance(ZOLBaseUnknown* outer, const IID& id, void** object) = 0;
    virtual ZOLStatus LockServer(bool lock) = 0;
};
ZOL_HANDLE(IClassFactory);

template <class Class>
struct TIEIClassFactory : ZOLAdapter<IClassFactory, Class>
{
    using ZOLAdapter<IClassFactory, Class>::ZOLAdapter;

    ZOLStatus CreateInstance(ZOLBaseUnknown* outer, const IID& id, void** object) override
    {
        return this->Target().CreateInstance(outer, id, object);
    }

    ZOLStatus LockServer(bool lock) override { return this->Target().LockServer(lock); }
};
