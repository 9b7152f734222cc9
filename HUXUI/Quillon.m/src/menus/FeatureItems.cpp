/*
 * Decides whether two context menu items suit the selection, and supplies what they display.
 * IsAvailable has to run first, as the title and icon are taken from the feature it stores. One
 * item looks for a feature that can be edited, the other for an inversion that can be undone.
 */
#include "FeatureItems.h"

#include "MenuRules.h"

#include "platform/editor/ZOLIEdit.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

#include <variant>

ZOL_IMPLEMENT_CLASS(ZOLHUXEditMenu, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLHUXUninverseLocalInverseMenu, ZOLBaseUnknown);

namespace {

constexpr MenuItemDescription kEdit{.id = "ItemEditCtxFeat", .titleKey = "Edit", .flag = true};
constexpr MenuItemDescription kUninverse{
    .id = "ItemUninverseLocalInverse", .titleKey = "UninverseLocalInverse", .flag = true};

ZOLStatus GetIconOf(const ZOLIIcon_var& feature, ZOLString& icon)
{
    if (feature)
        icon = feature->GetIconName().Std();
    return kOk;
}

// The mere presence of the attribute blocks the change, whatever its value: an empty variant means
// that it is not there.
bool MayBeModified(const ZOLISpecAttrAccess_var& feature)
{
    return feature && std::holds_alternative<std::monostate>(feature->GetAttribute("NO_MODIFY"));
}

bool HasNothingToEdit(const ZOLISpecObject_var& feature)
{
    // The comparison relies on the order of the enumeration: Z and the kinds declared before it
    // have nothing to edit.
    if (const ZOLIHUXAxisExplicit_var axis = feature)
        return axis->GetAxisKind() <= ZOLHUXAxisKind::Z;
    return ZOLISketch_var(feature) && !ZOLIEdit_var(feature);
}

bool TurnsItsElementOver(const ZOLIHUXInverse_var& inverse)
{
    return inverse && inverse->GetElement() && inverse->GetOrientation() == ZOLHUXOrientation::Inverted;
}

} // namespace

ZOLHUXEditMenu::ZOLHUXEditMenu() : ZOLHUXCtxItemBase(kEdit) {}

// Without an alias the title is left as the caller passed it.
ZOLStatus ZOLHUXEditMenu::GetTitle(ZOLUnicodeString& title) const
{
    if (const ZOLIAlias_var alias = _Feature)
        title = MenuTitle(kEdit.titleKey) + " " + alias->GetAlias();
    return kOk;
}

ZOLStatus ZOLHUXEditMenu::GetIconName(ZOLString& icon) const
{
    return GetIconOf(_Feature, icon);
}

ZOLStatus ZOLHUXEditMenu::IsAvailable(bool& available, ZOLIHUXCtxItem::State&,
                                      const ZOLListValZOLISpecObject_var& selection)
{
    available = false;
    if (selection.IsEmpty())
        return kOk;
    _Feature = selection[1];
    if (!MayBeModified(_Feature))
        return kOk;
    // Cleared before the rule is asked, so that the title and icon do not describe a feature that
    // cannot be edited.
    if (HasNothingToEdit(_Feature))
        _Feature = nullptr;
    available = MenuRules::IsContextual(_Feature);
    return kOk;
}

ZOLHUXUninverseLocalInverseMenu::ZOLHUXUninverseLocalInverseMenu() : ZOLHUXCtxItemBase(kUninverse) {}

ZOLStatus ZOLHUXUninverseLocalInverseMenu::GetIconName(ZOLString& icon) const
{
    GetIconOf(_Feature, icon);
    // The inverted mode replaces the feature's own icon, which was fetched just before.
    if (_Feature && _InverseMode == ZOLMfBRepInverseMode::Inverted)
        icon = "I_Inverse";
    return kOk;
}

ZOLStatus ZOLHUXUninverseLocalInverseMenu::IsAvailable(bool& available, ZOLIHUXCtxItem::State&,
                                                       const ZOLListValZOLISpecObject_var& selection)
{
    available = false;
    if (selection.Size() != 1)
        return kOk;
    const ZOLISpecObject_var& element = selection[1];
    // Reset at each query; otherwise an element that is no sub-element would inherit the mode of
    // the previous selection.
    _InverseMode = ZOLMfBRepInverseMode::Direct;
    if (const ZOLIMfBRep_var subElement = element)
        ZOLMfBRepServices::GetFeatureBrepInverseMode(subElement, _InverseMode);

    // A local inverse feature is judged by its own orientation and needs an element; anything else
    // is judged by the mode found above.
    available = ZOLIHUXInverseLocal_var(element) ? TurnsItsElementOver(element)
                                                 : _InverseMode == ZOLMfBRepInverseMode::Inverted;
    if (available)
        _Feature = element;
    return kOk;
}
