#include "platform/core/ZOLTrace.h"
#include "tests/support/CleanTest.h"
#include "workbench/user/User.h"

using CleanChecks = CleanTest;

// A journey played outside the tests has only this check to tell it what a command left behind.
TEST_F(CleanChecks, NameWhatOutlivesTheWorkbenchAndTheUntakenLinesOfTheAbendLog)
{
    CleanCheck clean;
    ZOLISpecObject_var kept;
    {
        Workbench workbench;
        User user(workbench);
        kept = user.Feature("Plane.1");
        ZOLSysLogAbend("a line that nobody takes");
    }
    const std::vector<std::string> faults = clean.Faults();
    ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("left behind: ZOL")) << faults[0];
    EXPECT_EQ(faults[1], "in the abend log: a line that nobody takes");

    kept = nullptr;
    EXPECT_EQ(clean.Faults(), std::vector<std::string>());
}
