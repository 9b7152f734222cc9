#pragma once

#include "workbench/user/Measures.h"
#include "workbench/user/User.h"

#include "platform/core/ZOLSourceLocation.h"

#include <map>
#include <sstream>

/// A short use of the workbench that checks its own outcome. The tests play every journey without a display, and the
/// tour plays it through the window. Each starts on the built-in part and must end its commands.
///
///     void CreateOffset(User& user)
///     {
///         user.Start("Offset");
///         ...
///         CHECK(IsNear(PositionOf(user.Feature("Offset.1")), {0, 0, 20}));
///     }
///     const Journey createOffset{"create-offset", CreateOffset};
class Journey
{
public:
    Journey(std::string name, void (*steps)(User&));
    /// A journey that a test makes for its own use leaves the list when it goes.
    ~Journey();

    static const std::map<std::string, const Journey*>& All();

    /// Why the journey failed, and after which step; empty when it succeeded.
    std::string Play(User& user) const;

private:
    void (*_Steps)(User&);
};

/// Ends the journey as a failure.
[[noreturn]] void FailJourney(const std::string& why, ZOLSourceLocation where = ZOLSourceLocation::current());

/// A value as a failed check shows it.
template <class Value>
std::string Describe(const Value& value)
{
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
        return '"' + std::string(std::string_view(value)) + '"';
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return (std::ostringstream() << value).str();
    } else if constexpr (requires { value.begin(); }) {
        std::string items;
        for (const auto& item : value)
            items += (items.empty() ? "" : ", ") + Describe(item);
        return '{' + items + '}';
    } else {
        return "another value";
    }
}

template <class Actual, class Expected = Actual>
void CheckEqual(const Actual& actual, const Expected& expected, ZOLSourceLocation where = ZOLSourceLocation::current())
{
    if (!(actual == expected))
        FailJourney("found " + Describe(actual) + " in place of " + Describe(expected), where);
}

/// Whether one of the texts holds the fragment.
bool AnyContains(const std::vector<std::string>& texts, std::string_view fragment);

/// The names of the feature's direct children, in their order: the results of a group, say.
std::vector<std::string> ResultsOf(User& user, std::string_view group);

#define CHECK(...) ((__VA_ARGS__) ? void() : FailJourney("not true: " #__VA_ARGS__))
