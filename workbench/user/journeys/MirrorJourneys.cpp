#include "workbench/user/Journey.h"

#include "platform/math/ZOLMathPlane.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Names = std::vector<std::string>;

/// Mirrors a line and a point in Plane.1, at a height of 50mm.
void MirrorTwo(User& user)
{
    user.Start("Mirror");
    user.Click("PlaneSelector");
    user.Pick("Plane.1");
    user.Click("Bag");
    user.Pick("Line.1");
    user.Pick("Point.4");
    user.Click("MirrorPanel/OK");
}

void MirrorMany(User& user)
{
    MirrorTwo(user);
    CheckEqual(ResultsOf(user, "Multi Output.1"), Names{"Mirror.1", "Mirror.2"});
    CHECK(IsNear(EndsOf(user.Feature("Mirror.1")).second, {60, 0, 100}));
    CHECK(IsNear(PositionOf(user.Feature("Mirror.2")), {0, 40, 70}));

    // Without the list, the element comes first and the plane is asked for next; then only OK is left.
    user.Start("Mirror");
    user.Pick("Point.3");
    CheckEqual(user.Prompt(), "Pick the plane of the mirror");
    user.Pick("Plane.1");
    CheckEqual(user.Prompt(), "Press OK, or pick another element to mirror");
    user.Ok();
    CHECK(IsNear(PositionOf(user.Feature("Mirror.3")), {60, 40, 100}));
    CHECK(!user.HasFeature("Multi Output.2"));
}
const Journey mirrorMany{"mirror-many", MirrorMany};

/// The results are copies of the matrix, so a new plane must reach each of them.
void MirrorEdit(User& user)
{
    MirrorTwo(user);
    user.GetWorkbench().Add(QuillonServices::GetCurrentHUXFactory()->CreatePlane(ZOLMathPlane({0, 0, 10}, ZOLMathK)));
    const std::string before = user.GetWorkbench().Print();

    for (const char* button : {"MirrorPanel/Cancel", "MirrorPanel/OK"}) {
        CheckEqual(user.GetWorkbench().Print(), before);
        user.Edit("Multi Output.1");
        CheckEqual(user.Text("PlaneSelector"), "Plane.1");
        CheckEqual(user.Prompt(), "Press OK, or pick another element to mirror");
        user.Click("PlaneSelector");
        user.Pick("Plane.2");
        CheckEqual(user.Prompt(), "Press OK, or pick another element to mirror");
        user.Click(button);
    }
    CheckEqual(ResultsOf(user, "Multi Output.1"), Names{"Mirror.1", "Mirror.2"});
    CHECK(IsNear(EndsOf(user.Feature("Mirror.1")).second, {60, 0, 20}));
    CHECK(IsNear(PositionOf(user.Feature("Mirror.2")), {0, 40, -10}));
}
const Journey mirrorEdit{"mirror-edit", MirrorEdit};

} // namespace
