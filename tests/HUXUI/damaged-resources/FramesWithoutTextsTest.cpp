// A catalogue is read once in a process, so the tests that need a damaged one have a program of their own.

#include "frames/ZOLGuiCouplingPanel.h"
#include "frames/ZOLGuiSolutionSelectorFrame.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "tests/HUXUI/frames/FrameInPanel.h"

#include <filesystem>

namespace {

// Each test expects a frame to keep working when its texts cannot be looked up, leaving the text
// blank.
class FramesWithoutTexts : public FrameInPanel
{
protected:
    static void SetUpTestSuite()
    {
        // The folder is found through a file that lies beside it. It is added in the suite's
        // set-up, which runs before the first frame is built and asks for a text.
        const std::filesystem::path testResource = ZOLResources::Find("Malformed.catalog");
        ZOLResources::AddFolder(testResource.parent_path() / "damaged");
    }
};

TEST_F(FramesWithoutTexts, TheCouplingPanelStillReportsASelection)
{
    auto* points = new ZOLGuiCouplingPanel(panel);
    points->Build();
    points->SetVisibility(Visibility::Shown);
    points->SetCouplingPoints({Feature("Point.1"), Feature("Point.2")});
    // Setting the two points logs exactly one message, and the list then has no column titles.
    EXPECT_EQ(TakeLog().size(), 1u);
    EXPECT_TRUE(user.Control("CouplPointsList").GetActionTarget()->Describe().columnTitles.empty());

    user.Choose("CouplPointsList", 1);
    EXPECT_EQ(Heard(), Texts{"ZOLGuiCouplingSelPointNotif"});
}

TEST_F(FramesWithoutTexts, AButtonWithoutItsKeyDoesNotTakeTheOthersTitle)
{
    new ZOLGuiSolutionSelectorFrame(panel, 1, 2);
    EXPECT_EQ(user.Text("PreviousButton"), "Previous");
    // The missing key gives an empty title, not the neighbour's "Previous".
    EXPECT_EQ(user.Text("NextButton"), "");
}

} // namespace
