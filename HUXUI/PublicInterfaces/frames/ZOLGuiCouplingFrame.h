#pragma once

#include "frames/ZOLGuiCouplingNotifications.h"

#include "platform/dialog/ZOLDlgFrame.h"

class ZOLDlgMultiList;
class ZOLDlgToggle;

/// The numbered list of a feature's couplings, with its contextual menu and the button that shows the coupling lines.
///
/// The frame holds no coupling: the father tells it how many there are and what may be done, and hears of each user
/// action by a `ZOLGuiCoupling...Notif`. Couplings count from 1. The constructor builds the controls.
class QUILLON_API ZOLGuiCouplingFrame : public ZOLDlgFrame
{
    ZOL_DECLARE_RESOURCE(ZOLGuiCouplingFrame, ZOLDlgFrame);

    /// The bits of `SetObjectActions`. `kRemove` allows removing all, too.
    static constexpr int kAdd = 1 << 24;
    static constexpr int kAddAfter = 1 << 25;
    static constexpr int kAddBefore = 1 << 26;
    static constexpr int kEdit = 1 << 27;
    static constexpr int kRemove = 1 << 28;
    static constexpr int kRemoveAll = 1 << 29;

    /// Without a `father`, the parent is told.
    explicit ZOLGuiCouplingFrame(ZOLDialog* parent, ZOLCommand* father = nullptr);

    /// Builds the controls anew.
    ZOLStatus Build();

    ZOLStatus SetNumberOfCoupling(int count);
    ZOLStatus SetObjectActions(int actions);
    /// An index outside the list selects its last line. The father is not told.
    ZOLStatus SetSelected(int index);
    /// Gives 1 unless exactly one line is selected.
    ZOLStatus GetSelected(int& index) const;
    ZOLStatus ClearSelections(bool keep = false);
    ZOLStatus SetShowCouplingLines(bool show);

protected:
    /// Removes the controls, until the next `Build`.
    ZOLStatus Init();

private:
    using Report = void (ZOLGuiCouplingFrame::*)(const ZOLNotification_var& notification);

    void BuildList();
    void BuildMenu(const ZOLNotification_var& edit);
    void BuildShowLinesButton();
    /// Has `notification` reported whenever the control sends `event`.
    void Relay(ZOLDialog* control, ZOLNotification* event, Report report, const ZOLNotification_var& notification);
    /// Both tell the father; the first only while a line is selected.
    void ModifyCoupling(const ZOLNotification_var& notification);
    void PushAction(const ZOLNotification_var& notification);
    void SelectCxtMenu(ZOLCommand* menu, ZOLNotification* notification, void* data);

    ZOLDlgMultiList* _List = nullptr;
    ZOLDialog* _Menu = nullptr;
    ZOLDlgToggle* _ShowLinesButton = nullptr;
    ZOLUnicodeString _CouplingName;
};
