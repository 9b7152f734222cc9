#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidFraDialog.h"

class ZOLHUXUILinePanelVidWidget;
ZOL_HANDLE(ZOLISpecObject);

/// The dialog of the line command. The command makes it, gives it the feature, calls `Initialize`, and from then on
/// talks to the widget, which the dialog owns.
class QUILLON_API ZOLHUXUIVidLinePanel : public ZOLVidFraDialog
{
    ZOL_DECLARE_CLASS(ZOLHUXUIVidLinePanel);

    explicit ZOLHUXUIVidLinePanel(ZOLCommand* father);

    void SetFeature(const ZOLISpecObject_var& feature) { _Feature = feature; }
    /// Has no effect: the line widget reports by events, and its menus' requests climb to the dialog's father.
    void SetFatherCommand(ZOLCommand*) {}

    /// Sets the window up, builds its layout and shows it.
    void Initialize();
    /// Only hands the feature to the widget and wires it.
    void BuildLayout();

    ZOLHUXUILinePanelVidWidget* GetVidWidget() const { return _Widget; }

private:
    ZOLISpecObject_var _Feature;
    ZOLHUXUILinePanelVidWidget* _Widget;
};
