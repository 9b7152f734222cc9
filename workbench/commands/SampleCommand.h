#pragma once

#include <functional>
#include <map>
#include <string>

/// Gives a command its button in the workbench. A sample declares one, at file scope:
///
///     const SampleCommand offset{"Offset", SampleCommand::Group::Create, "Move a point or a plane by a length",
///                                [] { new OffsetCommand; }};
class SampleCommand
{
public:
    /// The rows of buttons, in the order shown.
    enum class Group { Create, Pick, Frames, Feedback };

    /// `name` is the button's text and what the scripted user starts the command by. `start` runs inside an event of
    /// the host, with the part's editor current.
    SampleCommand(std::string name, Group group, std::string help, std::function<void()> start)
        : name(std::move(name)), group(group), help(std::move(help)), start(std::move(start))
    {
        Registry()[this->name] = this;
    }

    ~SampleCommand() { Registry().erase(name); }
    SampleCommand(const SampleCommand&) = delete;
    SampleCommand& operator=(const SampleCommand&) = delete;

    static const std::map<std::string, const SampleCommand*>& All() { return Registry(); }

    const std::string name;
    const Group group;
    const std::string help;
    const std::function<void()> start;

private:
    static std::map<std::string, const SampleCommand*>& Registry()
    {
        // Never destroyed: at exit, samples in other libraries may leave it after this module's statics are gone.
        static auto* const commands = new std::map<std::string, const SampleCommand*>;
        return *commands;
    }
};
