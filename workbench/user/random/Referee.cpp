/*
 * Judges a random run from outside by comparing the part's print and undo depth with a baseline
 * taken when no command was running. After each step it reads the abend log and looks for newly
 * started commands, whose end callbacks then count results and note whether changes may have been
 * kept. Once the last command has ended, it looks for leftovers, checks the part by equality or by
 * undoing and redoing, and takes a new baseline. While a command still runs, the old baseline and
 * the flags stay, so nested commands are judged together.
 */
#include "workbench/user/random/Referee.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/command/host/ZOLUndoRedo.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLTransactions.h"

#include <sstream>

namespace {

// Needs a current container, already when the Referee is constructed, since that takes the first
// baseline.
int UndoDepth()
{
    return ZOLIContainer::GetCurrent()->GetTransactions().GetUndoDepth();
}

// Reports only the first line that differs, as a whole print would bury it.
void RequireSame(const std::string& expected, const std::string& found, const std::string& promise)
{
    std::istringstream expectedLines(expected), foundLines(found);
    // The lines are emptied each round because getline leaves its string untouched once the stream
    // has ended, and the last line would be compared again.
    for (std::string was, is; expected != found; was = is = "") {
        std::getline(expectedLines, was);
        std::getline(foundLines, is);
        // Texts can differ though their lines agree: "a\n" against "a" gives equal lines until
        // both streams fail in the second round, which must throw too or the loop would not end.
        if (was != is || (!expectedLines && !foundLines))
            throw std::runtime_error(promise + "\n  was: " + was + "\n  is:  " + is);
    }
}

} // namespace

Referee::Referee(User& user, Tallies& tallies) : _User(user), _Tallies(tallies)
{
    Remember();
}

bool Referee::AfterStep(const std::string& step)
{
    if (const std::vector<std::string> lines = _Log.Take(); !lines.empty())
        throw std::runtime_error("the abend log says: " + lines.front());
    WatchNewCommands(step);
    // A running command may have changed the part for the time being, so there is nothing to
    // compare yet.
    if (_User.CommandCount() > 0)
        return false;

    bool undone = false;
    if (_CommandsRan) {
        CheckNothingIsLeft();
        if (_User.GetWorkbench().Part() == _Part.Get())
            undone = CheckPart();
    }
    // Done even when no command ran, so that whatever the step changed goes into the next
    // baseline.
    Remember();
    return undone;
}

void Referee::WatchNewCommands(const std::string& step)
{
    // The references are weak, so that watching keeps no command alive.
    std::erase_if(_Watched, [](const auto& command) { return !command; });
    for (ZOLCommand* command : ZOLEventLoop::GetRunningCommands()) {
        if (std::ranges::count(_Watched, command, &ZOLSysWeakRef<ZOLCommand>::Get) > 0)
            continue;
        _Watched.push_back(command);
        _CommandsRan = true;

        const bool stacked = command->GetCallingCommand() != nullptr;
        // A command that OK starts over another, such as a question, finds the changes already kept.
        _MayHaveKept |= stacked && !step.starts_with("Choose");
        // The key tells how the command came about: "Start Pad" counts under "Pad", a command over
        // another gets " (stacked)", and one begun by neither "Start" nor "Press" gets "
        // (edition)".
        Tally& tally = _Tallies[step.starts_with("Start ") && !stacked
                                    ? step.substr(step.find(' ') + 1)
                                    : command->GetName().Std() + (stacked                     ? " (stacked)"
                                                                  : step.starts_with("Press") ? ""
                                                                                              : " (edition)")];
        ++tally.started;
        // The callback may come many steps later. It can hold on to its tally because a map's
        // entries stay in place as others are added.
        _Listener.AddCallback(command, ZOLCommand::EndEvent(), [this, &tally, stacked](ZOLNotification* why) {
            const bool validated =
                ZOLSysDynamicCast<ZOLStateCancelNotification>(why)->GetType() == ZOLStateCancelNotification::Type::End;
            ++(validated ? tally.validated : tally.cancelled);
            _MayHaveKept |= validated && !stacked;
        });
    }
}

void Referee::CheckNothingIsLeft() const
{
    for (const ZOLDlgWindow* window : ZOLDialogHost::GetWindows())
        if (!ZOLSysDynamicCast<ZOLDlgNotify>(window))
            throw std::runtime_error("the window " + window->GetName().Std() + " has outlived its command");
    const ZOLCensus census = ZOLCensus::Take();
    for (const char* gauge : {"temporary representations", "temporary bodies"})
        if (const long count = census.Count(gauge))
            throw std::runtime_error(std::to_string(count) + " " + gauge + " have outlived their command");
    if (const std::vector<std::string> texts = _User.ViewerTexts(); !texts.empty())
        throw std::runtime_error("the viewer still shows " + texts.front());
}

bool Referee::CheckPart()
{
    const Workbench& workbench = _User.GetWorkbench();
    const std::string after = workbench.Print();
    // With a depth of 3 at the baseline and 5 now, kept is 2: two undos must give the old print,
    // and two redos the new one.
    const int kept = UndoDepth() - _UndoDepth;
    if (!_MayHaveKept || kept == 0) {
        RequireSame(_Print, after, "a command that kept nothing has changed the part");
        return false;
    }

    for (int step = 0; step < kept; ++step)
        ZOLEventLoop::Dispatch(ZOLUndoRedo::Undo);
    RequireSame(_Print, workbench.Print(), "undo after OK has not restored the part");
    for (int step = 0; step < kept; ++step)
        ZOLEventLoop::Dispatch(ZOLUndoRedo::Redo);
    RequireSame(after, workbench.Print(), "redo has not brought the result back");
    return true;
}

void Referee::Remember()
{
    _Part = _User.GetWorkbench().Part().GetImpl();
    _Print = _User.GetWorkbench().Print();
    _UndoDepth = UndoDepth();
    _CommandsRan = _MayHaveKept = false;
}
