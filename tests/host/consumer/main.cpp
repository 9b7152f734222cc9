#include "workbench/user/CleanCheck.h"
#include "workbench/user/Journey.h"

#include "agents/ZOLGuiWorkingSupportServices.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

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

/// Works on the plane, with a grid of 10mm, as Work on Support does at OK.
static void WorkOn(User& user, std::string_view plane)
{
    user.Do("Work on " + std::string(plane), [&] {
        const ZOLIHUXWorkingSupportFactory_var factory = ZOLIContainer::GetCurrent();
        const ZOLIHUXWorkingSupport_var support =
            factory->GetWorkingSupportSet(/*create=*/true)->CreateWorkingSupport(user.Feature(plane), nullptr);
        const ZOLIHUXCartesianGrid_var grid = support->CreateCartesianGrid();
        grid->SetSpacing(ZOLIHUXCartesianGrid::Axis::H, 10.0, 2);
        grid->SetSpacing(ZOLIHUXCartesianGrid::Axis::V, 10.0, 2);
        ZOLISpecObject_var(support)->Update();
        factory->GetWorkingSupportSet(/*create=*/false)->SetCurrent(support);
        ZOLHUXGridVisuModify(support, support);
    });
}

static void OffsetOnASupport(User& user)
{
    WorkOn(user, "Plane.1");
    CHECK(IsAnActiveWorkingSupport());
    CreateOffset(user);
    user.Do("Work on no support", [] {
        const ZOLIHUXWorkingSupportFactory_var factory = ZOLIContainer::GetCurrent();
        factory->GetWorkingSupportSet(/*create=*/false)->SetCurrent(nullptr);
    });
    CHECK(!IsAnActiveWorkingSupport());
}
static const Journey offsetOnASupport{"offset-on-a-support", OffsetOnASupport};

/// The point command of this project's own library makes the point that the field waits for.
static void OffsetOfANewPoint(User& user)
{
    user.Start("Offset");
    user.ChooseFromMenu("Element", "ItemPtCreate");
    user.Click("Y");
    user.Type("CoordinateParmCtrl", "40mm");
    user.Ok(); // the point; the offset resumes, and takes it
    CheckEqual(user.Text("Element"), "Point.5");
    CHECK(IsNear(PositionOf(user.Feature("Point.5")), {0, 40, 0}));
    user.Ok();
    CHECK(user.Feature("Offset.1")->GetBody());
}
static const Journey offsetOfANewPoint{"offset-of-a-new-point", OffsetOfANewPoint};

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
    ZOLResources::AddFolder(MY_COMMANDS_RESOURCES);
    int failures = 0;
    for (const auto& [name, journey] : Journey::All()) {
        const std::string failure = PlayAlone(*journey);
        std::printf("%s: %s\n", name.c_str(),
                    failure.empty() ? "passed, and nothing was left behind" : failure.c_str());
        failures += failure.empty() ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
