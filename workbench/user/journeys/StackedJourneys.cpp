// Creating a missing input from its field's menu, without leaving the command that needs it.

#include "workbench/user/Journey.h"

#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

namespace {

bool IsContextual(const ZOLISpecObject_var& feature)
{
    return ZOLIMmiContextualManager_var(feature)->IsContextual();
}

/// Whether the field is the one that the next element goes to.
bool IsMarked(User& user, std::string_view field)
{
    const auto* selector = ZOLSysDynamicCast<ZOLHUXUISelector>(&user.Control(field));
    return selector && selector->IsSelected();
}

void StackedCreation(User& user)
{
    const std::string before = user.GetWorkbench().Print();
    user.Start("Offset");
    user.OpenMenu("Element");
    // A line cannot be offset, so the field does not offer to make one.
    CheckEqual(user.MenuTexts(), {"Create Point", "Create Extrusion"});
    user.ChooseItem("Create Point");
    CheckEqual(user.CommandCount(), 2);
    // The offset's panel waits in sight, greyed, with the field that the point is for still marked.
    CHECK(user.IsShown("Element") && !user.IsEnabled("Element") && IsMarked(user, "Element"));
    user.Type("XParmCtrl", "30mm");

    // The point's own reference point is missing too.
    user.ChooseFromMenu("PointRefSelector", "ItemPtCreate");
    CheckEqual(user.CommandCount(), 3);
    user.Type("YParmCtrl", "20mm");
    user.Ok();
    CheckEqual(user.Text("PointRefSelector"), "Point.6");

    user.Ok();
    CheckEqual(user.CommandCount(), 1);
    CheckEqual(user.Text("Element"), "Point.5");
    CHECK(user.IsEnabled("Element") && user.IsEnabled("Length"));
    user.Ok();

    CheckEqual(user.CommandCount(), 0);
    CHECK(IsNear(PositionOf(user.Feature("Offset.1")), {30, 20, 10}));
    CHECK(IsContextual(user.Feature("Point.5")) && IsContextual(user.Feature("Point.6")));
    CHECK(!IsContextual(user.Feature("Offset.1")));

    user.Undo();
    CheckEqual(user.GetWorkbench().Print(), before);
}
const Journey stackedCreation{"stacked-creation", StackedCreation};

void StackedCancel(User& user)
{
    const std::string before = user.GetWorkbench().Print();
    user.Start("Offset");
    user.Pick("Plane.1");
    user.Type("Length", "25mm");
    const std::string waiting = user.GetWorkbench().Print();

    user.ChooseFromMenu("Element", "ItemPtCreate");
    user.Type("XParmCtrl", "30mm");
    user.Cancel();
    CheckEqual(user.CommandCount(), 1);
    CheckEqual(user.Text("Element"), "Plane.1");
    CheckEqual(user.GetWorkbench().Print(), waiting);

    // What an inner command has finished goes with the outer one.
    user.ChooseFromMenu("Element", "ItemPtCreate");
    user.Ok();
    CheckEqual(user.Text("Element"), "Point.5");
    user.Cancel();
    CheckEqual(user.GetWorkbench().Print(), before);
}
const Journey stackedCancel{"stacked-cancel", StackedCancel};

/// The new point is of a kind that the field takes, but it lies on a line drawn from the offset itself: the offset
/// would depend on itself.
void StackedRefused(User& user)
{
    user.Start("Offset");
    user.Pick("Point.1");
    user.Ok();
    user.Start("Line");
    user.Pick("Offset.1");
    user.Pick("Point.4");
    user.Ok();
    const std::string before = user.GetWorkbench().Print();

    user.Edit("Offset.1");
    user.ChooseFromMenu("Element", "ItemPtCreate");
    user.Click("OnCurveType");
    user.Pick("Line.4");
    user.Ok();
    // The refusal says why.
    CHECK(AnyContains({user.Message()}, "The waiting command does not take Point.5 in this field: Point.5 is built on "
                                        "Offset.1, which would then depend on itself."));
    user.Answer("OK");

    CheckEqual(user.CommandCount(), 1);
    CheckEqual(user.Text("Element"), "Point.1");
    CHECK(!user.HasFeature("Point.5"));
    user.Cancel();
    CheckEqual(user.GetWorkbench().Print(), before);
}
const Journey stackedRefused{"stacked-refused", StackedRefused};

} // namespace
