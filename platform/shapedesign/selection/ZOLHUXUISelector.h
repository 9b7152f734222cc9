#pragma once

#include "platform/dialog/ZOLDlgFrame.h"
#include "platform/dialog/ZOLDlgLists.h"
#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"
#include "platform/shapedesign/selection/ZOLHUXUIMenuNotifications.h"

#include <utility>

ZOL_HANDLE(ZOLISpecObject);
using ZOLListValZOLISpecObject_var = ZOLList<ZOLISpecObject_var>;
class ZOLFieldLabel;
class ZOLHUXUISelectorList;

/// The field of a classic panel that shows one input of a command. It only shows: the command's agent acquires.
///
/// A click sends the `GetListSelectNotification` of `GetEditor`, upon which the command is to make the field's agent
/// listen. The pick of a menu item sends the same, and then the item's notification from the selector.
class ZOL_API ZOLHUXUISelector : public ZOLDlgFrame
{
    ZOL_DECLARE_CLASS(ZOLHUXUISelector);

    ZOLHUXUISelector(ZOLDialog* parent, const ZOLString& name, ZOLGuiContextualMenuData menu = {},
                     ZOLDlgStyle style = kNoBorder);

    ZOLDlgSelectorList* GetEditor() const { return _Editor; }
    ZOLDialog* GetActionTarget() override { return _Editor; }
    /// The list of a selector that takes several elements; this one has none.
    virtual ZOLHUXUISelectorList* GetHUXSelectorList() const { return nullptr; }

    /// Shows the feature's name, or else `text` when that is not empty. A null feature empties the field.
    virtual void SetFeature(const ZOLISpecObject_var& feature, const ZOLUnicodeString& text = {});
    const ZOLISpecObject_var& GetFeature() const { return _Feature; }
    /// What the empty field says.
    void SetNoSelectionText(const ZOLUnicodeString& text);
    void SetContextualMenu(ZOLGuiContextualMenuData menu) { _Menu = std::move(menu); }

    /// Marks the field as the one that the next pick goes to, and ends that. Neither notifies.
    void SetSelect() { _Editor->SetSelect(0); }
    void ClearSelect() { _Editor->ClearSelect(); }
    bool IsSelected() const { return _Editor->GetSelectCount() > 0; }

    /// The text that the viewer shows at the field's feature.
    void Set3DLabelText(const ZOLUnicodeString& text);
    void Remove3DLabel();

private:
    void ShowText();

    ZOLDlgSelectorList* _Editor;
    ZOLGuiContextualMenuData _Menu;
    ZOLISpecObject_var _Feature;
    ZOLUnicodeString _Text;
    ZOLUnicodeString _NoSelectionText;
    ZOLVar<ZOLFieldLabel> _Label;
};
