// The point panel with its command behind it.

#include "PanelTest.h"

#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "tests/support/Near.h"

namespace {

using PointCommand = PanelTest;

TEST_F(PointCommand, TheTypeFollowsThePickUnlessItIsLocked)
{
    // Cancel removes the new point, so each round creates it again under the name Point.5. The
    // pick alone has to switch the type, and the point must be up to date at once.
    for (const auto& [picked, button] : {std::pair("Arc.1", "OnCurveType"),
                                         {"Plane.1", "OnPlaneType"},
                                         {"Cylinder.1", "OnSurfaceType"},
                                         {"Point.3", "CoordinatesType"}}) {
        user.Start("Point");
        user.Pick(picked);
        EXPECT_TRUE(user.IsChecked(button)) << picked;
        EXPECT_TRUE(Feature("Point.5")->IsUpToDate()) << picked;
        user.Cancel();
    }
    // With the lock on, a pick that led to the on-curve type above leaves the coordinates type in
    // place.
    user.Start("Point");
    user.Click("AutochangeLock");
    user.Pick("Arc.1");
    EXPECT_TRUE(user.IsChecked("CoordinatesType"));
}

TEST_F(PointCommand, AnEditionMovesWhatIsBuiltOnThePointOrLeavesNoTrace)
{
    // A printout of the whole model, compared after Cancel and after Undo, reveals anything an
    // edition leaves behind.
    const std::string before = workbench.Print();
    user.Edit("Point.2");
    EXPECT_EQ(user.Text("XParmCtrl"), "60mm");
    user.Click("OnCurveType");
    // Line.1 depends on Point.2, so putting the point on that line would make each depend on the
    // other. The pick may be made, but OK stays off.
    user.Pick("Line.1");
    EXPECT_FALSE(user.IsEnabled("OK")) << "the line is built on the point";
    user.Cancel();
    EXPECT_EQ(workbench.Print(), before);

    user.Edit("Point.2");
    user.Type("XParmCtrl", "80mm");
    user.Ok();
    // Only the point was edited; the line follows because it is built on it, and its length goes
    // with the new X.
    EXPECT_NEAR(LengthOf(Feature("Line.1")), 80, 1e-9);
    user.Undo();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(PointCommand, AMissingPointOfALineIsCreatedFromTheFieldsMenu)
{
    user.Start("Line");
    user.Pick("Point.1");
    user.ChooseFromMenu("Point2Selector", "ItemPtCreate");
    user.Type("XParmCtrl", "40mm");
    // The first Ok ends the point command started from the menu and returns to the line, the
    // second ends the line command. The new point is marked as contextual since it was created for
    // that line.
    user.Ok();
    user.Ok();
    EXPECT_NEAR(LengthOf(Feature("Line.4")), 40.0, 1e-9);
    EXPECT_TRUE(ZOLIMmiContextualManager_var(Feature("Point.5"))->IsContextual());
}

TEST_F(PointCommand, APointOnCurveIsRepeatedAlongIt)
{
    user.Start("Point");
    user.Pick("Line.1");
    user.Type("LenParmCtrl", "10mm");
    user.Click("RepeatCheckBox");
    user.Ok();
    user.Ok();
    // The first Ok makes Point.5 at 10mm and leads to the repetition, whose own Ok makes the
    // others. Point.6 lies one more step of 10mm along the line, hence X = 20.
    EXPECT_TRUE(Near(PositionOf(Feature("Point.6")), {20, 0, 0}));
    EXPECT_EQ(user.CommandCount(), 0);
}

TEST_F(PointCommand, AEuclideanDistanceIsAChordAndIsKeptForTheEdition)
{
    user.Start("Point");
    user.Pick("Arc.1");
    user.Type("LenParmCtrl", "30mm");
    user.Click("EuclideanRadio");
    user.Ok();

    user.Edit("Point.5");
    EXPECT_TRUE(user.IsChecked("EuclideanRadio"));
    // The straight distance from the start of the arc must be 30mm. Had the length been measured
    // along the arc, the straight distance would be shorter.
    EXPECT_NEAR(PositionOf(Feature("Point.5")).DistanceTo(EndsOf(Feature("Arc.1")).first), 30.0, 1e-6);
}

TEST_F(PointCommand, ADatumIsShownReadOnlyAndCanBeGivenCoordinates)
{
    ZOLListValZOLISpecObject_var datums;
    ZOLIHUXDatum_var(Feature("Point.4"))->ConvertToDatum(datums);
    user.Edit(workbench.Add(datums[1]));
    EXPECT_TRUE(user.IsChecked("ExplicitType") && user.IsShown("ExplicitEditor"));
    user.Click("CoordinatesType");
    user.Type("XParmCtrl", "5mm");
    user.Ok();
    // Point.4 was at (0, 40, 30) and only X was typed, so the other two coordinates must survive
    // the change from datum to coordinates.
    EXPECT_TRUE(Near(PositionOf(datums[1]), {5, 40, 30}));
}

TEST_F(PointCommand, ADatumThatHasLostItsPositionCannotBeMadeExplicitAgain)
{
    // A datum created from a body alone has no position to fall back on. After a change to the
    // centre type the explicit type is therefore refused, and the centre button stays checked.
    user.Edit(workbench.Add(factory->CreateDatum(*Feature("Point.4")->GetBody())));
    user.Click("CenterType");
    user.Click("ExplicitType");
    EXPECT_TRUE(user.IsChecked("CenterType"));

    // Once the arc's centre gives the point a position, the same click is accepted and the datum
    // keeps that position.
    user.Pick("Arc.1");
    user.Click("ExplicitType");
    user.Ok();
    EXPECT_TRUE(Near(PositionOf(Feature("Point.5")), {30, -30, 0}));
}

TEST_F(PointCommand, TheCompassAndTheDefaultOriginAreThoseOfTheCurrentAxisSystem)
{
    AddAxisSystem({20, 5, 0}, true);
    user.Start("Point");
    user.Click("RobotLocation");
    EXPECT_TRUE(Near(PositionOf(Feature("Point.5")), {20, 5, 0}));
    const ZOLIHUXPoint_var point = Feature("Point.5");
    // The second coordinate now follows the first, so the compass could no longer set it freely
    // and its button goes off.
    point->GetParameter(2)->SetFormula(point->GetParameter(1));
    EXPECT_FALSE(user.IsEnabled("RobotLocation"));

    user.Pick("Line.1");
    user.Click("DistDirRadio");
    user.Pick("yz plane");
    user.Type("OffsetOnCrvParmCtrl", "10mm");
    // The default origin is that of the current axis system, X = 20, and 10mm are added along X.
    // Its Y of 5 has no effect, as the point lies on the line.
    EXPECT_TRUE(Near(PositionOf(Feature("Point.5")), {30, 0, 0}));
    user.Ok();

    // The point keeps its origin until the user chooses the default anew.
    AddAxisSystem({40, 0, 0}, true);
    user.Edit("Point.5");
    EXPECT_TRUE(Near(PositionOf(Feature("Point.5")), {30, 0, 0}));
    // The origin is not offered while it is already the default, so the extremity is chosen first.
    // Choosing the origin again then takes it from the new current axis system: 40 + 10 = 50.
    user.ChooseFromMenu("PointRefSelector_onCurve", "DefaultExtremity");
    user.ChooseFromMenu("PointRefSelector_onCurve", "DefaultOrigin");
    EXPECT_TRUE(Near(PositionOf(Feature("Point.5")), {50, 0, 0}));
    EXPECT_EQ(user.Text("PointRefSelector_onCurve"), "Default (Center)");
}

class PointFormula : public WorkbenchTest
{
protected:
    // Returns a result instead of using expectations, because it runs in a child process that
    // reports through its exit code alone. The line is tried first, as a named object that is not
    // a point must keep OK off.
    bool FollowsANamedPoint()
    {
        SetEnvironment("TARVOLEN", "");
        user.Start("Point");
        user.Click("FormulaType");
        user.Type("PointFSelector", "Line.1");
        const bool refused = !user.IsEnabled("OK");
        user.Type("PointFSelector", "Point.4");
        user.Ok();
        return refused && Near(PositionOf(Feature("Point.5")), {0, 40, 30});
    }
};

TEST_F(PointFormula, IsOfferedWhenTheEnvironmentSaysSo)
{
    // In a process of its own, since the variable is read only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test program anew for the child, so the variable has not been
    // read yet there. _Exit turns the result into the code, 0 for success, and skips the
    // destructors at exit.
    EXPECT_EXIT(std::_Exit(FollowsANamedPoint() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace

TEST_F(PointCommand, ReportOfAnotherFeatureThatAnEditionBrokeAdvisesNoEndedCommand)
{
    user.Edit("Point.2");
    // Moves Point.2 onto the other end of Line.1, which then cannot be built. The edition itself
    // still ends, so the message must name the line and advise on the tree instead of on a command
    // that is over.
    user.Type("XParmCtrl", "0mm");
    user.Ok();
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_TRUE(Contains(user.Message(), "Line.1: The two points are at the same place."));
    EXPECT_FALSE(Contains(user.Message(), "cancel the command"));
    EXPECT_TRUE(Contains(user.Message(), "Double-click a failing feature in the tree"));
}
