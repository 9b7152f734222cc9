/*
 * Fills the cylinder panel, which adds a radius and two lengths to what its profile base class
 * offers. TemplateDataUpdated binds the editors to their template parts, and InitializeWidget then
 * shows the parameters of _Feature in them and wires the profile and direction selectors. The
 * feature therefore has to be set before InitializeWidget runs. The three setters can also be
 * called later to show another parameter in the same editor.
 */
#include "immersive/ZOLHUXUICylinderPanelVidWidget.h"

#include "SelectorWiring.h"

#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"

IMPLEMENT_WIDGET(ZOLHUXUICylinderPanelVidWidget);

using Widget = ZOLHUXUICylinderPanelVidWidget;

WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXCylinderDirectionContextualMenuNotification, OnDirContextualMenuClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXCylinderDirectionSelectNotification, OnDirectionEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXCylinderProfileSelectNotification, OnProfileEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXCylinderRevDirNotification, OnClickDirectionButton);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXCylinderSymmetryNotification, OnClickSymetricalCheck);

ZOLHUXUICylinderPanelVidWidget::ZOLHUXUICylinderPanelVidWidget(ZOLCommand*, const ZOLString&)
{
    Vid::UseOwnStyle(*this, "Default");
    RelayCommandStackNotifications();
}

ZOLHUXUICylinderPanelVidWidget::ZOLHUXUICylinderPanelVidWidget()
{
    // Unlike the constructor above, this one does not relay command stack notifications.
    SetTemplateName("Default");
}

void ZOLHUXUICylinderPanelVidWidget::TemplateDataUpdated()
{
    ZOLHUXUIProfileVidWidget::TemplateDataUpdated();
    Vid::Bind(_RadiusControl, *this, "RadiusParmCtrl");
    Vid::Bind(_Length1Control, *this, "Length1ParmCtrl");
    Vid::Bind(_Length2Control, *this, "Length2ParmCtrl");
}

void ZOLHUXUICylinderPanelVidWidget::InitializeWidget()
{
    // If _Feature yields no cylinder, the three editors are given null parameters and the
    // selectors are wired all the same.
    const ZOLIHUXCylinder_var cylinder = _Feature;
    SetRadius(cylinder ? cylinder->GetRadius() : nullptr);
    SetLength1(cylinder ? cylinder->GetFirstLength() : nullptr);
    SetLength2(cylinder ? cylinder->GetSecondLength() : nullptr);

    static constexpr SelectorWiring<Widget> kFields[] = {
        {"ProfileSelector", FieldMenus::PointGroup, "CenterLabel", nullptr, &Widget::OnProfileEditorClick},
        {"DirectionSelector", FieldMenus::DirectionGroup, "DirectionLabel", nullptr, &Widget::OnDirectionEditorClick},
    };
    Vid::WireSelectors(*this, kFields, &Widget::OnDirContextualMenuClick);
    ShowDirection();
}

void ZOLHUXUICylinderPanelVidWidget::SetRadius(const ZOLICkeParm_var& radius)
{
    // The name must stay the one under which TemplateDataUpdated binds the control; the same holds
    // for both lengths.
    Vid::ShowParameter(*this, radius, _RadiusControl, "RadiusParmCtrl");
}

void ZOLHUXUICylinderPanelVidWidget::SetLength1(const ZOLICkeParm_var& length)
{
    Vid::ShowParameter(*this, length, _Length1Control, "Length1ParmCtrl");
}

void ZOLHUXUICylinderPanelVidWidget::SetLength2(const ZOLICkeParm_var& length)
{
    Vid::ShowParameter(*this, length, _Length2Control, "Length2ParmCtrl");
}
