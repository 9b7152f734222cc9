// The tree follows the part's changes row by row, and shows after each what a tree made afresh would show.

#include "tests/support/EveryJourney.h"
#include "tests/workbench/window/PersonAtTheWindow.h"
#include "tests/workbench/window/TreeRows.h"

#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/model/ZOLTransactions.h"

#include <QSignalSpy>

#include <malloc.h>

#include <set>

namespace {

// The members are built in the order they stand in, so the application exists before the tree,
// which is a widget, and outlives it. The postbox comes before the tree because the tree's
// constructor is given it.
class TreeOfThePart : public WorkbenchTest
{
protected:
    // The yardstick of these tests: a fresh tree has no past, so a row that `tree` failed to
    // update shows up as a difference.
    std::string Afresh() const { return RowsOfAFreshTree(workbench); }

    Application application;
    Postbox postbox;
    PartTree tree{workbench, postbox, nullptr};
};

class TreeInJourney : public TreeOfThePart, public testing::WithParamInterface<std::string>
{};

TEST_P(TreeInJourney, ShowsAfterEachStepWhatAFreshTreeWould)
{
    // Filled before the journey begins, so that the first step already tests an update and not a
    // first fill.
    tree.Refresh();
    int steps = 0;
    // A failed ASSERT_EQ returns from this lambda only: the failure is recorded and the journey
    // plays on. The step count tells apart steps of the same name.
    user.afterStep = [&](const std::string& step) {
        ++steps;
        tree.Refresh();
        ASSERT_EQ(Rows(tree), Afresh()) << "after step " << steps << ": " << step;
    };
    EXPECT_EQ(Journey::All().at(GetParam())->Play(user), "");
}

INSTANTIATE_TEST_SUITE_P(, TreeInJourney, testing::ValuesIn(JourneyNames()), JourneyTestName);

TEST_F(TreeOfThePart, ShowsAgainOnlyTheRowsOfWhatChanged)
{
    tree.Refresh();
    const auto feature = [&](const char* name) { return ZOLFeature::Of(Feature(name)); };
    // As one step of the history, which a command would make.
    const auto doStep = [&](const std::function<void()>& change) {
        // All that `change` does falls between Begin and Commit, so one undo takes it back whole.
        // Removing Point.1 and updating Line.1, for instance, is undone by a single Undo below.
        user.Do("Change", [&] {
            ZOLTransactions& history = workbench.Part()->GetFeatContainer()->GetTransactions();
            const ZOLTransactions::Id step = history.Begin();
            change();
            history.Commit(step);
        });
    };
    // Gives back an action and does nothing yet. The feature is looked up when the action runs,
    // because the names depend on the steps played before it.
    const auto rename = [&](const char* from, const char* to) {
        return [=] { doStep([&] { feature(from)->SetAlias(to); }); };
    };
    const auto hide = [&](const char* name) {
        return [=] { doStep([&] { ZOLIVisProperties_var(feature(name))->SetHidden(true); }); };
    };
    // Line.1 is built on Point.1: without it, the line is marked in error.
    const auto removeItsInput = [&] {
        doStep([&] {
            feature("Point.1")->Remove();
            feature("Line.1")->Update();
        });
    };
    // The rows build on each other and cannot be reordered: each starts from what the one before
    // has left. A pick after a pick changes two rows, as Point.4 gives up its mark when Line.2
    // takes it.
    const struct
    {
        const char* step;
        std::function<void()> action;
        std::set<std::string> rowsShownAgain; ///< by their names after the step
        // Compared with the number of signals, not of rows: Qt may announce a run of neighbouring
        // rows in one signal, so the two agree only while rows come and go singly.
        int rowsAdded = 0;
        int rowsRemoved = 0;
    } steps[] = {
        {"rename", rename("Point.2", "Corner"), {"Corner"}},
        {"undo the rename", [&] { user.Undo(); }, {"Point.2"}},
        {"redo the rename", [&] { user.Redo(); }, {"Corner"}},
        {"hide", hide("Point.3"), {"Point.3"}},
        {"pick", [&] { user.Pick("Point.4"); }, {"Point.4"}},
        {"pick another", [&] { user.Pick("Line.2"); }, {"Point.4", "Line.2"}},
        {"mark in error", removeItsInput, {"Line.1"}, 0, 1},
        {"undo the error", [&] { user.Undo(); }, {"Line.1"}, 1, 0},
        {"redo the error", [&] { user.Redo(); }, {"Line.1"}, 0, 1},
    };

    for (const auto& [step, action, rowsShownAgain, rowsAdded, rowsRemoved] : steps) {
        // New spies for each step, made before the action, catch what the action and the refresh
        // announce and nothing of earlier steps.
        QSignalSpy shown(tree.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy added(tree.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(tree.model(), &QAbstractItemModel::rowsRemoved);
        action();
        tree.Refresh();

        std::set<std::string> names;
        // The first argument of dataChanged is the top left index, so a signal that spans several
        // rows gives only the name of its first. The set folds repeated signals for one row.
        for (const QList<QVariant>& change : shown)
            names.insert(change.at(0).toModelIndex().data().toString().toStdString());
        EXPECT_EQ(names, rowsShownAgain) << step;
        EXPECT_EQ(added.count(), rowsAdded) << step;
        EXPECT_EQ(removed.count(), rowsRemoved) << step;
        ASSERT_EQ(Rows(tree), Afresh()) << step;
    }
    // The last step has left Line.1 in error. The icon is recognised by its cache key, which
    // copies of one QIcon share.
    EXPECT_NE(Rows(tree).find("Line.1 icon " + std::to_string(Theme::Icon("I_Error").cacheKey()) +
                              " tip 'Its input Point.1 has been deleted.'"),
              std::string::npos)
        << Rows(tree);
}

TEST_F(TreeOfThePart, FollowsTheResultsOfAManyElementTransformationThroughUndoAndRedo)
{
    constexpr int kElements = 300;
    std::vector<ZOLISpecObject_var> points;
    for (int i = 0; i < kElements; ++i)
        points.push_back(workbench.AddPoint({2.0 * i, 100, 0}));
    // The points are listed before the command starts, and the next refresh comes after OK, so all
    // 300 results reach the tree in a single one.
    tree.Refresh();
    user.Start("Translate");
    user.Click("DirectionSelector");
    user.Pick("xy plane");
    user.Type("Distance", "30mm");
    user.Click("Bag");
    user.PickTogether(points);
    user.Click("Close");
    user.Ok();
    // OK has been pressed above, so its action is empty and the loop only compares.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"OK", [] {}}, {"undo", [&] { user.Undo(); }}, {"redo", [&] { user.Redo(); }}};
    for (const auto& [step, action] : steps) {
        action();
        tree.Refresh();
        ASSERT_EQ(Rows(tree), Afresh()) << step;
    }
    // After the redo the last result is Translate.300. The space after the number keeps a longer
    // one, such as 3000, from matching.
    EXPECT_NE(Rows(tree).find("Translate." + std::to_string(kElements) + " "), std::string::npos);
}

// The tree knows the features by their addresses, and a new one may be born where one that it had listed has just died,
// as when a command ends the one before and makes its own feature. Which freed block the new feature gets depends on
// what else was taken since: blocks of its size taken in between shift it, until it lands on a dead feature.
TEST_F(TreeOfThePart, ListsTheFeaturesBornWhereOthersHaveJustDied)
{
    constexpr int kFeatures = 40;
    constexpr int kMostShifts = 100;
    ZOLTransactions& history = workbench.Part()->GetFeatContainer()->GetTransactions();
    for (int shift = 0; shift < kMostShifts; ++shift) {
        const ZOLTransactions::Id step = history.Begin();
        std::set<const ZOLISpecObject*> dying;
        // The set keeps bare addresses, which hold no feature alive. After the abort they are only
        // compared, not followed.
        for (int i = 0; i < kFeatures; ++i)
            dying.insert(workbench.AddLine({1.0 * i, 2, 3}, {1.0 * i, 9, 3}).Get());
        // Makes the tree list the features that are about to die. It is not refreshed again until
        // another has been born, so it gets no chance to forget their addresses in between.
        tree.Refresh();
        // Asked before the abort, since malloc_usable_size needs a live block.
        const std::size_t size = malloc_usable_size(const_cast<ZOLISpecObject*>(*dying.begin()));
        ZOLISpecObject_var born;
        user.Do("Undo them", [&] { history.Abort(step); });
        user.Do("Add another", [&] {
            std::vector<std::unique_ptr<char[]>> between;
            // The blocks stay taken until the new line is made. With a shift of 3, three blocks of
            // this size go first, and the line gets a later one.
            for (int block = 0; block < shift; ++block)
                between.emplace_back(new char[size]);
            born = workbench.AddLine({4, 5, 6}, {7, 8, 9});
        });
        // No dead address was used again, so this round proves nothing, and the next takes one
        // block more.
        if (!dying.contains(born.Get()))
            continue;
        tree.Refresh();
        EXPECT_TRUE(tree.PlaceOf(born.Get()).has_value()) << "after " << shift << " blocks";
        EXPECT_TRUE(Rows(tree) == Afresh());
        return;
    }
    GTEST_SKIP() << "no feature was born where another had died, as under the sanitizers";
}

} // namespace
