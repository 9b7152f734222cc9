#pragma once

#include "platform/immersive/ZOLVidCtl.h"
#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"

class ZOLHUXUISelector;
ZOL_HANDLE(ZOLIHUXDirection);
ZOL_HANDLE(ZOLISpecObject);

/// The field of an immersive panel that shows one input of a command. It only shows: the command's agent acquires.
///
/// The pick of a menu item counts as a click in the field, and then sends the item's notification from the selector.
class ZOL_API ZOLBvkVidSelector : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLBvkVidSelector);

    ZOLBvkVidSelector();

    /// The user has clicked in the field.
    static ZOLSYPEvent* ZOLBvkClickOnSelectorEditor();

    /// The field holds one element: this replaces it, and null empties the field.
    virtual void AddElement(const ZOLISpecObject_var& element);
    ZOLISpecObject_var GetFeatureInSelector() const;

    void SetContextualMenu(ZOLGuiContextualMenuData menu);
    /// The widget that the notifications of the menu's items go to.
    void SetFatherWidget(ZOLVidCtl* widget) { SetFather(widget); }
    /// The text that the viewer shows at the field's element.
    void SetFlagLabel(const ZOLUnicodeString& label);
    /// What the empty field says.
    void SetNoSelectionText(const ZOLUnicodeString& text);

    /// Marks the field as the one that the next pick goes to. Only the command decides that: a click does not.
    void SetHasFocus(bool focus);
    bool GetHasFocus() const { return _HasFocus; }

    ZOLDialog* GetActionTarget() override;

protected:
    ZOLHUXUISelector& GetField() const { return *_Field; }
    virtual void OnClick();
    virtual void OnMenuPick() {}

private:
    ZOLHUXUISelector* _Field;
    bool _HasFocus = false;
};

/// The field of a direction. It shows the line or plane that gives the direction, or else its components.
class ZOL_API ZOLBvkVidDirectionSelector : public ZOLBvkVidSelector
{
    ZOL_DECLARE_CLASS(ZOLBvkVidDirectionSelector);

    /// The user has clicked in the field; it dispatches this in place of the plain selector's event.
    static ZOLSYPEvent* ZOLSurfDirEditorClickEvent();
    /// The user has picked an item of the field's menu, whose notification follows.
    static ZOLSYPEvent* ZOLSurfDirContextualMenuClickEvent();

    void AddElement(const ZOLISpecObject_var& element) override;
    /// Shows the element or, when that is null, what the direction is made of.
    void SetDirectionFeatureAndElement(const ZOLISpecObject_var& element, const ZOLIHUXDirection_var& direction);

protected:
    void OnClick() override;
    void OnMenuPick() override;
};
