// What a click in the viewer of the window designates.

#include "tests/workbench/window/PersonAtTheWindow.h"

namespace {

TEST_F(PersonAtTheWindow, PicksAPlaneInsideItsSquare)
{
    Start("Offset");
    // The middle of the square that stands for the plane, away from its outline.
    Click(Viewer(), PlaceOf({30, 20, 50}));
    EXPECT_EQ(user.Text("Element"), "Plane.1");
}

} // namespace
