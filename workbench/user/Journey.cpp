/*
 * Keeps the journeys by name and turns the outcome of one into text. A Journey enters itself in
 * the registry when constructed and leaves it when destroyed. Failed checks throw through
 * FailJourney, and Play catches them, as it does other standard exceptions, and adds the last
 * step.
 */
#include "workbench/user/Journey.h"

#include "platform/model/ZOLIDescendants.h"

#include <filesystem>

namespace {

// Built on first use, so global journeys can register in whatever order their files are
// initialised. It is also complete before the first journey is, and therefore destroyed after it.
std::map<std::string, const Journey*>& Registry()
{
    static std::map<std::string, const Journey*> journeys;
    return journeys;
}

} // namespace

Journey::Journey(std::string name, void (*steps)(User&)) : _Steps(steps)
{
    Registry()[std::move(name)] = this;
}

Journey::~Journey()
{
    // Compares the pointer and not the name: a later journey of the same name has replaced the
    // entry, which must then stay.
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

const std::map<std::string, const Journey*>& Journey::All()
{
    return Registry();
}

std::string Journey::Play(User& user) const
{
    try {
        _Steps(user);
        if (user.CommandCount() != 0)
            return "a command is still running at the end";
        if (!user.Message().empty())
            return "a message is still shown at the end: " + user.Message();
        return {};
    } catch (const std::exception& failure) {
        const std::string& step = user.LastStep();
        return failure.what() + (step.empty() ? std::string(" (before its first step)") : " (after \"" + step + "\")");
    }
}

void FailJourney(const std::string& why, ZOLSourceLocation where)
{
    const std::string file = std::filesystem::path(where.file_name()).filename();
    throw std::runtime_error(file + ":" + std::to_string(where.line()) + ": " + why);
}

bool AnyContains(const std::vector<std::string>& texts, std::string_view fragment)
{
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(fragment) != text.npos; });
}

std::vector<std::string> ResultsOf(User& user, std::string_view group)
{
    std::vector<std::string> names;
    for (const ZOLISpecObject_var& child : ZOLIDescendants_var(user.Feature(group))->GetDirectChildren())
        names.push_back(child->GetDisplayName().Std());
    return names;
}
