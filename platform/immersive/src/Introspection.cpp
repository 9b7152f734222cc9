/*
 * Looks up what a widget class declares about itself (its creator, base, integer properties and
 * event handlers), so that a template can bind to these by name. The description comes from the
 * class's builder at the first request and is then kept for the rest of the process. Member
 * lookups start at the widget's nearest described class and go on along the base names. Property
 * changes travel as published events whose names ChangeEvent forms.
 */
#include "Introspection.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/core/ZOLEventSubscriber.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLSYPEventArgs, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLSYPEventHandler, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLSYPMetaClassBuilder, ZOLBaseUnknown);

namespace {

class ZOLSYPIntrospectableAdapter : public ZOLExtension<ZOLISYPIntrospectable>
{
public:
    void DispatchModifyProperty(const ZOLString& property) override
    {
        ZOLPublish(&Self(), Introspection::ChangeEvent(property));
    }

protected:
    // Asks for the nearest described class, so a widget without a builder of its own still
    // qualifies through a base.
    bool IsOffered() const override { return Introspection::Of(Self()) != nullptr; }
};

const ZOLExtensionRow<ZOLSYPIntrospectableAdapter> introspectableRow{"ZOLVidCtl"};

template <class Member>
const Member* FindMember(const ZOLBaseUnknown& widget, std::vector<Member> ZOLSYPMetaClass::*members,
                         std::string_view name)
{
    // The nearest described class comes first, so a member there hides one of the same name in a
    // base. The walk ends at the first base name that has no description.
    for (auto* described = Introspection::Of(widget); described; described = Introspection::Find(described->baseName)) {
        for (const Member& member : described->*members) {
            if (std::string_view(member.name) == name)
                return &member;
        }
    }
    return nullptr;
}

} // namespace

ZOLSYPEvent* ZOLSYPEventFactory::NewEvent(const ZOLString& name, ZOLSYPPropagation propagation,
                                          const ZOLMetaClass* argumentClass, const ZOLMetaClass* ownerClass)
{
    // Widgets hold the returned address in their handler lists, so the container must not move its
    // events as it grows.
    return &_Events.emplace_back(ZOLSYPEvent{name, propagation, argumentClass, ownerClass});
}

ZOLSYPMetaClassBuilder::ZOLSYPMetaClassBuilder(const char* className) : _Description{.name = className} {}

void ZOLSYPMetaClassBuilder::SetProperties_int(std::span<const ZOLSYPMetaClassBuilderPropertyStruct_int> properties)
{
    _Description.properties.assign(properties.begin(), properties.end());
}

void ZOLSYPMetaClassBuilder::SetEventHandlers(std::span<const ZOLSYPMetaClassBuilderEventHandlerStruct> handlers)
{
    _Description.handlers.assign(handlers.begin(), handlers.end());
}

void ZOLSYPMetaClassBuilder::CreateMetaClass(ZOLBaseUnknown* (*create)(), const char* baseClassName)
{
    _Description.create = create;
    _Description.baseName = baseClassName;
}

const ZOLSYPMetaClass* Introspection::Find(std::string_view className)
{
    // Never destroyed: the descriptions hold code of libraries that may be unloaded first.
    static auto& known = *new std::map<std::string, ZOLSYPMetaClass, std::less<>>;
    if (const auto found = known.find(className); found != known.end())
        return &found->second;

    // For a class Foo this creates FooSYPMetaClassBuilder. A failure is not remembered, so a
    // library loaded later can still supply the builder.
    const ZOLVar<ZOLSYPMetaClassBuilder> builder = ZOLCreateByName(std::string(className) + "SYPMetaClassBuilder");
    return builder ? &known.emplace(className, builder->GetSYPMetaClass()).first->second : nullptr;
}

const ZOLSYPMetaClass* Introspection::Of(const ZOLBaseUnknown& widget)
{
    for (const ZOLMetaClass* metaClass = widget.GetMetaObject(); metaClass; metaClass = metaClass->GetBase()) {
        if (const ZOLSYPMetaClass* described = Find(metaClass->IsA()))
            return described;
    }
    return nullptr;
}

const ZOLSYPMetaClassBuilderEventHandlerStruct* Introspection::FindHandler(const ZOLBaseUnknown& widget,
                                                                           std::string_view name)
{
    return FindMember(widget, &ZOLSYPMetaClass::handlers, name);
}

const ZOLSYPMetaClassBuilderPropertyStruct_int* Introspection::FindProperty(const ZOLBaseUnknown& widget,
                                                                            std::string_view name)
{
    return FindMember(widget, &ZOLSYPMetaClass::properties, name);
}

std::string Introspection::ChangeEvent(std::string_view property)
{
    // For the property Limit this gives ModifyProperty.Limit. Publisher and subscriber must both
    // form the name here, or they will not meet.
    return "ModifyProperty." + std::string(property);
}
