/*
 * Turns a widget's lists of handlers and properties into a meta-class builder that can create the
 * widget and reach its members by name. The two macros make one description per row, and
 * NewBuilder registers these descriptions and adds the function that creates the widget.
 */
#pragma once

// The one builder behind the introspection of every widget. A widget's source names its class `Widget` and lists its
// handlers and properties, each under the name of the method that it binds.

#include "immersive/ZOLGuiVIDPanelIntrospection.h"

#include "platform/core/ZOLSourceLocation.h"
#include "platform/core/ZOLTrace.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"
#include "platform/immersive/ZOLVidCtl.h"

#include <initializer_list>

// The string and the member pointer come from the same token, so renaming a method also renames
// its handler for whoever looks it up by text.
#define HANDLER(Method) DescribeHandler<Widget>(#Method, &Widget::Method)
// PROPERTY(SelectIndex), for example, gives the name "SelectIndex" bound to GetSelectIndex and
// SetSelectIndex, so both methods must exist.
#define PROPERTY(Name) DescribeProperty<Widget, &Widget::Get##Name, &Widget::Set##Name>(#Name)

// Getter and setter are template arguments, so the lambdas capture nothing. The casts are
// unchecked: the object passed in must really be a Widget.
template <class Widget, auto getter, auto setter>
ZOLSYPMetaClassBuilderPropertyStruct_int DescribeProperty(const char* name)
{
    const auto get = [](ZOLBaseUnknown* widget) { return (static_cast<Widget*>(widget)->*getter)(); };
    const auto set = [](ZOLBaseUnknown* widget, int value) { (static_cast<Widget*>(widget)->*setter)(value); };
    return {name, get, set};
}

template <class Widget>
ZOLSYPMetaClassBuilderEventHandlerStruct DescribeHandler(const char* name,
                                                         typename ZOLSYPWRefMethEventHandler<Widget>::Method method,
                                                         ZOLSourceLocation where = ZOLSourceLocation::current())
{
    // The default argument is evaluated at the call, so a failure reports the place of the HANDLER
    // row rather than this function.
    const auto create = [=](ZOLBaseUnknown* target) -> ZOLSYPEventHandler* {
        if (auto* widget = ZOLSysDynamicCast<Widget>(target))
            return new ZOLSYPWRefMethEventHandler<Widget>(widget, method);
        // Both a null target and one of another class end here, and the text tells them apart:
        // "i_pObj" for null, "pObj" for a wrong class.
        ZOLReportFailedCheck(target ? "pObj" : "i_pObj", where);
        return nullptr;
    };
    return {name, ZOLSYPEventArgs::MetaObject(), create};
}

template <class Widget>
ZOLSYPMetaClassBuilder* NewBuilder(std::initializer_list<ZOLSYPMetaClassBuilderEventHandlerStruct> handlers,
                                   std::initializer_list<ZOLSYPMetaClassBuilderPropertyStruct_int> properties = {})
{
    auto* builder = new ZOLSYPMetaClassBuilder(Widget::ClassName());
    builder->SetProperties_int(properties);
    builder->SetEventHandlers(handlers);
    // Each widget is declared as a direct child of ZOLVidCtl, whatever its C++ bases.
    builder->CreateMetaClass([]() -> ZOLBaseUnknown* { return new Widget; }, ZOLVidCtl::ClassName());
    return builder;
}
