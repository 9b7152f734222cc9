#include "platform/editor/ZOLFrmEditor.h"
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

} // namespace
