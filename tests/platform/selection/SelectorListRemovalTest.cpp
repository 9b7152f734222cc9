/*
 * Removes features from a selector list and checks that three views of it agree: the features it
 * holds, the lines the user sees and the features still selected. The fixture shows a panel with
 * the list and fills it with four points; Fill restores that state, so cases can run one after
 * another on the same list.
 */
#include "tests/support/WorkbenchTest.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"

namespace {

using Texts = std::vector<std::string>;

/// A shown list of four points, of which the second and the last are selected.
class SelectorListRemoval : public WorkbenchTest
{
protected:
    SelectorListRemoval()
    {
        panel->SetVisibility(Visibility::Shown);
        Fill();
    }

    // The panel is asked to destroy itself through a user action instead of being deleted here.
    ~SelectorListRemoval() override
    {
        user.Do("Close the panel", [this] { panel->RequestDelayedDestruction(); });
    }

    void Fill()
    {
        list->ClearLine();
        for (const char* name : {"Point.1", "Point.2", "Point.3", "Point.4"})
            list->AppendFeature(Feature(name));
        // Line numbers count from 0, so 1 and 3 are Point.2 and Point.4. The lines must exist
        // before they can be selected.
        list->GiveMyDlgMultiList()->SetSelectedLines({1, 3});
    }

    Texts Held() const
    {
        Texts names;
        for (const ZOLISpecObject_var& feature : list->GetFeatures())
            names.push_back(feature->GetDisplayName().Std());
        return names;
    }

    Texts Selected() const
    {
        Texts names;
        for (const ZOLISpecObject_var& feature : list->GetSelectedFeatures())
            names.push_back(feature->GetDisplayName().Std());
        return names;
    }

    // Declared before the list, whose constructor takes the panel as its parent.
    ZOLDlgDialog* panel = new ZOLDlgDialog(nullptr, "Panel");
    ZOLHUXUISelectorList* list = new ZOLHUXUISelectorList(panel, "Elements");
};

// Commands rebuild their list after a removal, which would hide a list that removed its lines wrongly: here the list
// removes them itself, and what it holds, what it shows and what stays selected must agree.
TEST_F(SelectorListRemoval, TheListTakesOutItsOwnLinesTheLastIncluded)
{
    const struct
    {
        Texts removed;
        Texts left;
        Texts selected;
    } cases[] = {
        {{"Point.4"}, {"Point.1", "Point.2", "Point.3"}, {"Point.2"}},
        {{"Point.1", "Point.4"}, {"Point.2", "Point.3"}, {"Point.2"}},
        {{"Point.2"}, {"Point.1", "Point.3", "Point.4"}, {"Point.4"}},
        {{"Point.4", "Point.3", "Point.2", "Point.1"}, {}, {}},
        {{"Line.1"}, {"Point.1", "Point.2", "Point.3", "Point.4"}, {"Point.2", "Point.4"}},
    };
    for (const auto& [removed, left, selected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(removed));
        // Each case starts from the full list and its selection, whatever the case before removed.
        Fill();
        ZOLListValZOLISpecObject_var features;
        for (const std::string& name : removed)
            features.Append(Feature(name));
        list->RemoveFeatures(features);

        EXPECT_EQ(Held(), left);
        EXPECT_EQ(user.Lines("Elements"), left);
        EXPECT_EQ(Selected(), selected);
    }
}

TEST_F(SelectorListRemoval, RemovingTheLastLineOneByOneEmptiesTheList)
{
    // Always takes the last line, down to a single one, whose removal is checked separately
    // because it leaves the list empty.
    for (const char* name : {"Point.4", "Point.3", "Point.2"})
        list->RemoveFeature(Feature(name));
    EXPECT_EQ(user.Lines("Elements"), Texts{"Point.1"});
    list->RemoveFeature(Feature("Point.1"));
    EXPECT_EQ(Held(), Texts{});
    EXPECT_EQ(user.Lines("Elements"), Texts{});
    EXPECT_EQ(list->GiveMyDlgMultiList()->GetSelectCount(), 0);

    list->AppendFeature(Feature("Point.3"));
    EXPECT_EQ(user.Lines("Elements"), Texts{"Point.3"}) << "a line left behind would show before the new one";
}

} // namespace
