/*
 * Lists what a fresh census shows beyond _Start, then the log lines, which are taken and so
 * reported once.
 */
#include "workbench/user/CleanCheck.h"

std::vector<std::string> CleanCheck::Faults()
{
    ZOLResetCore();
    std::vector<std::string> faults;
    if (const std::string left = ZOLCensus::Take().ChangesSince(_Start); !left.empty())
        faults.push_back("left behind: " + left);
    for (const std::string& line : TakeLog())
        faults.push_back("in the abend log: " + line);
    return faults;
}
