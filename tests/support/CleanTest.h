#pragma once

#include "platform/core/ZOLString.h"
#include "workbench/user/CleanCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

/// The root of every fixture. When the test and the members of its fixture are gone, nothing that they made may be
/// alive, and the abend log may hold no line that the test did not take.
class CleanTest : public testing::Test
{
protected:
    ~CleanTest() override;

    /// The lines of the abend log since the last call, which the test thereby expects.
    std::vector<std::string> TakeLog() { return _Clean.TakeLog(); }

    /// Sets an environment variable until the test ends.
    void SetEnvironment(const char* name, const char* value);

private:
    CleanCheck _Clean;
    std::map<std::string, std::optional<std::string>> _SavedEnvironment;
};

inline void PrintTo(const ZOLString& text, std::ostream* out)
{
    *out << '"' << text.Std() << '"';
}

inline void PrintTo(const ZOLUnicodeString& text, std::ostream* out)
{
    *out << '"' << text.Std() << '"';
}

inline bool Contains(std::string_view text, std::string_view fragment)
{
    return text.find(fragment) != text.npos;
}

/// The text of the error that the action raises; empty when it raises none.
std::string ErrorOf(const std::function<void()>& action);
