#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/model/ZOLISpecObject.h"

#include <cstdint>
#include <vector>

class ZOLDlgMultiList;

QUILLON_NOTIFICATION(ZOLHUXUIUpdateErrorMSDeactivateNotification);
QUILLON_NOTIFICATION(ZOLHUXUIUpdateErrorMSDeleteNotification);
QUILLON_NOTIFICATION(ZOLHUXUIUpdateErrorMSDeactivateAllNotification);
QUILLON_NOTIFICATION(ZOLHUXUIUpdateErrorMSDeleteAllNotification);
QUILLON_NOTIFICATION(ZOLHUXUIUpdateErrorMSReplaceParentNotification);
QUILLON_NOTIFICATION(ZOLHUXUIUpdateErrorMSReplaceParentNotification2);

/// Lists the features of a multi-selection that failed to update, with their parents and diagnoses.
///
/// It holds no model logic: each button sends its notification to the father, which asks for the selected lines and
/// says which to remove. Call `BuildPanel`, then `SetListOfFeature`, once each. Lines count from 0.
class QUILLON_API ZOLHUXUIUpdateErrorMSPanel : public ZOLFrmDialog
{
    ZOL_DECLARE_RESOURCE(ZOLHUXUIUpdateErrorMSPanel, ZOLFrmDialog);

    explicit ZOLHUXUIUpdateErrorMSPanel(ZOLDialog* parent);
    ~ZOLHUXUIUpdateErrorMSPanel() override;

    /// Builds the controls for one or two parents, and shows the panel.
    void BuildPanel(bool twoParents);

    /// Line k shows entry k + 1 of each list; a missing or null entry leaves its cell empty.
    void SetListOfFeature(const ZOLListValZOLISpecObject_var& features,
                          const ZOLListValZOLISpecObject_var& firstParents,
                          const ZOLListValZOLISpecObject_var& secondParents,
                          const ZOLListValZOLUnicodeString& diagnoses);

    /// Removes the lines, or all of them when none is given.
    void UpdatePanel(const std::vector<int>& lines);

    int GetNumberOfSelectedLines() const { return static_cast<int>(GetSelectedLines().size()); }
    std::vector<int> GetSelectedLines() const;

private:
    /// The value is the button's callback data.
    enum class Request : std::intptr_t { Deactivate = 1, Delete, DeactivateAll, DeleteAll, Replace1, Replace2 };

    void BuildList();
    void BuildButtons();
    void AnalyseNotifs(ZOLCommand* sender, ZOLNotification* notification, void* data);
    void SelectLines(ZOLCommand* sender, ZOLNotification* notification, void* data);
    void ActivateButtons(bool sensitive);

    ZOLList<ZOLNotification_var> _Notifications; ///< indexed by `Request`
    ZOLDlgFrame* _ButtonFrame = nullptr;
    ZOLDlgMultiList* _List = nullptr;
    std::vector<ZOLDialog*> _SelectionButtons;
    std::vector<ZOLDialog*> _AllButtons;
    bool _TwoParents = false;
};
