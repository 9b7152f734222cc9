#include "tests/support/EveryJourney.h"
#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Journey.h"

namespace {

class Journeys : public WorkbenchTest, public testing::WithParamInterface<std::string>
{};

TEST_P(Journeys, Plays)
{
    EXPECT_EQ(Journey::All().at(GetParam())->Play(user), "");
}

INSTANTIATE_TEST_SUITE_P(, Journeys, testing::ValuesIn(JourneyNames()), JourneyTestName);

using JourneyFailure = WorkbenchTest;

// The person who reads the failure looks for the step in the journey's code.
TEST_F(JourneyFailure, NamesTheLastStepThatWasTaken)
{
    const Journey first{"fails-at-once", [](User& user) { user.Start("No such command"); }};
    const Journey later{"fails-later", [](User& user) {
                            user.Start("Offset");
                            user.Start("No such command");
                        }};
    EXPECT_EQ(first.Play(user), "there is no command \"No such command\" (before its first step)");
    EXPECT_EQ(later.Play(user), "there is no command \"No such command\" (after \"Start Offset\")");
    user.Escape();
}

// A test may make a journey of its own; once it has gone, the list of journeys no longer holds it.
TEST(Journey, LeavesTheListWhenItGoes)
{
    const std::size_t before = Journey::All().size();
    {
        const Journey own{"own-journey", [](User&) {}};
        ASSERT_TRUE(Journey::All().contains("own-journey"));
    }
    EXPECT_FALSE(Journey::All().contains("own-journey"));
    EXPECT_EQ(Journey::All().size(), before);
}

} // namespace
