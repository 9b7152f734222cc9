// The window passes the keys held with a click in the viewer: with the control key, it picks one element more.

#include "tests/workbench/window/PersonAtTheWindow.h"

#include "platform/editor/ZOLFrmEditor.h"

namespace {

TEST_F(PersonAtTheWindow, AClickWithTheControlKeyInTheViewerPicksOneMore)
{
    Click(Viewer(), PlaceOf(PositionOf(Feature("Point.2"))));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                      InWindow(Viewer(), PlaceOf(PositionOf(Feature("Point.3")))));
    Settle();

    std::vector<std::string> selected;
    for (const ZOLPathElement_var& path : *workbench.Editor().GetCSO())
        selected.push_back(ZOLISpecObject_var(path->GetLeaf())->GetDisplayName().Std());
    EXPECT_EQ(selected, (std::vector<std::string>{"Point.2", "Point.3"}));
}

} // namespace
