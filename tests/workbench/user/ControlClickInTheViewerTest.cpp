// With the control key, a click in the viewer means what it means in the tree: it picks one element more, for the
// selection, and for a command that takes several elements.

#include "tests/support/WorkbenchTest.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"

namespace {

using Names = std::vector<std::string>;

class ControlClickInTheViewer : public WorkbenchTest
{
protected:
    Names Selected() const
    {
        Names names;
        for (const ZOLPathElement_var& path : *workbench.Editor().GetCSO())
            names.push_back(ZOLISpecObject_var(path->GetLeaf())->GetDisplayName().Std());
        return names;
    }

    void ControlClick(const char* feature)
    {
        user.ClickAt(PositionOf(Feature(feature)), ZOLPointerKeys{.control = true});
    }

    /// What the tree does on a click with the control key: what is selected, and the feature as one more.
    void ControlClickInTree(const char* feature)
    {
        std::vector<ZOLISpecObject_var> features;
        for (const ZOLPathElement_var& path : *workbench.Editor().GetCSO())
            if (ZOLISpecObject_var selected = path->GetLeaf(); selected != Feature(feature))
                features.push_back(selected);
        features.push_back(Feature(feature));
        user.PickTogether(features);
    }
};

TEST_F(ControlClickInTheViewer, AddsToTheSelectionAsTheTreeDoes)
{
    user.ClickAt(PositionOf(Feature("Point.2")));
    ControlClick("Point.3");
    EXPECT_EQ(Selected(), (Names{"Point.2", "Point.3"}));
    ControlClick("Point.2"); // once more, and last
    EXPECT_EQ(Selected(), (Names{"Point.3", "Point.2"}));
    user.ClickAt(PositionOf(Feature("Point.1")), ZOLPointerKeys{.shift = true});
    EXPECT_EQ(Selected(), Names{"Point.1"}) << "the shift key, which the tree does not take, picks one alone";
}

TEST_F(ControlClickInTheViewer, GivesACommandWhatTheTreeGivesIt)
{
    for (const bool listOpen : {false, true}) {
        SCOPED_TRACE(listOpen ? "list open" : "list closed");
        std::string fromTree;
        for (const bool inViewer : {false, true}) {
            user.Start("Translate");
            user.Click("DirectionSelector");
            user.Pick("Line.1");
            user.Click(listOpen ? "Bag" : "ElementSelector");
            user.Pick("Point.2");
            if (inViewer)
                ControlClick("Point.3");
            else
                ControlClickInTree("Point.3");
            EXPECT_EQ(user.CommandCount(), 1);
            EXPECT_EQ(user.Text("ElementSelector"), listOpen ? "2 elements" : "Point.3");
            const std::string elements = ::testing::PrintToString(user.Lines("Elements"));
            if (inViewer) {
                EXPECT_EQ(elements, fromTree);
            }
            fromTree = elements;
            user.Cancel();
        }
    }
}

} // namespace
