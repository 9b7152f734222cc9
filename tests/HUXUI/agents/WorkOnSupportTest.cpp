/*
 * Drives the agents that make points and axes on a working support through simulated clicks. A
 * test first sets the context (a support, a grid, a section or the feature in work), then starts a
 * command whose agent is made for that context, and compares what was acquired with the marker
 * texts, the part and the journal. The order matters, because the factories choose the agent when
 * the command starts. Many tests also undo, or check that a refused click leaves no trace.
 */
#include "tests/HUXUI/agents/AgentHost.h"
#include "tests/support/Near.h"

#include "agents/ZOLGuiAgentFactories.h"
#include "agents/ZOLGuiWOSCartesianPointOnPlaneAgent.h"
#include "agents/ZOLGuiWOSSupportAgent.h"
#include "agents/ZOLGuiWorkingSupportServices.h"
#include "command/ZOLHUXUIConvertRep.h"
#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLPreferences.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

namespace {

using Axis = ZOLIHUXCartesianGrid::Axis;
using Texts = std::vector<std::string>;

class WorkOnSupport : public WorkbenchTest
{
protected:
    static ZOLIHUXWorkingSupportFactory_var Supports() { return ZOLIContainer::GetCurrent(); }
    static ZOLIHUXFactory_var Factory() { return ZOLIContainer::GetCurrent(); }
    static long TemporaryBodies() { return ZOLCensus::Take().Count("temporary bodies"); }

    // Each call creates a support and makes it the current one, so a second call within a test
    // switches the context. Without an element there is only an origin to work from, which the
    // factories do not count as an active support.
    static ZOLIHUXWorkingSupport_var WorkOn(const ZOLISpecObject_var& element, const ZOLISpecObject_var& origin = {})
    {
        const ZOLIHUXWorkingSupportSet_var set = Supports()->GetWorkingSupportSet(true);
        set->SetCurrent(set->CreateWorkingSupport(element, origin));
        return set->GetCurrent();
    }

    /// On Plane.1, at z = 50, with H = x and V = y in steps of 1mm.
    ZOLIHUXCartesianGrid_var WorkOnGrid()
    {
        return WorkOn(Feature("Plane.1"), Feature("Point.1"))->CreateCartesianGrid();
    }

    // Makes a feature of its own out of the first cell of the result, so the support is a face
    // that belongs to another feature.
    static ZOLISpecObject_var FaceOf(const ZOLISpecObject_var& feature)
    {
        return ZOLIFeaturize_var(ZOLCreateBRepAccess(feature, feature->GetBody()->GetFirstCell()))->Featurize();
    }

    // The factory runs inside the lambda, as the command starts, so the support has to be current
    // before this is called.
    AgentHost& StartPointInput()
    {
        return AgentHost::Start(user, [] {
            const auto agent = CreateHUXFeatureAgent("Point", nullptr, ZOLPathElementAgent::kSingleValue);
            agent->SetOrderedPointAcq();
            return agent;
        });
    }

    void SetInWork(const ZOLISpecObject_var& feature) { ZOLIPrtPart_var(workbench.Part())->SetCurrentFeature(feature); }

    static void PreferDatums()
    {
        ZOLIMmiPartInfrastructurePreferencesAtt_var(ZOLInstantiateComponent(kPartInfrastructurePreferences))
            ->SetPreference(ZOLIMmiPartInfrastructurePreferencesAtt::Preference::CreateDatums, true);
    }

    /// The texts of the marker.
    Texts Lengths() const
    {
        Texts texts = user.ViewerTexts();
        // The viewer may show other texts too; those of the marker are told apart by their unit at
        // the end.
        std::erase_if(texts, [](const std::string& text) { return !text.ends_with("mm"); });
        return texts;
    }
};

} // namespace

TEST(StepValue, RoundsToTheNearestMultipleAtAnyMagnitude)
{
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. A step of 0 leaves the value
    // alone. For 7.3 by 2.5 the quotient 2.92 rounds to 3, hence 7.5. The last two guard the
    // range: 5e12 does not fit in a 32-bit integer, and 1e308 / 1e-3 overflows a double, yet the
    // value must come back finite.
    const std::tuple<double, double, double> cases[] = {{2.5, 1, 3},         {-2.5, 1, -3},   {2.49, 1, 2},
                                                        {7.3, 0, 7.3},       {7.3, 2.5, 7.5}, {5e12 + 0.6, 1, 5e12 + 1},
                                                        {1e308, 1e-3, 1e308}};
    for (auto [value, step, expected] : cases) {
        ZOLGuiWOSPointAgent::StepValue(value, step);
        EXPECT_EQ(value, expected) << "step " << step;
    }
}

TEST_F(WorkOnSupport, FactoriesChooseTheAgentByTheWorkingContext)
{
    const auto agents = [] { return Texts{CreateHUXFeatureAgent("P")->IsA(), CreateHUXAxisFeatureAgent("L")->IsA()}; };
    const Texts plain{"ZOLHUXUIPrivateFeatureAgent", "ZOLHUXUIFeatureAgent"};
    EXPECT_EQ(agents(), plain);
    // A support that has an origin but no element does not count as active, so the plain agents
    // stay.
    WorkOn(nullptr, Feature("Point.1"));
    EXPECT_FALSE(IsAnActiveWorkingSupport());
    EXPECT_EQ(agents(), plain);

    // A curved support changes the agent for points only; axes still get the plain one.
    WorkOn(Feature("Cylinder.1"));
    EXPECT_EQ(agents(), (Texts{"ZOLGuiWOSPointOnSurfaceAgent", "ZOLHUXUIFeatureAgent"}));
    WorkOnGrid();
    EXPECT_EQ(agents(), (Texts{"ZOLGuiWOSCartesianPointOnPlaneAgent", "ZOLGuiWOSAxisAgent"}));
    // The feature in work is a set inside the view section, not the section itself, and this
    // context overrides the grid that was made current just before.
    SetInWork(ZOLCreateTool(Supports()->Create2DViewSection(Feature("Plane.1")), ZOLToolKind::GeometricalSet));
    EXPECT_EQ(agents(), (Texts{"ZOLGuiWOSPointOnSurfaceAgent", "ZOLGuiWOSAxisAgent"}));

    // With the document closed there is no container to ask, and the factories must still return
    // plain agents.
    workbench.Close();
    EXPECT_EQ(agents(), plain);
}

TEST_F(WorkOnSupport, AgentsReadTheirOwnTextsFirst)
{
    WorkOnGrid();
    const ZOLHUXUIFeatureAgent_var axis = CreateHUXAxisFeatureAgent("Axis");
    // Index 0 is the class of the agent itself and index 1 the class it builds on, so a text of
    // the more specific class is found first.
    EXPECT_EQ((Texts{axis->GetResourceFilename(0), axis->GetResourceClass(1)}),
              (Texts{"ZOLGuiWOSAxisAgent", "ZOLGuiWOSPointAgent"}));
    ZOLUnicodeString message;
    EXPECT_TRUE(CreateHUXFeatureAgent("Point")->getResourceValue("Message", message));
    EXPECT_EQ(message, "Select a point, or click on the working support.");
}

TEST_F(WorkOnSupport, ChangeOfTheGridIsAnnouncedThroughTheFeature)
{
    const ZOLIHUXWorkingSupport_var support = WorkOn(Feature("Plane.1"));
    const ZOLISpecObject_var feature = Feature("Point.1");
    const auto listener = MakeComponent<ZOLCommand>("Listener", ZOLCommandMode::Undefined);
    Texts heard;
    const auto note = [&](ZOLNotification* event) {
        // The event carries the support as its object even when it is sent from the feature. With
        // a null support it carries nothing, which the suffix makes visible.
        const bool aboutSupport = static_cast<ZOLModelEvent*>(event)->GetObject() == support;
        heard.push_back(event->IsA() + std::string(aboutSupport ? "" : " of nothing"));
    };
    listener->AddCallback(ZOLFeature::Of(feature), ZOLModify::ClassName(), note);
    listener->AddCallback(ZOLFeature::Of(support), ZOLRedraw::ClassName(), note);

    ZOLHUXGridVisuModify(support, feature);
    ZOLHUXGridVisuModify(nullptr, feature);
    ZOLHUXGridVisuModify(support, nullptr);
    // The first call gives two events, the feature's before the support's. Each of the others
    // gives one, since a null argument takes away its own sender.
    EXPECT_EQ(heard, (Texts{"ZOLModify", "ZOLRedraw", "ZOLModify of nothing", "ZOLRedraw"}));
}

TEST_F(WorkOnSupport, GridGivesItsAxesAndItsSteps)
{
    const ZOLIHUXCartesianGrid_var grid = WorkOnGrid();
    // With H along y, V runs along -x. The click at (90.3, 21) then has H = 21, which is 2.625
    // steps of 8 and rounds to 24, and V = -90.3, which rounds to -90 in steps of 1. The point
    // therefore lands at x = 90, y = 24.
    grid->SetHDirection(Factory()->CreateDirection(Feature("Line.2")));
    grid->SetSpacing(Axis::H, 8, 0);
    const ZOLJournalRecorder journal;
    AgentHost& host = StartPointInput();

    user.ClickAt({90.3, 21, 50});
    EXPECT_EQ(Lengths(), Texts{"24mm,-90mm"});
    ASSERT_EQ(host.acquired.size(), 1U);
    const ZOLIHUXPointOnPlane_var point = host.acquired[0];
    EXPECT_TRUE(Near(PositionOf(point), {90, 24, 50}));
    // The point keeps the stepped lengths as its own parameters, not just a position that agrees
    // with them.
    EXPECT_EQ(point->GetH()->Show() + point->GetV()->Show(), "24mm-90mm");
    EXPECT_TRUE(ZOLIMmiContextualManager_var(point)->IsContextual());
    EXPECT_TRUE(Supports()->GetWorkingSupportSet(false)->GetCurrent()->IsRegistered(point));
    // Making the point, setting its lengths and registering it count as one journal line.
    EXPECT_EQ(journal.lines.size(), 1U);
}

TEST_F(WorkOnSupport, PointThatIsNoLongerContextualIsLeftAlone)
{
    for (const bool withGrid : {true, false}) {
        withGrid ? void(WorkOnGrid()) : void(WorkOn(Feature("Plane.1"), Feature("Point.1")));
        // The two passes use separate places, so the clicks of the second do not fall on the
        // points left by the first.
        const double y = withGrid ? 0 : -60;
        AgentHost& host = StartPointInput();
        user.ClickAt({110, y, 50});
        user.ClickAt({90, y + 10, 50});
        // The second click has moved the point made by the first. From here on the agent may no
        // longer move it, so the third click has to make another.
        ZOLIMmiContextualManager_var(host.acquired.at(1))->SetContextualMode(ZOLIMmiContextualManager::Mode::None);
        user.ClickAt({70, y - 20, 50});

        EXPECT_EQ(host.acquired.at(0), host.acquired.at(1));
        // Updating first shows that the inputs of the point, and not only its last result, are
        // still those of the second click.
        host.acquired.at(1)->Update();
        EXPECT_TRUE(Near(PositionOf(host.acquired.at(1)), {90, y + 10, 50}, 1e-3));
        EXPECT_TRUE(Near(PositionOf(host.acquired.at(2)), {70, y - 20, 50}, 1e-3));
        user.Escape();
    }
}

TEST_F(WorkOnSupport, PlaneSeenEdgeOnGivesNoMarkerAndNoPoint)
{
    // The direction (1, 2, 0) has no part along z, the normal of the plane at z = 50. The view
    // line through z = 70 is parallel to the plane and never meets it.
    user.LookAlong({1, 2, 0}, ZOLMathK);
    for (const bool withGrid : {true, false}) {
        withGrid ? void(WorkOnGrid()) : void(WorkOn(Feature("Plane.1")));
        AgentHost& host = StartPointInput();
        user.MoveTo({90, 20, 70});
        EXPECT_EQ(Lengths(), Texts{});
        user.ClickAt({90, 20, 70});
        EXPECT_TRUE(host.acquired.empty());
        user.Escape();
    }
}

TEST_F(WorkOnSupport, NeitherAHandleNorAHiddenAgentMakesAPoint)
{
    WorkOnGrid();
    AgentHost& host = StartPointInput();
    const ZOL3DRep_var knob = ZOL3DPointRep::CreateRep({90, 20, 50}, ZOLSymbolType::Star);
    const auto manipulator = MakeComponent<ZOL3DManipulator>(&host, "Knob", knob);
    workbench.Viewer().AddRep(knob);
    // The knob sits exactly where the click lands, so the manipulator gets the click and the agent
    // must not make a point behind it.
    user.ClickAt({90, 20, 50});

    const ZOLVar<ZOLGuiWOSPointAgent> agent = host.agent;
    agent->HideReps();
    // Away from the knob, so only the hidden state of the agent can stop this click. The same
    // click succeeds once the agent is shown again.
    user.ClickAt({90, -20, 50});
    EXPECT_TRUE(host.acquired.empty());
    agent->ShowReps();
    user.ClickAt({90, -20, 50});
    EXPECT_EQ(host.acquired.size(), 1U);
}

TEST_F(WorkOnSupport, PointThatTheCommandHasRemovedIsMadeAnew)
{
    WorkOnGrid();
    user.Start("Point on Support");
    user.ClickAt({90, 20, 50});
    const std::string first = user.Text("Point");
    // Picking another point makes the command remove the one that the agent had made. The agent
    // must not try to move it at the next click, as it is no longer in the part.
    user.Pick("Point.3");
    EXPECT_FALSE(user.HasFeature(first));
    user.ClickAt({90, -20, 50});
    EXPECT_TRUE(Near(PositionOf(Feature(user.Text("Point"))), {90, -20, 50}));
}

TEST_F(WorkOnSupport, PartEditedInPlaceIsPickedInItsOwnCoordinates)
{
    const auto placement = ZOLMathTransformation::Rotation({{10, 0, 0}, ZOLMathK}, kPi / 2);
    ZOL4x4Matrix matrix(placement);
    // Before a placement is set there is nothing to convert: the call says so and must not touch
    // its argument.
    EXPECT_FALSE(ZOLHUXUIGetConversionMatrix(matrix));
    EXPECT_TRUE(matrix == ZOL4x4Matrix(placement)) << "left as it was";
    ZOLEditorHost::SetModelMatrix(placement);
    WorkOnGrid();
    StartPointInput();

    // The part now stands a quarter turn about (10, 0, 0) away, but the marker has to read the
    // part's own 80 and -20 and not the place of that point in the world.
    const Pixel pointer = user.PixelOf({80, -20, 50});
    user.MoveTo(pointer);
    EXPECT_EQ(Lengths(), Texts{"80mm,-20mm"});
    // The numbers alone could be right with the marker drawn elsewhere, so its height on the
    // screen is compared too, within 15 pixels.
    EXPECT_NEAR(user.PixelOfText("80mm,-20mm").y, pointer.y, 15);
}

TEST_F(WorkOnSupport, UndoFollowsPicksOfExistingPointsToo)
{
    WorkOnGrid();
    AgentHost& host = StartPointInput();
    user.Pick("Point.3");
    user.ClickAt({90, 20, 50});
    user.Pick("Point.2");
    user.ClickAt({90, -20, 50});

    // The fourth acquisition moved the point made by the second. The first undo takes back that
    // move and the second the pick of Point.2; after both the agent still holds the made point.
    // The third undo removes the point itself.
    for (int undone = 1; undone <= 2; ++undone) {
        user.Undo();
        EXPECT_EQ(host.agent->GetOTFFeature(), host.acquired.at(1)) << "after " << undone;
    }
    user.Undo();
    EXPECT_FALSE(host.agent->GetOTFFeature());
    user.ClickAt({70, 0, 50});
    // The undone point must not be reused: the new one has a father, so it really stands in the
    // part.
    EXPECT_TRUE(host.acquired.back()->GetFather());
    EXPECT_TRUE(Near(PositionOf(host.acquired.back()), {70, 0, 50}));
}

TEST_F(WorkOnSupport, DatumIsReplacedInsteadOfMoved)
{
    WorkOnGrid();
    PreferDatums();
    const ZOLIDescendants_var set = Feature("Point.1")->GetFather();
    const int children = set->GetNumberOfChildren();
    const ZOLJournalRecorder journal;
    AgentHost& host = StartPointInput();
    user.ClickAt({90, 20, 50});
    EXPECT_EQ(journal.lines.size(), 2U) << "the point, then its conversion";
    // A datum has no inputs to change, so the agent makes a new one and removes the old. The count
    // therefore stays at one more than before.
    user.ClickAt({90, -20, 50});

    EXPECT_EQ(set->GetNumberOfChildren(), children + 1);
    // Positions count from 1, so children + 1 is the last child.
    EXPECT_EQ(set->GetChildAtPosition(children + 1), host.acquired.at(1));
    EXPECT_EQ(ZOLIMf3DBehavior_var(host.acquired[1])->IsADatum(), kOk);
    EXPECT_TRUE(ZOLIMmiContextualManager_var(host.acquired[1])->IsContextual());
    EXPECT_TRUE(Near(PositionOf(host.acquired[1]), {90, -20, 50}));

    // Undo exchanges the second datum for the first again. The next click has to replace that one,
    // or the set would grow by two.
    user.Undo();
    user.ClickAt({70, 0, 50});
    EXPECT_EQ(set->GetNumberOfChildren(), children + 1) << "the datum that undo brought back gives way in its turn";
}

TEST_F(WorkOnSupport, PointThatCannotBeUpdatedIsReportedAndNotTaken)
{
    // A line given as the origin leaves the point without a place to be measured from, so its
    // update fails.
    WorkOn(Feature("Plane.1"), Feature("Line.1"))->CreateCartesianGrid();
    AgentHost& host = StartPointInput();
    const std::string before = workbench.Print();
    user.ClickAt({90, 20, 50});
    EXPECT_NE(user.Message(), "");
    EXPECT_TRUE(host.acquired.empty());
    // Comparing the whole printed part also catches changes to other features, not just a leftover
    // point.
    EXPECT_EQ(workbench.Print(), before) << "the point in error is not left in the part";
    user.Answer("OK");
}

TEST_F(WorkOnSupport, RefusedClickLeavesThePointAndTheStepsAsTheyWere)
{
    WorkOnGrid();
    AgentHost& host = StartPointInput();
    user.ClickAt({110, 0, 50});
    user.ClickAt({90, 20, 50});
    const ZOLISpecObject_var point = host.acquired.at(1);
    const std::string moved = workbench.Print();

    // At this scale a click can reach 1e12, which lies outside the model space.
    user.Zoom(1e-11);
    user.ClickAt({1e12, 0, 50});
    EXPECT_NE(user.Message(), "") << "beyond the model space";
    user.Answer("OK");
    EXPECT_EQ(host.acquired.size(), 2U);
    EXPECT_EQ(workbench.Print(), moved);
    // The agent must still hold the point it had, or the next accepted click would make a second
    // one.
    EXPECT_EQ(host.agent->GetOTFFeature(), point);

    // One undo goes straight back to the first place, so the refused click has not become a step
    // of its own.
    user.Undo();
    EXPECT_TRUE(Near(PositionOf(point), {110, 0, 50}));
    user.Redo();
    EXPECT_EQ(workbench.Print(), moved);
    user.Undo();
    // This refused click comes while a redo is pending. A new step would normally discard the
    // redo, so the failed attempt must not be recorded at all.
    user.ClickAt({1e12, 0, 50});
    user.Answer("OK");
    user.Redo();
    EXPECT_EQ(workbench.Print(), moved) << "the refused click has not cost the redo";
}

TEST_F(WorkOnSupport, GridAgentWithoutAPlaneOnlyTakesExistingPoints)
{
    for (const bool curved : {false, true}) {
        if (curved)
            WorkOn(Feature("Cylinder.1"))->CreateCartesianGrid();
        // The agent is made directly, because the factory would choose another class without a
        // planar grid. The first pass has no support and the second has a grid on a cylinder.
        AgentHost& host = AgentHost::Start(
            user, [] { return MakeComponent<ZOLGuiWOSCartesianPointOnPlaneAgent>("Point", "ZOLIMfPoint"); });
        // A click on empty space is ignored without a message: lacking a plane is not an error
        // here.
        user.ClickAt({90, 20, 50});
        EXPECT_EQ(user.Message(), "");
        user.Pick("Point.3");
        EXPECT_EQ(host.acquired, std::vector{Feature("Point.3")});
        user.Escape();
    }
}

TEST_F(WorkOnSupport, SupportWithoutAGridIsMeasuredInTheAbsolutePlane)
{
    WorkOn(Feature("Plane.1"));
    AgentHost::Start(user, [] { return CreateHUXAxisFeatureAgent("Axis"); });
    // There are no steps without a grid, so 90.25 and -70.5 are shown unrounded.
    user.MoveTo({90.25, -70.5, 0});
    EXPECT_EQ(Lengths(), Texts{"90.25mm,-70.5mm"});
}

TEST_F(WorkOnSupport, ShapeBodyKeepsItsOrder)
{
    const ZOLISpecObject_var body = ZOLCreateTool(workbench.Part(), ZOLToolKind::ShapeBody);
    SetInWork(body);
    // The order in the body becomes early, plane, late. What is in work may use only what stands
    // before it or is itself.
    const ZOLISpecObject_var early = workbench.AddPoint({0, 0, -20});
    const ZOLISpecObject_var plane = workbench.Add(Factory()->CreatePlane({{0, 0, 50}, ZOLMathK}));
    const ZOLISpecObject_var late = workbench.AddPoint({0, 0, -30});
    const ZOLIHUXWorkingSupport_var support = WorkOn(plane, early);
    support->CreateCartesianGrid();
    AgentHost& host = StartPointInput();
    // Stands for the feature that the command is editing. The new point has to be placed before
    // it, so that the feature can use the point.
    host.feature = late;

    // With early in work the plane comes later in the order. The support is refused although its
    // origin would be allowed, and the click makes nothing.
    SetInWork(early);
    EXPECT_EQ(IsWorkingSupportUsableWithLinearityRules(support), kFail) << "the plane decides, not the origin";
    user.ClickAt({90, 20, 50});
    EXPECT_TRUE(host.acquired.empty());

    SetInWork(late);
    user.ClickAt({90, 20, 50});
    EXPECT_EQ(ZOLIDescendants_var(body)->GetDirectChildren(),
              (ZOLListValZOLISpecObject_var{early, plane, host.acquired.at(0), late}));
    user.Escape();

    // This command gives no feature of its own, so the new point goes in after the feature in work
    // and becomes the one in work.
    AgentHost& withoutFeature = StartPointInput();
    user.ClickAt({90, 20, 50});
    EXPECT_EQ(ZOLIPrtPart_var(workbench.Part())->GetCurrentFeature(), withoutFeature.acquired.at(0));
    user.Escape();

    SetInWork(early);
    // Without an element the origin decides: early is allowed, late is not, and a support with
    // neither fails. With early as the element, even the later origin is accepted.
    EXPECT_EQ(IsWorkingSupportUsableWithLinearityRules(WorkOn(nullptr, early)), kOk);
    EXPECT_EQ(IsWorkingSupportUsableWithLinearityRules(WorkOn(nullptr, late)), kFail);
    EXPECT_EQ(IsWorkingSupportUsableWithLinearityRules(WorkOn(nullptr)), kFail);
    EXPECT_EQ(IsWorkingSupportUsableWithLinearityRules(WorkOn(early, late)), kOk);
}

TEST_F(WorkOnSupport, ViewSectionIsMeasuredFromTheMiddleOfItsPlane)
{
    const ZOLISpecObject_var section = Supports()->Create2DViewSection(Feature("Plane.1"));
    SetInWork(section);
    const ZOLJournalRecorder journal;
    AgentHost& host = StartPointInput();
    user.MoveTo({90, -60, 50});
    // On a section without a grid the marker shows one length instead of a pair of coordinates.
    EXPECT_EQ(Lengths(), Texts{"100mm"});
    user.ClickAt({90, -60, 50});
    // The point goes into the section in work and not into the set that holds the other points.
    EXPECT_EQ(host.acquired.at(0)->GetFather(), section);
    EXPECT_EQ(journal.lines.size(), 1U);
    EXPECT_TRUE(Near(PositionOf(host.acquired[0]), {90, -60, 50}, 1e-3));
    user.Escape();
    // Measuring while the pointer moves needs bodies that nothing keeps; they have to be gone once
    // the command ends.
    EXPECT_EQ(TemporaryBodies(), 0);
}

TEST_F(WorkOnSupport, FaceOfAnotherFeatureServesAsSupport)
{
    WorkOn(FaceOf(Feature("Cylinder.1")));
    // Looks at the upright wall from the side and slightly from above, so that clicks fall on it
    // and its rim shows as a curve.
    user.LookAlong({0, 1, -0.3}, ZOLMathK);
    AgentHost& host = AgentHost::Start(user, [] {
        const auto agent = CreateHUXFeatureAgent("Point", "ZOLIMfBiDimResult");
        agent->AddOrderedElementType("ZOLIMmiNonOrderedGeometricalSet");
        return agent;
    });
    // The surface type is there although the caller named only two interfaces.
    EXPECT_EQ(host.agent->GetOrderedTypeList()[2], "ZOLSurface");

    user.ClickAt({-72, 44, 10});
    user.ClickAt({-48, 44, 30});
    // The second click moves the point along the face, just as it would on a support that is a
    // whole feature.
    EXPECT_EQ(host.acquired.at(0), host.acquired.at(1));
    EXPECT_TRUE(Near(PositionOf(host.acquired[1]), {-48, 44, 30}, 1e-3));
}

TEST_F(WorkOnSupport, EdgeOfTheSupportAndOtherFeaturesAreOrdinarySelections)
{
    WorkOn(Feature("Cylinder.1"));
    user.LookAlong({0, 1, -0.3}, ZOLMathK);
    AgentHost& host = AgentHost::Start(user, [] {
        const auto agent = CreateHUXFeatureAgent("Curve");
        agent->SetOrderedCurveAcq();
        return agent;
    });

    // In x and y this is 20mm from (-60, 60), like the place on the wall at (-72, 44), but at z =
    // 40 it lies on the edge of the cylinder.
    const ZOLMathPoint onRim(-60, 40, 40);
    const ZOLMathPoint onLine(60, 20, 0);
    for (const ZOLMathPoint& place : {onRim, onLine}) {
        // Going back to the wall first brings the marker up, so the empty list after the next move
        // proves that it was taken away.
        user.MoveTo({-72, 44, 16});
        ASSERT_EQ(Lengths().size(), 1U);
        user.MoveTo(place);
        EXPECT_EQ(Lengths(), Texts{});
        user.ClickAt(place);
    }
    // The edge comes back as a new feature that rests on the cylinder, while the line is acquired
    // as it is.
    EXPECT_EQ(ZOLIMfBRep_var(host.acquired.at(0))->GetSupport(), Feature("Cylinder.1"));
    EXPECT_EQ(host.acquired.at(1), Feature("Line.2"));
}

TEST_F(WorkOnSupport, LengthThatCannotBeMeasuredLeavesNothingBehind)
{
    // There is no grid here, so a length must be measured from the origin, and a line given as the
    // origin does not allow it. The click has to give up without keeping its trial bodies.
    WorkOn(Feature("Plane.1"), Feature("Line.1"));
    AgentHost& host = StartPointInput();
    user.ClickAt({90, 20, 50});
    EXPECT_TRUE(host.acquired.empty());
    EXPECT_EQ(TemporaryBodies(), 0);
}

TEST_F(WorkOnSupport, AxisGoesThroughAPickedPointAndHidesAMadeOne)
{
    WorkOnGrid();
    AgentHost& host = AgentHost::Start(user, [] { return CreateHUXAxisFeatureAgent("Axis"); });
    user.ClickAt({90, 20, 50});
    // The second input of the axis is the point that it goes through. The agent made this one just
    // for the axis, so it is hidden.
    const ZOLISpecObject_var made = ZOLIHUXLine_var(host.acquired.at(0))->GetInput(2);
    EXPECT_TRUE(ZOLIVisProperties_var(made)->IsHidden());

    user.Pick("Point.3");
    EXPECT_EQ(ZOLIHUXLine_var(host.acquired.at(1))->GetInput(2), Feature("Point.3"));
    // A point that the user picked was in the part before, so it must stay visible.
    EXPECT_FALSE(ZOLIVisProperties_var(Feature("Point.3"))->IsHidden());
    user.Undo();
    EXPECT_EQ(host.agent->GetOTFFeature(), host.acquired[0]);

    PreferDatums();
    user.Pick("Point.2");
    // The preference applies to the axis as well as to points, also when it goes through an
    // existing point.
    EXPECT_EQ(ZOLIMf3DBehavior_var(host.acquired.at(2))->IsADatum(), kOk);
}

TEST_F(WorkOnSupport, SupportAgentValuesItselfOnceWithWhatIsWorkedOn)
{
    const auto acquired = [&] {
        const auto agent = MakeComponent<ZOLGuiWOSSupportAgent>("Support");
        // The list is copied before Escape ends the command. No pick is made, so what it holds
        // came from the agent valuing itself as the command started.
        const std::vector features = AgentHost::Start(user, [&] { return agent; }).acquired;
        user.Escape();
        return features;
    };
    const ZOLISpecObject_var xy = ZOLIPrtPart_var(workbench.Part())->GetReferencePlanes()[1];
    EXPECT_TRUE(acquired().empty());
    SetInWork(Supports()->CreateSection(Feature("Cylinder.1")));
    // A single entry shows that the agent does not value itself again when the state is entered
    // anew after the first acquisition.
    EXPECT_EQ(acquired(), std::vector{Feature("Cylinder.1")});
    EXPECT_TRUE(ZOLIHUXNoTemporaryProperties_var(WorkOn(Feature("Plane.1"))));
    EXPECT_EQ(acquired(), std::vector{Feature("Plane.1")});
    // Plane.1 was the last support made current, yet the plane of the view section in work is what
    // the agent takes.
    SetInWork(Supports()->Create2DViewSection(xy));
    EXPECT_EQ(acquired(), std::vector{xy});
}

TEST_F(WorkOnSupport, SupportAgentTakesACopyOfAFaceAgainWhenAskedTo)
{
    const ZOLISpecObject_var cylinder = Feature("Cylinder.1");
    const ZOLISpecObject_var face = FaceOf(cylinder);
    WorkOn(face);
    const auto agent = MakeComponent<ZOLGuiWOSSupportAgent>("Support");
    agent->SetOrderedSurfAcq();
    AgentHost& host = AgentHost::Start(user, [&] { return agent; });
    EXPECT_FALSE(agent->IsSupportComputed()) << "it has been activated a second time";

    // Asks the agent to take the support again, which it does not do by itself after the first
    // time.
    agent->SetActivity(true);
    user.Pick("Plane.1");
    ASSERT_EQ(host.acquired.size(), 3U);
    // Of the three entries the last is neither the picked plane nor the support's own face: it is
    // a new feature that rests on the same cylinder.
    EXPECT_NE(host.acquired[2], face);
    EXPECT_EQ(ZOLIMfBRep_var(host.acquired[2])->GetSupport(), cylinder);
}
