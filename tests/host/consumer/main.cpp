#include "workbench/user/CleanCheck.h"
#include "workbench/user/Journey.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/model/ZOLISpecObject.h"

#include <cstdio>

static void CreateOffset(User& user)
{
    user.Start("Offset");
    CheckEqual(user.Text("CheckRepeat"), "Repeat object after OK"); // a text of the installed library
    user.Pick("Plane.1");
    user.Ok();
    CHECK(user.Feature("Offset.1")->GetBody());
}
static const Journey createOffset{"create-offset", CreateOffset};

/// Plays the journey on a workbench of its own, and adds to its failure what the workbench left behind.
static std::string PlayAlone(const Journey& journey)
{
    CleanCheck clean;
    std::string failure;
    {
        Workbench workbench;
        User user(workbench);
        failure = journey.Play(user);
    }
    for (const std::string& fault : clean.Faults())
        failure += (failure.empty() ? "" : "; ") + fault;
    return failure;
}

/// The argument is the folder of the sample's own texts.
int main(int, char** arguments)
{
    ZOLResources::AddFolder(arguments[1]);
    const std::string failure = PlayAlone(createOffset);
    std::puts(failure.empty() ? "Offset.1 was created, and nothing was left behind." : failure.c_str());
    return failure.empty() ? 0 : 1;
}
