/*
 * Carries out, one at a time, the ends, starts and activations that commands have asked for.
 * Requests only mark a stack entry or wait in a queue. Step puts ends before starts and starts
 * before activations, so a new command is pushed in one step and activated in a later one, and a
 * waiting command resumes only when nothing is left to end or start.
 */
#include "platform/command/src/RunningCommands.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/core/ZOLMsgCatalog.h"

#include <algorithm>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLStateActivateNotification, ZOLNotification);
ZOL_IMPLEMENT_CLASS(ZOLStateCancelNotification, ZOLNotification);

namespace {

// A command may well end without asking for one of its texts, so a missing or malformed catalogue of its own is read,
// and reported, when it first starts.
void ReadOwnCatalogue(const ZOLCommand& command)
{
    if (const char* own = command.GetResourceFilename(0))
        ZOLMsgCatalog().LoadMsgCatalog(own);
}

} // namespace

RunningCommands& RunningCommands::Get()
{
    // Never destroyed: at exit the libraries of the commands that it still holds may be gone.
    static auto* const commands = new RunningCommands;
    return *commands;
}

void RunningCommands::RequestEnd(const ZOLCommand& command, bool abort)
{
    const auto index = IndexOf(command);
    if (index && _Stack[*index].ending == Ending::None)
        _Stack[*index].ending = abort ? Ending::Abort : Ending::Keep;
}

// Entries already marked Keep stay so. Queued commands are not touched, so the one that StartNext
// holds back can still start.
void RunningCommands::RequestAbortOfAll()
{
    for (const Entry& entry : _Stack)
        RequestEnd(*entry.command, true);
}

bool RunningCommands::Step()
{
    // A mark anywhere in the stack takes off the top first. With A marked Keep under an unmarked
    // B, one step aborts B and the next ends A with Type::End.
    if (std::any_of(_Stack.begin(), _Stack.end(), [](const Entry& entry) { return entry.ending != Ending::None; }))
        EndTop();
    else if (!_Starting.empty())
        StartNext();
    else if (!_Stack.empty() && _Stack.back().phase != Phase::Active)
        ActivateTop();
    else
        return false;
    return true;
}

void RunningCommands::EndTop()
{
    const ZOLCommand_var command = _Stack.back().command;
    RequestEnd(*command, true);
    const bool aborted = _Stack.back().ending == Ending::Abort;
    using Type = ZOLStateCancelNotification::Type;
    const auto why = MakeComponent<ZOLStateCancelNotification>(aborted ? Type::Abort : Type::End);

    // The command leaves the stack even when its Cancel raises an error, or it would be cancelled for ever.
    struct Removal
    {
        ~Removal()
        {
            // The entry goes before destruction is requested, so the RequestEnd made there finds
            // nothing to mark. EndTop's own reference outlives this one.
            const ZOLCommand_var ended = std::move(stack.back().command);
            stack.pop_back();
            if (!ended->IsDestructionRequested())
                ended->RequestDelayedDestruction();
        }
        std::vector<Entry>& stack;
    } removal{_Stack};

    // A command that was never activated gets no Cancel, but its end is still published.
    if (_Stack.back().phase != Phase::NotBegun) {
        command->BeforeCancel(aborted);
        command->Cancel(nullptr, why.Get());
        command->AfterCancel(aborted);
    }
    ZOLPublish(command.Get(), ZOLCommand::EndEvent(), why.Get());
}

void RunningCommands::StartNext()
{
    const ZOLCommand_var command = _Starting.front().Get();
    const bool wanted = command && !command->IsDestructionRequested();
    // The command stays at the front of the queue while the following steps empty the stack, then
    // it is pushed.
    if (wanted && command->GetStartMode() == ZOLCommandMode::Normal && !_Stack.empty())
        return RequestAbortOfAll();

    _Starting.pop_front();
    if (!wanted)
        return;

    // If B and C are queued over an active A, A gets Desactivate when B is pushed. B has not
    // begun, so it gets none when C is pushed, and it begins after C has ended.
    const bool interrupts = !_Stack.empty() && _Stack.back().phase == Phase::Active;
    _Stack.push_back({command});
    if (interrupts) {
        // Taken after the push, which may move the entries.
        Entry& waiting = _Stack[_Stack.size() - 2];
        waiting.phase = Phase::Waiting;
        waiting.command->BeforeDeactivation();
        waiting.command->Desactivate(command.Get(), nullptr);
    }
}

void RunningCommands::ActivateTop()
{
    const ZOLCommand_var command = _Stack.back().command;
    // The phase changes before the callbacks, so agents created in them find this command through
    // GetActiveCommand and take it as their father.
    const bool begins = std::exchange(_Stack.back().phase, Phase::Active) == Phase::NotBegun;
    using Type = ZOLStateActivateNotification::Type;
    const auto why = MakeComponent<ZOLStateActivateNotification>(begins ? Type::Begin : Type::Resume);

    if (begins) {
        ReadOwnCatalogue(*command);
        command->BeforeFirstActivation();
    }
    command->Activate(Under(*command), why.Get());
    command->AfterActivation();
    if (!begins)
        ZOLPublish(command.Get(), ZOLCommand::ResumeEvent());
}

std::optional<std::size_t> RunningCommands::IndexOf(const ZOLCommand& command) const
{
    for (std::size_t index = 0; index < _Stack.size(); ++index)
        if (_Stack[index].command == &command)
            return index;
    return {};
}

// False as soon as an end is requested, while Holds stays true until EndTop removes the entry.
bool RunningCommands::IsRunning(const ZOLCommand& command) const
{
    const auto index = IndexOf(command);
    return index && _Stack[*index].ending == Ending::None;
}

// Null while the top has yet to begin or resume, even if other commands wait under it.
ZOLCommand* RunningCommands::Active() const
{
    return !_Stack.empty() && _Stack.back().phase == Phase::Active ? _Stack.back().command.Get() : nullptr;
}

ZOLCommand* RunningCommands::Under(const ZOLCommand& command) const
{
    const auto index = IndexOf(command);
    return index && *index > 0 ? _Stack[*index - 1].command.Get() : nullptr;
}

std::vector<ZOLCommand*> RunningCommands::All() const
{
    std::vector<ZOLCommand*> commands;
    for (const Entry& entry : _Stack)
        commands.push_back(entry.command.Get());
    return commands;
}
