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

} // namespace
