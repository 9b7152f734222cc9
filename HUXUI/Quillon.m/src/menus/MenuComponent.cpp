/*
 * Supplies the shared behaviour behind the menu table: categories derive their id and title from
 * their class name, factories make the objects, and two helpers build the notifications that items
 * send.
 */
#include "MenuComponent.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

ZOLStatus MenuCategory::GetId(ZOLString& id) const
{
    // ZOLHUXWireframeCategory gives ItemWireframeCategory. The prefix is cut by length, not
    // checked, so class names must begin with it.
    id = "Item";
    id += std::string_view(IsA()).substr(std::string_view("ZOLHUX").size());
    return kOk;
}

ZOLStatus MenuCategory::GetTitle(ZOLUnicodeString& title) const
{
    title = MenuTitle(TitleKeyOf(IsA()));
    return kOk;
}

// On failure the caller's pointer is left untouched.
ZOLStatus MenuFactory::CreateInstance(void** object) const
{
    ZOLBaseUnknown* made = object ? _Make() : nullptr;
    if (!made)
        return kFail;
    *object = made;
    return kOk;
}

ZOLNotification_var CreationRequest(const char* itemId, const ZOLUnicodeString& featureType,
                                    std::optional<VolumeFeature> volume)
{
    auto info =
        std::make_unique<ZOLGuiCommandStackInfo>(ZOLGuiCommandStackInfo::Mode::Creation, nullptr, featureType, itemId);
    // An extruded volume, for instance, sets the id to 3.
    if (volume)
        info->SetFeatureId(static_cast<int>(*volume));
    return MakeComponent<ZOLGuiCommandStackNotification>(std::move(info), 0);
}

ZOLNotification_var ChainRequest(ZOLHUXUISelectionChainNotification::Chain chain)
{
    const auto notification = MakeComponent<ZOLHUXUISelectionChainNotification>();
    notification->chain = chain;
    return notification;
}
