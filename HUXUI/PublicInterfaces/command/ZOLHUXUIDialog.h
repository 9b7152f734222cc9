#pragma once

#include "multiselection/ZOLGuiMSNotifications.h"

#include "platform/dialog/ZOLDlgWindow.h"

#include <cstdint>

class ZOLDlgCheckButton;

/// Base of the panels of creation commands. It gives them the check button that asks for repetition after OK, which
/// the state command reads by itself, and it reports their multi-selection buttons to the father command.
///
/// A derived panel calls one `AddRepetitionFrame`, once, while it lays itself out.
class QUILLON_API ZOLHUXUIDialog : public ZOLFrmDialog
{
    ZOL_DECLARE_CLASS(ZOLHUXUIDialog);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIDialog, ZOLFrmDialog);

    ZOLHUXUIDialog(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style);
    ~ZOLHUXUIDialog() override;

    /// Forgets the repetition button.
    void Initialize() { _RepetitionButton = nullptr; }

    /// Makes the repetition button in `parent`, which owns it, and leaves its placing to the caller.
    void BuildElements(ZOLDialog* parent);

    /// Make and place the button, from design version 4 on: on a horizontal tabulation, or in a grid.
    void AddRepetitionFrame(ZOLDlgContainer* container, ZOLDialog* after, int tabulation);
    void AddRepetitionFrame(ZOLDlgFrame* frame, int row, int column, int rows, int columns);

    virtual bool IsRepetitionOn() const;
    void DisableRepetition();
    /// Null until it is built.
    ZOLDlgCheckButton* GetRepetitionButton() const { return _RepetitionButton; }

protected:
    /// The callback data that tells `AnalyseNotifsMultiSelButton` which button was pushed.
    enum class MultiSelButton : std::intptr_t { Bag = 1, Close = 2, ClearList1 = 3 };
    static void* DataOf(MultiSelButton button) { return reinterpret_cast<void*>(button); }

    /// The callback for a derived panel's multi-selection buttons. Other data is ignored.
    void AnalyseNotifsMultiSelButton(ZOLCommand* sender, ZOLNotification* notification, void* data);

private:
    ZOLNotification_var _BagButtonNotification = MakeComponent<ZOLGuiMSPushBagButtonNotification>();
    ZOLNotification_var _CloseButtonNotification = MakeComponent<ZOLGuiMSPushCloseButtonNotification>();
    ZOLNotification_var _ClearList1Notification = MakeComponent<ZOLGuiMSList1ClearAllNotification>();
    ZOLDlgCheckButton* _RepetitionButton = nullptr;
};
