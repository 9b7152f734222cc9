#pragma once

// What one row of the menu table stands for: the class, its factory, their exported creators and their rows in the
// component dictionary.

#include "ZOLHUXCtxItemBase.h"

#include "platform/core/ZOLFactories.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/selection/ZOLHUXUIMenuNotifications.h"

#include <optional>

/// Base of the categories. Like the items' base, it has no meta-class.
class MenuCategory : public ZOLBaseUnknown
{
public:
    ZOLStatus GetId(ZOLString& id) const;
    ZOLStatus GetTitle(ZOLUnicodeString& title) const;
};

/// Base of the factories. `make` gives null to decline.
class MenuFactory : public ZOLBaseUnknown
{
public:
    ZOLStatus CreateInstance(void** object) const;

protected:
    explicit MenuFactory(ZOLBaseUnknown* (*make)()) : _Make(make) {}

private:
    ZOLBaseUnknown* (*_Make)();
};

/// A title's key is the class name without its "ZOL".
constexpr const char* TitleKeyOf(const char* className)
{
    return className + 3;
}

/// The variants of a surface's feature type that make a volume.
enum class VolumeFeature { Extrude = 3, Revolve = 4, Loft = 5, Sweep = 6 };

ZOLNotification_var CreationRequest(const char* itemId, const ZOLUnicodeString& featureType,
                                    std::optional<VolumeFeature> volume = {});
ZOLNotification_var ChainRequest(ZOLHUXUISelectionChainNotification::Chain chain);

// The adapter is written for `Target`, the base that has the operations, so that a family shares one adapter class.
#define MENU_ROW(Interface, Class, Target)                                                                             \
    ZOL_CREATOR(CreateTIE##Interface##Class)                                                                           \
    {                                                                                                                  \
        return ZOLCreateTIE<TIE##Interface<Target>, Class>(component, extension);                                      \
    }                                                                                                                  \
    static const ZOLFillDictionary row##Interface##Class(Class::MetaObject(), Interface::MetaObject(),                 \
                                                         CreateTIE##Interface##Class, nullptr, 1)

#define MENU_FACTORY(Class, canBeMade)                                                                                 \
    class Class##CreateInstance : public MenuFactory                                                                   \
    {                                                                                                                  \
        ZOL_DECLARE_CLASS(Class##CreateInstance);                                                                      \
        Class##CreateInstance() : MenuFactory([] { return (canBeMade) ? Class::CreateItself() : nullptr; }) {}         \
    };                                                                                                                 \
    ZOL_IMPLEMENT_EXTENSION(Class##CreateInstance, CodeExtension, ZOLBaseUnknown, #Class);                             \
    MENU_ROW(ZOLICreateInstance, Class##CreateInstance, MenuFactory)

#define CATEGORY(Class)                                                                                                \
    class Class : public MenuCategory                                                                                  \
    {                                                                                                                  \
        ZOL_INLINE_CLASS(Class, ZOLBaseUnknown);                                                                       \
    };                                                                                                                 \
    MENU_FACTORY(Class, true);                                                                                         \
    MENU_ROW(ZOLIHUXCtxCategory, Class, MenuCategory)

/// An item whose class is written by hand.
#define FEATURE_ITEM(Class)                                                                                            \
    MENU_FACTORY(Class, true);                                                                                         \
    MENU_ROW(ZOLIHUXCtxItem, Class, Class)

/// The general form; the arguments after the second are the fields of a `MenuItemDescription`.
#define DESCRIBED_ITEM(Class, canBeMade, ...)                                                                          \
    constexpr MenuItemDescription k##Class{__VA_ARGS__};                                                               \
    class Class : public ZOLHUXCtxItemBase                                                                             \
    {                                                                                                                  \
        ZOL_INLINE_CLASS(Class, ZOLBaseUnknown);                                                                       \
        Class() : ZOLHUXCtxItemBase(k##Class) {}                                                                       \
    };                                                                                                                 \
    MENU_FACTORY(Class, canBeMade);                                                                                    \
    MENU_ROW(ZOLIHUXCtxItem, Class, ZOLHUXCtxItemBase)

// A row's notification and rule are expressions, evaluated when the item is made and when it is asked. A rule may use
// `query`.
#define MENU_SENDS(...) .makeNotification = []() -> ZOLNotification_var { return __VA_ARGS__; }
#define MENU_RULE(...) .isAvailable = []([[maybe_unused]] const MenuQuery& query) { return __VA_ARGS__; }

#define OPTIONAL_CREATION_ITEM(Class, itemId, itemIcon, featureType, rule, canBeMade)                                  \
    DESCRIBED_ITEM(Class, canBeMade, .id = itemId, .titleKey = TitleKeyOf(#Class), .icon = itemIcon,                   \
                   MENU_SENDS(CreationRequest(itemId, featureType)), MENU_RULE(rule))

#define CREATION_ITEM(Class, itemId, itemIcon, featureType, rule)                                                      \
    OPTIONAL_CREATION_ITEM(Class, itemId, itemIcon, featureType, rule, true)

#define VOLUME_ITEM(Class, itemId, itemIcon, featureType, volume, rule)                                                \
    DESCRIBED_ITEM(Class, true, .id = itemId, .titleKey = TitleKeyOf(#Class), .icon = itemIcon,                        \
                   MENU_SENDS(CreationRequest(itemId, featureType, VolumeFeature::volume)), MENU_RULE(rule))

/// The row may end with `.flag` and `.kind`.
#define SELECTOR_ITEM(Class, itemId, itemIcon, notification, rule, ...)                                                \
    DESCRIBED_ITEM(Class, true, .id = itemId, .titleKey = TitleKeyOf(#Class), .icon = itemIcon,                        \
                   MENU_SENDS(notification), MENU_RULE(rule), __VA_ARGS__)

/// The twin of an item that needs a selection, offered without one.
#define FORCED_ITEM(Class, Twin)                                                                                       \
    DESCRIBED_ITEM(Class, true, .id = k##Twin.id, .titleKey = k##Twin.titleKey, .icon = k##Twin.icon,                  \
                   .makeNotification = k##Twin.makeNotification, MENU_RULE(true), .flag = k##Twin.flag)

#define HEADER_ITEM(Class, itemId, headerName)                                                                         \
    DESCRIBED_ITEM(Class, true, .id = itemId, .header = headerName,                                                    \
                   MENU_SENDS(MakeComponent<ZOLGuiCommandStackDefaultVisuNotification>(headerName)),                   \
                   MENU_RULE(MenuRules::PassSelectionToHeader(query)))

#define UNIMPLEMENTED_ITEM(Class) DESCRIBED_ITEM(Class, true, )
