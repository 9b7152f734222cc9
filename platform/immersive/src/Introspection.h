#pragma once

#include "platform/immersive/ZOLSYPMetaClassBuilder.h"

#include <string>
#include <string_view>

namespace Introspection {

/// The description of a class, or null when no library has a builder for it.
const ZOLSYPMetaClass* Find(std::string_view className);

/// That of the widget's class or, for a class without a builder, of its nearest base that has one.
const ZOLSYPMetaClass* Of(const ZOLBaseUnknown& widget);

/// Both also look in the base classes.
const ZOLSYPMetaClassBuilderEventHandlerStruct* FindHandler(const ZOLBaseUnknown& widget, std::string_view name);
const ZOLSYPMetaClassBuilderPropertyStruct_int* FindProperty(const ZOLBaseUnknown& widget, std::string_view name);

/// The event that a widget publishes when it announces a change of the property.
std::string ChangeEvent(std::string_view property);

} // namespace Introspection
