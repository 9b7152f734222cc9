#pragma once

#include "workbench/user/User.h"

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/host/ZOLCensus.h"
#include "platform/core/host/ZOLInspection.h"

class ZOLCommand;

/// Watches a workbench from outside, and throws a `std::runtime_error` that says which promise was broken:
///  - nothing is written to the abend log;
///  - a cancelled command leaves the part's print as it was, and undoing a validated one does the same;
///  - once all commands have ended, no panel, temporary representation or temporary body is left.
class Referee
{
public:
    struct Tally
    {
        long started = 0;
        long validated = 0;
        long cancelled = 0;
    };
    using Tallies = std::map<std::string, Tally>;

    Referee(User& user, Tallies& tallies);

    /// `step` is what the user did, in words. True when it has undone and redone what the commands kept, behind the
    /// back of whoever shows the workbench.
    bool AfterStep(const std::string& step);

private:
    void WatchNewCommands(const std::string& step);
    void CheckNothingIsLeft() const;
    /// True when it has undone and redone.
    bool CheckPart();
    void Remember();

    User& _User;
    Tallies& _Tallies;
    ZOLLogCapture _Log;
    ZOLEventSubscriber _Listener;
    std::vector<ZOLSysWeakRef<ZOLCommand>> _Watched;

    // As it was when no command last ran.
    ZOLSysWeakRef<ZOLBaseUnknown> _Part;
    std::string _Print;
    int _UndoDepth = 0;

    bool _CommandsRan = false;
    bool _MayHaveKept = false;
};
