/*
 * Ends a test by putting its environment variables back and then expecting no faults from the
 * clean check, and turns a raised ZOLError into its text.
 */
#include "tests/support/CleanTest.h"

#include "platform/core/ZOLError.h"

#include <cstdlib>

CleanTest::~CleanTest()
{
    for (const auto& [name, value] : _SavedEnvironment)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    EXPECT_EQ(_Clean.Faults(), std::vector<std::string>()) << "left behind by the test, or unexpected in the abend log";
}

void CleanTest::SetEnvironment(const char* name, const char* value)
{
    const char* before = std::getenv(name);
    // Only the first call for a name stores anything, so after several sets the value from before
    // the test comes back; nullopt marks a name that was not set.
    _SavedEnvironment.try_emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name, value, 1);
}

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ZOLError& error) {
        return error.what();
    }
    return {};
}
