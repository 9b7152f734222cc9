#include "platform/command/ZOLStateCommand.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "tests/support/WorkbenchTest.h"

namespace {

/// A command as its author may first write it: its catalogue is not installed, and the menu of its field names the
/// point item by its catalogue key and a category that does not exist. It never asks for a text, nor opens the menu.
class Misspelt : public ZOLStateCommand
{
    ZOL_DECLARE_RESOURCE(MisspeltCommand, ZOLStateCommand);

    Misspelt() : ZOLStateCommand("Misspelt") {}

    void BuildGraph() override
    {
        _Panel = new ZOLDlgDialog(ZOLApplicationFrame::FindMainWindow(), "MisspeltPanel");
        new ZOLHUXUISelector(_Panel, "Element",
                             ZOLGuiContextualMenuData("ZOLHUXWireframeCategory", "HUXPointMenu") |
                                 ZOLGuiContextualMenuData("ZOLHUXCurvesCategory", "ZOLHUXLineMenu"));
        GetInitialState("Only");
    }

    void AfterCancel(bool aborted) override
    {
        _Panel->RequestDelayedDestruction();
        ZOLStateCommand::AfterCancel(aborted);
    }

private:
    ZOLDlgDialog* _Panel = nullptr;
};

using AuthorMistakes = WorkbenchTest;

// A journey's clean check is all that tells the author, so the lines come when the command starts.
TEST_F(AuthorMistakes, AMissingCatalogueAndUnknownMenuClassesAreInTheAbendLogOnceTheCommandStarts)
{
    user.Do("Start a command with mistakes", [] { new Misspelt; });
    user.Escape();

    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(log.size(), 3u) << testing::PrintToString(log);
    for (const char* fault : {"Contextual menu: no library defines the item class HUXPointMenu,",
                              "Contextual menu: no library defines the category class ZOLHUXCurvesCategory,",
                              "MisspeltCommand.catalog: no such message catalogue in "})
        EXPECT_TRUE(std::ranges::any_of(log, [&](const std::string& line) { return line.starts_with(fault); }))
            << fault << " is not in " << testing::PrintToString(log);
}

} // namespace
