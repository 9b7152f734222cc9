#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidFraDialog.h"

class ZOLHUXUIPointPanelVidWidget;
ZOL_HANDLE(ZOLISpecObject);

/// The dialog of the point command, shown as soon as it is made. The command gives it the feature, calls `Initialize`,
/// and from then on talks to the widget, which the dialog owns.
class QUILLON_API ZOLHUXUIPointPanelVid : public ZOLVidFraDialog
{
    ZOL_DECLARE_CLASS(ZOLHUXUIPointPanelVid);

    explicit ZOLHUXUIPointPanelVid(ZOLCommand* father);

    void SetFeature(const ZOLISpecObject_var& feature) { _Feature = feature; }
    /// Has no effect: the point widget reports by events, and its menus' requests climb to the dialog's father.
    void SetFatherCommand(ZOLCommand*) {}

    /// Sets the window up, builds its layout and shows it. The argument is not read.
    void Initialize(int = 0);
    /// Only hands the feature to the widget and wires it.
    void BuildLayout();

    ZOLHUXUIPointPanelVidWidget* GetVidWidget() const { return _Widget; }

private:
    ZOLISpecObject_var _Feature;
    ZOLHUXUIPointPanelVidWidget* _Widget;
};
