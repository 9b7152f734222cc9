#include "workbench/user/Journey.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/core/host/ZOLInspection.h"
#include "platform/model/ZOLISpecObject.h"

#include <cstdio>

static void CreateOffset(User& user)
{
    ZOLLogCapture log;
    user.Start("Offset");
    CheckEqual(user.Text("CheckRepeat"), "Repeat object after OK"); // a text of the installed library
    user.Pick("Plane.1");
    user.Ok();
    CHECK(user.Feature("Offset.1")->GetBody());
    CheckEqual(log.Take(), {});
}

/// The argument is the folder of the sample's own texts.
int main(int, char** arguments)
{
    ZOLResources::AddFolder(arguments[1]);
    Workbench workbench;
    User user(workbench);
    const std::string failure = Journey("offset", CreateOffset).Play(user);
    std::puts(failure.empty() ? "Offset.1 was created." : failure.c_str());
    return failure.empty() ? 0 : 1;
}
