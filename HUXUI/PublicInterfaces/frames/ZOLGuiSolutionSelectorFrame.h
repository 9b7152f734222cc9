#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgFrame.h"

#include <functional>

class ZOLDlgEditor;

/// One line with which the user steps through the solutions of an operation, or types the number of one.
///
/// Solutions count from 1; the number is 0 when there is none. At each change the frame sends a plain notification to
/// its father, who reads `GetCurrent`.
class QUILLON_API ZOLGuiSolutionSelectorFrame : public ZOLDlgFrame
{
    ZOL_DECLARE_RESOURCE(ZOLGuiSolutionSelectorFrame, ZOLDlgFrame);

    /// `flushLeft` leaves out the margin before the first button. Without a `father`, the parent is told.
    ZOLGuiSolutionSelectorFrame(ZOLDialog* parent, int current, int total, bool flushLeft = false,
                                ZOLCommand* father = nullptr);
    ~ZOLGuiSolutionSelectorFrame() override;

    int GetCurrent() const { return _Current; }
    int GetTotal() const { return _Total; }
    /// The number is brought into range. The father is told of a change only when `notify` is exactly 1.
    void SetCurrent(int index, int notify = 0);
    /// The current number stays as it is, even beyond the new total, until it is next changed.
    void SetTotal(int total);

private:
    void AddSpace(const char* name, const char* blanks);
    ZOLDialog* AddButton(const char* name, std::function<int()> target);
    void ShowTotal();

    ZOLDlgEditor* _Editor = nullptr;
    ZOLDialog* _TotalLabel = nullptr;
    ZOLDialog* _PreviousButton = nullptr;
    ZOLDialog* _NextButton = nullptr;
    int _Current;
    int _Total;
    ZOLNotification_var _Changed = MakeComponent<ZOLNotification>();
};
