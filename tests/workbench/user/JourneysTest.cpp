#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Journey.h"

namespace {

class Journeys : public WorkbenchTest, public testing::WithParamInterface<std::string>
{};

TEST_P(Journeys, Plays)
{
    EXPECT_EQ(Journey::All().at(GetParam())->Play(user), "");
}

std::vector<std::string> JourneyNames()
{
    std::vector<std::string> names;
    for (const auto& [name, journey] : Journey::All())
        names.push_back(name);
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& journey)
{
    std::string name = journey.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, Journeys, testing::ValuesIn(JourneyNames()), TestName);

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
