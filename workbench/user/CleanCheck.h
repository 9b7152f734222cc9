#pragma once

#include "platform/core/host/ZOLCensus.h"
#include "platform/core/host/ZOLInspection.h"

#include <string>
#include <vector>

/// Tells what a use of the workbench left behind: what the census counts more than when the check was made, and the
/// lines written to the abend log since, which it keeps from standard error. Make it before the workbench, and ask for
/// the faults once the workbench is gone; the tests' fixture does the same around every test.
///
///     CleanCheck clean;
///     {
///         Workbench workbench;
///         User user(workbench);
///         ...
///     }
///     for (const std::string& fault : clean.Faults())
///         ...
class CleanCheck
{
public:
    /// The lines of the abend log since the last call, which the caller thereby expects.
    std::vector<std::string> TakeLog() { return _Log.Take(); }

    /// What is still alive, as "left behind: ZOLBody +2", then each line of the abend log that nobody took; empty when
    /// there is neither. Forgets first what a run of a host leaves in the core on purpose: changed settings and the
    /// last error.
    std::vector<std::string> Faults();

private:
    ZOLLogCapture _Log;
    ZOLCensus _Start = ZOLCensus::Take();
};
