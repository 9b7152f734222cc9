#pragma once

#include "platform/immersive/ZOLSYPEvent.h"

#include <functional>
#include <span>
#include <vector>

/// An event handler that a template may name.
struct ZOLSYPMetaClassBuilderEventHandlerStruct
{
    ZOLUnicodeString name;
    const ZOLMetaClass* argumentClass;
    /// A new handler bound to the widget, or null.
    std::function<ZOLSYPEventHandler*(ZOLBaseUnknown* widget)> create;
};

/// An integer property that a template may bind to a control.
struct ZOLSYPMetaClassBuilderPropertyStruct_int
{
    const char* name;
    int (*get)(ZOLBaseUnknown* widget);
    void (*set)(ZOLBaseUnknown* widget, int value);
};

/// What templates can name of a widget class: the class itself, its properties and its handlers.
struct ZOLSYPMetaClass
{
    ZOLString name;
    ZOLString baseName;
    /// A default instance, with one reference for the caller.
    ZOLBaseUnknown* (*create)() = nullptr;
    std::vector<ZOLSYPMetaClassBuilderPropertyStruct_int> properties;
    std::vector<ZOLSYPMetaClassBuilderEventHandlerStruct> handlers;
};

/// Describes a widget class to the toolkit. When the toolkit first needs a class, it creates the builder that the
/// dictionary holds under the class name followed by "SYPMetaClassBuilder". A builder copies what it is given.
class ZOL_API ZOLSYPMetaClassBuilder : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLSYPMetaClassBuilder);

    explicit ZOLSYPMetaClassBuilder(const char* className);

    void SetProperties_int(std::span<const ZOLSYPMetaClassBuilderPropertyStruct_int> properties);
    void SetEventHandlers(std::span<const ZOLSYPMetaClassBuilderEventHandlerStruct> handlers);
    void CreateMetaClass(ZOLBaseUnknown* (*create)(), const char* baseClassName);

    const ZOLSYPMetaClass& GetSYPMetaClass() const { return _Description; }

private:
    ZOLSYPMetaClass _Description;
};

/// The side of a widget that its template is bound to. A widget whose class has no builder does not offer it.
class ZOL_API ZOLISYPIntrospectable : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLISYPIntrospectable, ZOLBaseUnknown);

    /// Makes the controls that are bound to the property read it again.
    virtual void DispatchModifyProperty(const ZOLString& property) = 0;
};
ZOL_HANDLE(ZOLISYPIntrospectable);
