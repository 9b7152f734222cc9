/*
 * Clicks through the three coordinate systems of the explicit editor and checks that each one
 * starts from the point typed in the one before.
 */
#include "PanelTest.h"

#include "immersive/ZOLGuiExplicitEditor.h"

#include "platform/immersive/ZOLVidFraDialog.h"

namespace {

class ExplicitEditor : public PanelTest
{
protected:
    ExplicitEditor()
    {
        auto* dialog = new ZOLVidFraDialog(nullptr, "Dialog");
        dialog->SetApplicativeWidget(editor);
        dialog->SetVisibleFlag(true);
    }

    // Initialized before the constructor body, which hands it to the dialog.
    ZOLGuiExplicitEditor* editor = new ZOLGuiExplicitEditor;
};

TEST_F(ExplicitEditor, LeavingASystemTakesThePointFromIt)
{
    user.Click("SphericalCoord"); // nothing to convert yet
    user.Click("CartesianCoord");
    editor->SetMath({1, 40, 0});
    editor->Build(false);
    // Comes after `Build` and has no effect: the radius below is 40, from the first point.
    editor->SetMath({9, 9, 9});

    user.Type("XParmCtrl", "0mm");
    user.Click("CylindricalCoord");
    EXPECT_EQ(user.Text("RadiusParmCtrl"), "40mm");
    EXPECT_EQ(user.Text("ThetaParmCtrl"), "90deg");
    EXPECT_TRUE(user.IsShown("XParmCtrl"));
    EXPECT_FALSE(CanTypeIn("XParmCtrl")) << "what is typed there would be overwritten";

    // Radius and height are both 40, hence 45deg.
    user.Type("HeightParmCtrl", "40mm");
    user.Click("SphericalCoord");
    EXPECT_EQ(user.Text("PhiParmCtrl"), "45deg");

    // With theta still 90deg, the whole radius lies along y.
    user.Type("PhiParmCtrl", "0deg");
    user.Type("SRadiusParmCtrl", "10mm");
    user.Click("CartesianCoord");
    EXPECT_EQ(user.Text("YParmCtrl"), "10mm");
    EXPECT_EQ(user.Text("ZParmCtrl"), "0mm");

    editor->Build(true);
    EXPECT_FALSE(CanTypeIn("XParmCtrl"));
}

} // namespace
