// A double click in the tree edits a feature; in the middle of a command it is a pick, and the command keeps its work.

#include "tests/workbench/window/PersonAtTheWindow.h"

namespace {

class DoubleClickInTheTree : public PersonAtTheWindow
{
protected:
    void DoubleClick(std::string_view feature)
    {
        auto& tree = *static_cast<PartTree*>(window.findChild<QTreeWidget*>());
        const QPoint place = InWindow(tree, *tree.PlaceOf(Feature(feature).Get()));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, place);
        Settle();
    }
};

TEST_F(DoubleClickInTheTree, DuringACommandIsOnePickForIt)
{
    Start("Line");
    DoubleClick("Point.1");
    EXPECT_EQ(user.CommandCount(), 1);
    EXPECT_EQ(user.Text("Point1Selector"), "Point.1");
    EXPECT_EQ(user.Text("Point2Selector"), "No selection");

    window.Post(&User::Cancel);
    Settle();
    DoubleClick("Line.1");
    EXPECT_EQ(user.CommandCount(), 1) << "without a command, a double click edits";
}

} // namespace
