#pragma once

#include "platform/dialog/ZOLDlgFrame.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"
#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"

class ZOLHUXUISelector;

/// The user clicked the field: he wants to pick an element.
ZOL_NOTIFICATION(ZOLHUXUIDirElemNotification);
/// He chose an axis in the field's menu, or confirmed the components that he typed. The direction already has them.
ZOL_NOTIFICATION(ZOLHUXUIDirCoordNotification);
ZOL_NOTIFICATION(ZOLHUXUIDirCoordPanelOKNotification);

/// The field of a classic panel that shows a direction. The command's agent acquires its element; the frame itself
/// sets its components, from its menu.
class ZOL_API ZOLHUXUIFrameDirection : public ZOLDlgFrame
{
    ZOL_DECLARE_CLASS(ZOLHUXUIFrameDirection);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIFrameDirection, ZOLDlgFrame);

    /// The items that set components are added to `menu`.
    ZOLHUXUIFrameDirection(ZOLDialog* parent, const ZOLString& name, ZOLIHUXDirection_var direction,
                           const ZOLGuiContextualMenuData& menu);

    /// Set by a click in the field, and cleared by whoever has taken note of it.
    bool GetFrameSelection() const { return _Clicked; }
    void SetFrameSelection(bool clicked) { _Clicked = clicked; }

    void ShowElement(const ZOLISpecObject_var& element);
    /// As for a selector.
    void SetSelect();
    void ClearSelect();
    void Set3DLabelText(const ZOLUnicodeString& text);
    void Remove3DLabel();

    ZOLDialog* GetActionTarget() override;

private:
    void ShowDirection();
    void SetComponents(const ZOLMathVector& components, const ZOLNotification_var& notification);
    void OpenComponentsPanel();

    ZOLIHUXDirection_var _Direction;
    ZOLHUXUISelector* _Selector;
    bool _Clicked = false;
};

/// Offered by every direction, which knows the last frame made for it for as long as that lives.
class ZOL_API ZOLIHUXFrameDirection : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXFrameDirection, ZOLBaseUnknown);

    virtual ZOLHUXUIFrameDirection* CreateDirectionFrame(ZOLDialog* parent, const ZOLString& name,
                                                         const ZOLGuiContextualMenuData& menu) = 0;
    virtual ZOLHUXUIFrameDirection* GetDirectionFrame() const = 0;
    /// Does nothing without a frame.
    virtual void SetDirectionFrameElement(const ZOLISpecObject_var& element) = 0;
};
ZOL_HANDLE(ZOLIHUXFrameDirection);
