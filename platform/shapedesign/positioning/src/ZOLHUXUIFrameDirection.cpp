/*
 * Shows a direction in a panel field and lets the user change it, either through an element or
 * through three components. The direction object holds the state and the selector displays it. The
 * axis items of the menu and the OK of the components panel both end in SetComponents, which
 * writes the direction, redraws the field and notifies. An element arrives through ShowElement,
 * which touches just the field. An extension of the direction creates the frame and keeps a weak
 * reference to it, so that code holding the direction can reach its frame.
 */
#include "platform/shapedesign/positioning/ZOLHUXUIFrameDirection.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIFrameDirection, ZOLDlgFrame);

namespace {

// Row order matters: the panel builds its editors in this order, and GetComponents reads editors
// 0, 1 and 2 back as X, Y and Z.
constexpr struct
{
    const char* name;
    const char* item;
    // Matched by class name at run time, so a misspelt string still compiles, but the pick of that
    // item goes unheard.
    const char* notification;
    ZOLMathVector vector;
} kAxes[] = {
    {"X", "ZOLHUXFraDirXAxisMenu", "ZOLHUXUIFraDirXAxisNotification", ZOLMathI},
    {"Y", "ZOLHUXFraDirYAxisMenu", "ZOLHUXUIFraDirYAxisNotification", ZOLMathJ},
    {"Z", "ZOLHUXFraDirZAxisMenu", "ZOLHUXUIFraDirZAxisNotification", ZOLMathK},
};

ZOLGuiContextualMenuData WithComponentItems(ZOLGuiContextualMenuData menu)
{
    // The caller's entries stay in front: a menu of two entries comes back with six, the last four
    // being X, Y, Z and the edit item.
    for (const auto& axis : kAxes)
        menu = std::move(menu) | ZOLGuiContextualMenuData(nullptr, axis.item);
    return std::move(menu) | ZOLGuiContextualMenuData(nullptr, "ZOLHUXFraDirEditComponentsMenu");
}

/// Edits copies, so that the direction changes only at OK.
class ComponentsPanel : public ZOLFrmDialog
{
public:
    ComponentsPanel(ZOLDialog* parent, const ZOLMathVector& start) : ZOLFrmDialog(parent, "ComponentsPanel")
    {
        for (int row = 0; const auto& axis : kAxes) {
            // Each value is the projection on its axis, so a start of (0.6, 0, 0.8) fills the rows
            // with 0.6, 0 and 0.8.
            const ZOLICkeParm_var component =
                ZOLParmDictionary::GetVolatileFactory()->CreateReal(axis.name, start.Dot(axis.vector));
            _Editors[row++] =
                new ZOLCkeParamFrame(this, ZOLString(axis.name) + "Component", component, ZOLCkeWithSpinner);
        }
        // One callback serves the three editors, since the test needs the whole vector: setting
        // the last nonzero row to 0 greys OK.
        AddAnalyseNotificationCB(nullptr, ZOLCkeParamFrame::GetValueChangedNotification(), [this](auto*, auto*) {
            SetOKSensitivity(SensitiveIf(GetComponents() != ZOLMathVector()));
        });
        for (auto* dismissal : {GetDiaCANCELNotification(), GetWindCloseNotification()})
            AddAnalyseNotificationCB(this, dismissal, [this](auto*, auto*) { RequestDelayedDestruction(); });
        SetVisibility(Visibility::Shown);
    }

    ZOLMathVector GetComponents() const { return {Component(0), Component(1), Component(2)}; }

    /// It would otherwise stay open while its command is hidden under another.
    bool IsModal() const override { return true; }

private:
    double Component(int index) const { return _Editors[index]->GetParameter()->AsReal(); }

    ZOLCkeParamFrame* _Editors[3];
};

class FrameOfDirection : public ZOLExtension<ZOLIHUXFrameDirection>
{
public:
    ZOLHUXUIFrameDirection* CreateDirectionFrame(ZOLDialog* parent, const ZOLString& name,
                                                 const ZOLGuiContextualMenuData& menu) override
    {
        // After a second call the extension refers to the new frame, and the earlier one no longer
        // receives elements through it.
        _Frame = new ZOLHUXUIFrameDirection(parent, name, &Self(), menu);
        return _Frame.Get();
    }

    ZOLHUXUIFrameDirection* GetDirectionFrame() const override { return _Frame.Get(); }

    void SetDirectionFrameElement(const ZOLISpecObject_var& element) override
    {
        // Without a living frame the element is dropped, not kept for a frame created later.
        if (_Frame)
            _Frame->ShowElement(element);
    }

private:
    ZOLSysWeakRef<ZOLHUXUIFrameDirection> _Frame;
};

const ZOLExtensionRow<FrameOfDirection> frameRow{"HUXDirection"};

} // namespace

ZOLHUXUIFrameDirection::ZOLHUXUIFrameDirection(ZOLDialog* parent, const ZOLString& name, ZOLIHUXDirection_var direction,
                                               const ZOLGuiContextualMenuData& menu)
    : ZOLDlgFrame(parent, name, kNoBorder), _Direction(std::move(direction)),
      _Selector(new ZOLHUXUISelector(this, "DirectionSelector", WithComponentItems(menu)))
{
    ShowDirection();
    AddAnalyseNotificationCB(_Selector->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(),
                             [this](auto*, auto*) {
                                 // Set before Notify, so that it is already true while receivers
                                 // handle the notification.
                                 _Clicked = true;
                                 Notify(MakeComponent<ZOLHUXUIDirElemNotification>().Get());
                             });
    for (const auto& axis : kAxes)
        AddAnalyseNotificationCB(_Selector, axis.notification, [this, &axis](auto*, auto*) {
            SetComponents(axis.vector, MakeComponent<ZOLHUXUIDirCoordNotification>());
        });
    AddAnalyseNotificationCB(_Selector, ZOLHUXUIFraDirEditComponentsNotification::ClassName(),
                             [this](auto*, auto*) { OpenComponentsPanel(); });
}

void ZOLHUXUIFrameDirection::ShowDirection()
{
    if (_Direction->GetDirectionType() == ZOLHUXDirectionType::ByElement)
        return ShowElement(_Direction->GetDirectionElement());
    ZOLListValZOLUnicodeString components;
    // GetComponent counts from 1, whereas the panel's rows count from 0.
    for (int index = 1; index <= 3; ++index)
        components.Append(_Direction->GetComponent(index)->Show());
    _Selector->SetFeature(_Direction, FindResource("Components", components));
}

void ZOLHUXUIFrameDirection::SetComponents(const ZOLMathVector& components, const ZOLNotification_var& notification)
{
    // The direction is written first because ShowDirection reads it back; the notification goes
    // last so that receivers find direction and field in step.
    _Direction->SetComponents(components);
    ShowDirection();
    Notify(notification.Get());
}

void ZOLHUXUIFrameDirection::OpenComponentsPanel()
{
    ZOLMathDirection current;
    _Direction->GetMathDirection(current);
    auto* panel = new ComponentsPanel(this, current);
    AddAnalyseNotificationCB(panel, panel->GetDiaOKNotification(), [this, panel](auto*, auto*) {
        // The destruction is merely requested here, so the panel can still be read on the next
        // line.
        panel->RequestDelayedDestruction();
        SetComponents(panel->GetComponents(), MakeComponent<ZOLHUXUIDirCoordPanelOKNotification>());
    });
}

void ZOLHUXUIFrameDirection::ShowElement(const ZOLISpecObject_var& element)
{
    // The direction is not written, so a later ShowDirection replaces this element with whatever
    // the direction holds.
    _Selector->SetFeature(element);
}

void ZOLHUXUIFrameDirection::SetSelect()
{
    _Selector->SetSelect();
}

void ZOLHUXUIFrameDirection::ClearSelect()
{
    _Selector->ClearSelect();
}

void ZOLHUXUIFrameDirection::Set3DLabelText(const ZOLUnicodeString& text)
{
    _Selector->Set3DLabelText(text);
}

void ZOLHUXUIFrameDirection::Remove3DLabel()
{
    _Selector->Remove3DLabel();
}

ZOLDialog* ZOLHUXUIFrameDirection::GetActionTarget()
{
    return _Selector->GetActionTarget();
}
