#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "workbench/user/Journey.h"

namespace {

bool IsSelected(const User& user, std::string_view feature)
{
    return user.GetWorkbench().Editor().GetCSO()->Contains(user.Feature(feature).Get());
}

void LookAround(User& user)
{
    user.ClickAt(ZOLMathPoint{0, 40, 30});
    CHECK(IsSelected(user, "Point.4"));

    user.Pick("Cylinder.1");
    CHECK(IsSelected(user, "Cylinder.1") && !IsSelected(user, "Point.4"));

    user.LookAlong(-ZOLMathK, ZOLMathJ);
    user.FitAll();
    const Pixel origin = user.PixelOf({0, 0, 0});
    CHECK(user.PixelOf({60, 0, 0}).x > origin.x && user.PixelOf({0, 40, 0}).y < origin.y);
}
const Journey lookAround{"look-around", LookAround};

void PickWithKeys(User& user)
{
    // In the middle of a command, a double click in the tree is the pick of its first click, and ends nothing.
    user.Start("Line");
    user.Edit("Point.1");
    CheckEqual(user.CommandCount(), 1);
    CheckEqual(user.Text("Point1Selector"), "Point.1");
    CheckEqual(user.Text("Point2Selector"), "No selection");
    user.Pick("Point.2");
    user.Ok();
    CHECK(user.HasFeature("Line.4"));

    // With the control key, a click in the viewer picks one more, as in the tree.
    user.ClickAt(ZOLMathPoint{0, 40, 30});
    user.ClickAt(PositionOf(user.Feature("Point.3")), ZOLPointerKeys{.control = true});
    CHECK(IsSelected(user, "Point.4") && IsSelected(user, "Point.3"));
}
const Journey pickWithKeys{"pick-with-keys", PickWithKeys};

} // namespace
