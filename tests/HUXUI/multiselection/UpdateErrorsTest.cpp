/*
 * Opens the update error command on a group of three links and works it as a user would, through
 * its buttons, list and picks. The tests then judge the list lines, the text of the group and
 * whether links are inactive. The mode matters: from a selection, the delete button merely
 * deactivates by default, while in normal mode deleting all leaves one link.
 */
#include "tests/HUXUI/multiselection/Links.h"

#include "multiselection/ZOLHUXUIUpdateErrorMS.h"

#include "platform/model/ZOLIMechanicalFeature.h"

namespace {

using Lines = std::vector<std::string>;

/// Three links, each from a point to itself.
class UpdateErrors : public LinkTest
{
protected:
    void Open(ZOLCommandMode mode, bool deleteAtOnce = false)
    {
        user.Do("open the update errors", [&] {
            auto* command =
                new ZOLHUXUIUpdateErrorMS("Errors", ZOLIDescendants_var(group)->GetDirectChildren(), group, mode);
            command->SetNoDeactivateOnDelete(deleteAtOnce);
        });
    }

    bool IsInactive(const char* link) const { return ZOLIMechanicalProperties_var(Feature(link))->IsInactive(); }

    ZOLISpecObject_var group = AddGroup({{"Point.1", "Point.1"}, {"Point.2", "Point.2"}, {"Point.3", "Point.3"}});
};

TEST_F(UpdateErrors, AMissingParentLeavesAnEmptyCellOnItsOwnLine)
{
    ZOLIHUXMultiSelAccess_var(Feature("Link.1"))->SetInput(nullptr, kFirstList);
    Open(ZOLCommandMode::FromSelection);
    // The empty text keeps its line, so Point.2 does not move up beside Point.1 of the other
    // column.
    EXPECT_EQ(user.Lines("ListOfFeatures", 1), (Lines{"", "Point.2", "Point.3"}));
    EXPECT_EQ(user.Lines("ListOfFeatures", 2), (Lines{"Point.1", "Point.2", "Point.3"}));
    EXPECT_FALSE(user.IsEnabled("DeleteButton"));
    user.Ok();
}

TEST_F(UpdateErrors, TheSecondParentIsReplacedByAnythingButAResultOrAnInput)
{
    Open(ZOLCommandMode::FromSelection);
    // Lines count from 0, so this is Link.2.
    user.SelectLines("ListOfFeatures", {1});
    user.Click("ReplaceParentButton1");
    user.Click("ReplaceParentButton2");
    // Link.1 is a result of the group and is passed over; the command goes on waiting and takes
    // Point.4 as the second parent, whose button was pressed last. The changed link then leaves
    // the list.
    user.Pick("Link.1");
    user.Pick("Point.4");
    EXPECT_EQ(user.Lines("ListOfFeatures"), (Lines{"Link.1", "Link.3"}));
    EXPECT_EQ(Describe(group), "Point.1-Point.1 Point.2-Point.4 Point.3-Point.3");
    user.Ok();
}

TEST_F(UpdateErrors, UnderACommandAPairIsOnlyDeactivatedUnlessToldOtherwise)
{
    Open(ZOLCommandMode::FromSelection);
    user.SelectLines("ListOfFeatures", {0});
    user.Click("DeleteButton");
    user.Ok();
    EXPECT_TRUE(IsInactive("Link.1"));
    // The deactivated link goes when the group deletes its temporary children.
    ZOLIHUXMultiSel_var(group)->DeleteTempChildren();
    EXPECT_FALSE(user.HasFeature("Link.1"));

    Open(ZOLCommandMode::FromSelection, /*deleteAtOnce=*/true);
    user.Click("DeleteAllButton");
    user.Ok();
    EXPECT_EQ(Describe(group), "");
}

TEST_F(UpdateErrors, OnItsOwnItKeepsTheLastFeatureWithTheSharedParameter)
{
    const ZOLISpecObject_var width = ZOLFeature::Of(Feature("Link.1"))->GetInput("Width");
    // The parameter first hangs under Link.1, which is to be deleted, so it has to move to the
    // surviving Link.3.
    ZOLINewDescendants_var(Feature("Link.1"))->Attach(width, "Width");
    Open(ZOLCommandMode::Normal);
    user.Click("DeleteAllButton");
    user.Ok();
    EXPECT_EQ(Describe(group), "Point.3-Point.3");
    EXPECT_TRUE(IsInactive("Link.3"));
    EXPECT_TRUE(width->GetFather() == Feature("Link.3"));
}

TEST_F(UpdateErrors, DeactivateAllEmptiesTheList)
{
    Open(ZOLCommandMode::FromSelection);
    user.Click("DeactivateAllButton");
    EXPECT_FALSE(user.IsEnabled("DeactivateAllButton"));
    EXPECT_TRUE(IsInactive("Link.1") && IsInactive("Link.3"));
    user.Ok();
}

} // namespace
