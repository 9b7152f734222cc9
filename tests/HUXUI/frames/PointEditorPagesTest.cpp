#include "frames/ZOLHUXUIEditor3DPoint.h"

#include "tests/HUXUI/frames/FrameInPanel.h"
#include "tests/support/Near.h"

namespace {

// The page that the user leaves is the one that counts: what was typed there is what the next page shows.
TEST_F(FrameInPanel, AValueTypedOnOnePageIsWhatTheNextPageShows)
{
    auto* editor = new ZOLHUXUIEditor3DPoint(panel, "Editor", 0, {0, 0, 0}, nullptr);
    editor->Build(false);

    user.Type("X", "3mm");
    user.Type("Y", "4mm");
    user.Type("Z", "2mm");
    user.Choose("3DPointTab", "Cylindrical");
    EXPECT_EQ(user.Text("CylindricalPage/Radius"), "5mm");
    EXPECT_EQ(user.Text("CylindricalPage/Height"), "2mm");

    user.Type("CylindricalPage/Radius", "10mm");
    user.Type("CylindricalPage/Height", "0mm");
    user.Choose("3DPointTab", "Spherical");
    EXPECT_EQ(user.Text("SphericalPage/Radius"), "10mm");
    EXPECT_EQ(user.Text("Phi"), "0deg");

    user.Type("SphericalPage/Radius", "5mm");
    user.Choose("3DPointTab", "Cartesian");
    EXPECT_EQ(user.Text("X"), "3mm");
    EXPECT_EQ(user.Text("Y"), "4mm");
    EXPECT_EQ(user.Text("Z"), "0mm");

    // The page in front counts at `GetMath` too, without a change of page.
    user.Type("Z", "7mm");
    EXPECT_TRUE(Near(editor->GetMath(), {3, 4, 7}));
}

} // namespace
