#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidFraDialog.h"
#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"

class ZOLHUXUICylinderPanelVidWidget;
class ZOLHUXUIExtrudePanelVidWidget;

/// The dialog of the extrude and cylinder commands. A command makes it, gives it the feature, itself and the direction,
/// calls `Initialize`, and from then on talks to the widget, which the dialog owns.
class QUILLON_API ZOLHUXUIExtrudePanelVid : public ZOLVidFraDialog
{
    ZOL_DECLARE_CLASS(ZOLHUXUIExtrudePanelVid);

    enum class Mode { Extrude = 0, Cylinder = 1 };

    ZOLHUXUIExtrudePanelVid(ZOLCommand* father, ZOLHUXFeatureContextType context);

    void SetFeature(const ZOLISpecObject_var& feature) { _Feature = feature; }
    void SetFatherCommand(ZOLCommand* command) { _FatherCommand = command; }
    void SetDirection(const ZOLIHUXDirection_var& direction) { _Direction = direction; }

    /// Sets the window up, makes a new widget in place of any earlier one, and shows it.
    void Initialize(Mode mode);
    /// These only make the widget.
    void BuildLayout();
    void BuildCylinderLayout();

    /// Each is null unless the dialog holds that widget.
    ZOLHUXUIExtrudePanelVidWidget* GetVidWidget() const;
    ZOLHUXUICylinderPanelVidWidget* GetCylinderVidWidget() const;

private:
    template <class Widget>
    void Host(Widget* widget);

    ZOLISpecObject_var _Feature;
    ZOLSysWeakRef<ZOLCommand> _FatherCommand;
    ZOLIHUXDirection_var _Direction;
    ZOLHUXFeatureContextType _Context;
};
