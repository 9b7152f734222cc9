#pragma once

#include "immersive/ZOLHUXUIProfileVidWidget.h"

/// The panel of the cylinder command: centre, direction, radius and two lengths. `ZOLHUXUIExtrudePanelVid` makes and
/// owns it. It changes no feature: it shows what the command gives it, and reports the user's clicks as events to
/// which the command subscribes with `AddHandler`.
class QUILLON_API ZOLHUXUICylinderPanelVidWidget : public ZOLHUXUIProfileVidWidget
{
    ZOL_DECLARE_CLASS(ZOLHUXUICylinderPanelVidWidget);
    ZOL_DECLARE_RESOURCE(ZOLHUXUICylinderPanelVidWidget, ZOLVidCtl);

    /// Neither argument is kept.
    ZOLHUXUICylinderPanelVidWidget(ZOLCommand* father, const ZOLString& name);
    /// For the introspection: a widget without a style, which relays nothing.
    ZOLHUXUICylinderPanelVidWidget();

    /// Shows the feature's parameters and wires the fields.
    void InitializeWidget();

    void SetRadius(const ZOLICkeParm_var& radius);
    void SetLength1(const ZOLICkeParm_var& length);
    void SetLength2(const ZOLICkeParm_var& length);

    /// Gives the focus to the centre (`kProfile`) or the direction, and takes it from the other.
    void SetHighlight(int field) { FocusInput(field); }
    void ResetHighlight() { FocusInput(kNoField); }

    // Events
    static ZOLSYPEvent* ZOLHUXCylinderDirectionContextualMenuNotification();
    static ZOLSYPEvent* ZOLHUXCylinderDirectionSelectNotification();
    static ZOLSYPEvent* ZOLHUXCylinderProfileSelectNotification();
    static ZOLSYPEvent* ZOLHUXCylinderRevDirNotification();
    static ZOLSYPEvent* ZOLHUXCylinderSymmetryNotification();

    // Handlers that the template names.
    void OnClickSymetricalCheck(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnClickDirectionButton(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    void TemplateDataUpdated() override;

private:
    void OnDirContextualMenuClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnDirectionEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnProfileEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    ZOLVidCtl* _RadiusControl = nullptr;
    ZOLVidCtl* _Length1Control = nullptr;
    ZOLVidCtl* _Length2Control = nullptr;
};
