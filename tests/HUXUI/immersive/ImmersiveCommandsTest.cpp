// The panels with a command behind them.

#include "PanelTest.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLSO.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"

namespace {

// Runs whole commands from start to Ok or Cancel. `workbench.Print` gives the document as text, so
// comparing it before and after shows whether anything was left behind.
class ImmersiveCommands : public PanelTest
{
protected:
    // Makes "Line.4" from a point and the normal of a plane. The symmetric option doubles the
    // length: 12mm to each side.
    void CreateLineAlongNormal()
    {
        user.Start("Line");
        user.Pick("Point.3");
        user.Pick("Plane.1");
        user.Type("PtDirParmCtrl", "12mm");
        user.Click("PtDirSym");
        user.Ok();
    }
};

TEST_F(ImmersiveCommands, TheTypeFollowsThePickUnlessItIsLocked)
{
    user.Start("Line");
    // Locked: a cylinder does not fit the current type, so the pick is dropped and the first point
    // stays empty.
    user.Click("AutochangeLock");
    user.Pick("Cylinder.1");
    EXPECT_EQ(user.Text("Point1Selector"), "No selection");

    user.Click("AutochangeLock");
    // Unlocked, the same pick changes to the type that starts with a surface, and the focus moves
    // on to the point that is still needed.
    user.Pick("Cylinder.1");
    EXPECT_EQ(user.Text("SurfaceSelector"), "Cylinder.1");
    EXPECT_TRUE(user.IsShown("SurfaceSelector") && HasFocus("SurPointSelector"));
    user.Cancel();
}

TEST_F(ImmersiveCommands, AnEditedLineOpensAsItIsAndCancelLeavesItSo)
{
    CreateLineAlongNormal();
    const std::string before = workbench.Print();

    user.Edit("Line.4");
    EXPECT_EQ(user.Text("DirectionSelector"), "Plane.1");
    EXPECT_EQ(user.Text("PtDirParmCtrl"), "12mm");
    EXPECT_EQ(std::ranges::count(user.ViewerTexts(), "Direction"), 1) << "the flag of the field";
    EXPECT_TRUE(ZOLFrmEditor::GetCurrentEditor()->GetHSO()->Contains(Feature("Line.4").Get()));
    EXPECT_TRUE(user.IsChecked("PtDirSym"));
    EXPECT_FALSE(CanTypeIn("StartValueParmCtrl"));
    user.Type("PtDirParmCtrl", "15mm");
    // Twice 15mm, already before Ok: the edit changes the feature itself, so Cancel has to put the
    // old values back.
    EXPECT_NEAR(LengthOf(Feature("Line.4")), 30.0, 1e-9);

    // A change of type must be undone by Cancel as well.
    user.Click("TangentToCurveType");
    user.Choose("TangentToCurveCombo", "Bi-tangent");
    user.Cancel();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(ImmersiveCommands, WhatCannotBeComputedIsToldAtOkAndKeepsThePanelOpen)
{
    user.Start("Line");
    user.Click("TangentToCurveType");
    user.Choose("TangentToCurveCombo", "Bi-tangent");
    user.Pick("Arc.1");
    user.Pick("Line.2");
    // Going to another type and back must not lose the bi-tangent choice.
    user.Click("BisectingType");
    user.Click("TangentToCurveType");
    user.Click("TangentElement2Selector");
    user.Pick("Point.1");
    user.Click("TangentCurveSelector");
    user.Pick("Arc.1");
    // Inputs that cannot be computed are accepted silently; the message comes at Ok, and the panel
    // stays open so that another type can be chosen.
    EXPECT_EQ(user.Message(), "");

    user.Ok();
    EXPECT_PRED2(Contains, user.Message(), "does not compute a bi-tangent line");
    user.Answer("OK");
    user.Choose("TangentToCurveCombo", "Mono-tangent");
    user.Ok();
    EXPECT_NEAR(LengthOf(Feature("Line.4")), 20.0, 1e-9);
}

TEST_F(ImmersiveCommands, AnExplicitLineKeepsItsTypeAndShape)
{
    // A datum has only its shape and no inputs, so neither the other type nor the pick below may
    // change it.
    workbench.Add(factory->CreateDatum(*Feature("Line.2")->GetBody()));
    const std::string before = workbench.Print();

    user.Edit("Line.4");
    user.Click("BisectingType");
    user.Pick("Point.1");
    EXPECT_TRUE(user.IsChecked("ExplicitType"));
    user.Ok();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(ImmersiveCommands, AnExtrusionGetsItsDirectionFromTheMenuAndBackToTheDefault)
{
    const std::string before = workbench.Print();
    user.Start("Extrude");
    user.Pick("Line.1");
    // Starts a line command inside the extrusion. The two points and the first Ok belong to it,
    // and the new line then fills the direction field.
    user.ChooseFromMenu("DirectionSelector", "ItemLnCreate");
    user.Pick("Point.1");
    user.Pick("Point.4");
    user.Ok();
    EXPECT_EQ(user.Text("DirectionSelector"), "Line.4");

    // Drops the line as direction; the field then shows the default again when the extrusion is
    // edited.
    user.ChooseFromMenu("DirectionSelector", "DefaultSel");
    user.Choose("Limit2Combo", "Up to element");
    user.Pick("xy plane");
    user.Ok();

    user.Edit("Extrude.1");
    EXPECT_EQ(user.Text("DirectionSelector"), "Default (Normal or Z)");
    EXPECT_EQ(user.Text("Limit2EltSelector"), "xy plane");
    EXPECT_TRUE(user.IsShown("Limit2EltSelector"));
    user.Cancel();
    // One undo takes back the extrusion together with the line made for it.
    user.Undo();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(ImmersiveCommands, AnAngleLineLiesOnItsSupportOnlyWhenAskedTo)
{
    user.Start("Line");
    user.Click("LineAngleType");
    user.Pick("Line.1");
    user.Pick("Point.2");
    user.Click("LineAngleSupportSelector");
    user.Pick("Plane.1");
    // Picking a support does not move the line yet; only the option does, and its first end then
    // lies at z = 50.
    EXPECT_TRUE(IsNear(EndsOf(Feature("Line.4")).first, {60, 0, 0}));
    user.Click("LineAngleGeometryOnSupport");
    user.Ok();
    EXPECT_TRUE(IsNear(EndsOf(Feature("Line.4")).first, {60, 0, 50}));

    user.Edit("Line.4");
    EXPECT_TRUE(user.IsChecked("LineAngleGeometryOnSupport"));
}

TEST_F(ImmersiveCommands, EachCreationIsJournaledWithItsInputs)
{
    // Must exist before the first command, as it collects the lines while the creations run.
    const ZOLJournalRecorder journal;
    const auto create = [this](const char* sample, std::initializer_list<const char*> picks,
                               const char* type = nullptr) {
        user.Start(sample);
        // Without a type the command keeps the one it starts with.
        if (type)
            user.Click(type);
        for (const char* pick : picks)
            user.Pick(pick);
        user.Ok();
    };
    create("Point", {"Line.1"});
    create("Line", {"Arc.1", "Point.2"}, "LineAngleType");
    create("Extrude", {"Arc.1"});
    create("Cylinder", {"Point.3", "Plane.1"});

    // Nothing is typed, so the lengths are the defaults of the panels.
    const std::vector<std::string> expected{
        "Point.5 = AddNewPoint(Line.1, 0mm)",
        "Line.4 = AddNewLine(Arc.1, Point.2)",
        "Extrude.1 = AddNewExtrude(Arc.1, 20mm, 0mm)",
        "Cylinder.2 = AddNewCylinder(Point.3, 20mm, 20mm, 0mm)",
    };
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(ImmersiveCommands, AnAngleLineCanBeRepeatedUnlessItIsMadeForAField)
{
    user.Start("Extrude");
    user.ChooseFromMenu("ProfileSelector", "ItemLnCreate");
    user.Click("LineAngleType");
    EXPECT_FALSE(user.IsEnabled("LineAngleRepeatObjects"));
    // The first Cancel ends the inner line command, the second the extrusion.
    user.Cancel();
    user.Cancel();

    user.Start("Line");
    user.Click("LineAngleType");
    user.Pick("Arc.1");
    user.Pick("Point.2");
    user.Type("AngleNormalangleParmCtrl", "30deg");
    user.Click("LineAngleRepeatObjects");
    // The first Ok makes the line and asks for the repetition, the second confirms it. "Line.5" is
    // the repeated line, and no command is left running.
    user.Ok();
    user.Ok();
    EXPECT_TRUE(user.HasFeature("Line.5"));
    EXPECT_EQ(user.CommandCount(), 0);
}

} // namespace
