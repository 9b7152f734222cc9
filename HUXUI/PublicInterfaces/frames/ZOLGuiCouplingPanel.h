#pragma once

#include "frames/ZOLGuiCouplingNotifications.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/model/ZOLISpecObject.h"

class ZOLHUXUIMultiList;

/// The dialog that lists the points of one coupling, counted from 1. Its owner calls `Build`, shows it, and answers its
/// OK and Cancel buttons; the close box only hides it.
///
/// The father gets `ZOLGuiCouplingSelPointNotif` when the user selects a line. When the user asks the list's menu for a
/// new point, it gets `ZOLGuiStackedCouplingPointNotif`, and then the request for the command stack.
class QUILLON_API ZOLGuiCouplingPanel : public ZOLFrmDialog
{
    ZOL_DECLARE_RESOURCE(ZOLGuiCouplingPanel, ZOLFrmDialog);

    explicit ZOLGuiCouplingPanel(ZOLDialog* parent);
    ~ZOLGuiCouplingPanel() override;

    void Build();

    ZOLStatus SetCouplingPoints(const ZOLListValZOLISpecObject_var& points);
    /// An index outside the list selects its last line. The father is not told.
    ZOLStatus SetSelected(int index);
    /// Gives 0 unless exactly one line is selected.
    ZOLStatus GetSelected(int& index) const;

protected:
    /// Forgets the list.
    void Init() { _Points = nullptr; }

private:
    void SetColumnTitles();
    void SelPanel(ZOLCommand* sender, ZOLNotification* notification, void* data);
    void CommandPointForCouplingAsked(ZOLCommand* sender, ZOLNotification* notification, void* data);
    void PushClose(ZOLCommand* sender, ZOLNotification* notification, void* data);

    ZOLHUXUIMultiList* _Points = nullptr;
    ZOLNotification_var _PointSelected = MakeComponent<ZOLGuiCouplingSelPointNotif>();
    ZOLNotification_var _PointStacked = MakeComponent<ZOLGuiStackedCouplingPointNotif>();
};
