// While a command runs, what its fields hold is lit; what a hidden part of its panel holds is not seen, and is not lit.

#include "tests/support/WorkbenchTest.h"
#include "workbench/commands/FieldsPanel.h"

#include "platform/dialog/ZOLDlgFrame.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/ZOLFrmEditor.h"

namespace {

TEST_F(WorkbenchTest, AHiddenPartOfAPanelLightsNothingThatItHolds)
{
    using Names = std::vector<std::string>;
    auto* panel = new ZOLDlgDialog(nullptr, "Panel"); // not shown yet, as when a command fills it before it opens
    auto* shownFrame = new ZOLDlgFrame(panel, "ShownFrame");
    (new ZOLHUXUISelector(shownFrame, "Shown"))->SetFeature(Feature("Point.1"));
    auto* hiddenFrame = new ZOLDlgFrame(panel, "HiddenFrame");
    (new ZOLHUXUISelector(hiddenFrame, "InHiddenFrame"))->SetFeature(Feature("Point.2"));
    hiddenFrame->SetVisibility(Visibility::Hidden);
    auto* hiddenField = new ZOLHUXUISelector(panel, "Hidden");
    hiddenField->SetFeature(Feature("Point.3"));
    hiddenField->SetVisibility(Visibility::Hidden);

    ZOLHSO& lit = *workbench.Editor().GetHSO();
    HighlightHeldIn(*panel, &lit);
    Names names;
    for (const ZOLPathElement_var& path : lit)
        names.push_back(ZOLISpecObject_var(path->GetLeaf())->GetDisplayName().Std());
    EXPECT_EQ(names, Names{"Point.1"});

    lit.Empty();
    panel->RequestDelayedDestruction();
}

} // namespace
