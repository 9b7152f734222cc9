/*
 * Drives an open editor with pointer events and tree clicks, and checks what gets preselected,
 * selected and acquired by a dialog agent. The fixture builds a document with a point and an axis
 * line and opens an editor on it. A test sets up the agent, calls Start to run a Collector around
 * it, and then points at model coordinates, which are projected to pixels and sent to the viewer.
 * The agent holds the value and the shared counter tells how often the Collector took one.
 */
#include "tests/support/CleanTest.h"

#include "platform/command/ZOLStateCommand.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/host/ZOLDocument.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

namespace {

/// Waits for ever, and counts what its agent acquires.
class Collector : public ZOLStateCommand
{
public:
    // Keeps a reference to the counter, which must outlive the command; in these tests it is a
    // member of the fixture.
    Collector(ZOLDialogAgent_var agent, int& count)
        : ZOLStateCommand("Collector"), _Agent(std::move(agent)), _Count(count)
    {}

    void BuildGraph() override
    {
        // The single state leads back to itself, so the command never ends by itself and can
        // acquire any number of times.
        ZOLDialogState* state = GetInitialState("stateWait");
        state->AddDialogAgent(_Agent);
        const auto nothing = [] { return true; };
        AddTransition(state, state, IsOutputSetCondition(_Agent),
                      {[this] {
                           // The agent is marked as not valued so that the transition waits for
                           // the next input instead of firing again on the same one. The value
                           // itself stays readable, and the tests fetch it afterwards. The count
                           // is at least 1 here, so the action reports success.
                           _Agent->SetValuationState(ValuationState::NotValued);
                           return ++_Count > 0;
                       },
                       nothing, nothing});
    }

private:
    ZOLDialogAgent_var _Agent;
    int& _Count;
};

class Picking : public CleanTest
{
protected:
    // The body runs after the members are initialised, so both features and the editor exist when
    // the view is fitted to them.
    Picking() { Viewer().Reframe(); }
    // Closes the editor while the document is still alive, as members are destroyed only after
    // this body.
    ~Picking() override { ZOLEditorHost::Close(); }

    static ZOLISpecObject_var Add(const ZOLISpecObject_var& feature)
    {
        ZOLIHUXProceduralView_var(feature)->InsertInProceduralView();
        feature->Update();
        return feature;
    }

    // Agent settings must come before this call: settling the loop can already lead to an
    // acquisition, as with a selection made earlier.
    Collector& Start()
    {
        auto* command = new Collector(agent, acquired);
        ZOLEventLoop::Settle();
        return *command;
    }

    ZOLViewer& Viewer() const { return *editor.GetWindow()->GetViewer(); }

    // Projects with the viewer's current viewpoint, so the same model point is hit whatever the
    // framing.
    void Point(ZOLPointerAction action, const ZOLMathPoint& at) const
    {
        const ZOLPixel pixel = Viewer().GetSceneViewpoint().Project(at);
        ZOLViewerInput::Pointer(Viewer(), action, pixel.x, pixel.y);
    }

    void Click(const ZOLMathPoint& at) const
    {
        Point(ZOLPointerAction::Press, at);
        Point(ZOLPointerAction::Release, at);
    }

    // The middle lies on the line, halfway between start and end, and apart is the place of the
    // point feature, away from the line. The members below depend on the order of declaration: the
    // factory needs the document, and the features need the factory.
    const ZOLMathPoint start{100, 0, 0}, end{100, 200, 0}, middle{100, 100, 0}, apart{0, 100, 100};
    ZOLDocument document;
    const ZOLIHUXFactory_var factory = document.GetContainer();
    const ZOLISpecObject_var point = Add(factory->CreatePoint(apart));
    const ZOLISpecObject_var line = Add(factory->CreateAxisLine(start, end));
    ZOLFrmEditor& editor = ZOLEditorHost::Open(document.GetContainer());
    const ZOLHUXUIFeatureAgent_var agent = MakeComponent<ZOLHUXUIFeatureAgent>("Agent");
    int acquired = 0;
};

TEST_F(Picking, APathIsWalkedAndCutFromItsLeaf)
{
    const ZOLPathElement_var path = ZOLPathTo(point.Get());
    path->InitToLeafElement();
    // The walk goes from the leaf upwards and yields null once the part has been passed.
    for (const ZOLISpecObject_var& expected : {point, point->GetFather(), document.GetPart(), ZOLISpecObject_var()})
        EXPECT_TRUE(expected == path->NextFatherElement());
    EXPECT_TRUE(path->GetSubPath("ZOLIHUXTool")->IsSameAs(*ZOLPathTo(point->GetFather().Get())));
    // No element of the path has this type, so there is nothing to cut at and the result is null.
    EXPECT_FALSE(path->GetSubPath("ZOLIMfLine"));

    ZOLSO set;
    set.AddElement(path.Get());
    set.AddElement(point.Get());
    set.AddElement(path->Clone().Get());
    // The path, the bare point and the cloned path count as the same element, so a set takes them
    // once, and removing the point also removes the path.
    EXPECT_EQ(set.GetSize(), 1);
    set.RemoveElement(point.Get());
    EXPECT_FALSE(set.Contains(path.Get()));
}

TEST_F(Picking, WithoutACommandAClickSelectsAndTheBackgroundClears)
{
    Point(ZOLPointerAction::Move, middle);
    EXPECT_TRUE(editor.GetPSO()->HasLeaf(line.Get()));
    Click(middle);
    // A plain click replaces the selection: the line chosen just before is dropped and one element
    // remains.
    ZOLEditorHost::ClickInTree(point);
    EXPECT_EQ(editor.GetCSO()->GetSize(), 1);
    EXPECT_TRUE(editor.GetHSO()->HasLeaf(point.Get()));
    EXPECT_FALSE(editor.GetHSO()->HasLeaf(line.Get()));

    // Nothing is drawn at this place, so the click falls on the background.
    Click({0, 200, -100});
    EXPECT_EQ(editor.GetCSO()->GetSize() + editor.GetHSO()->GetSize(), 0);
}

TEST_F(Picking, AnAgentPreselectsAndTakesOnlyItsTypes)
{
    agent->SetOrderedPointAcq();
    Start();
    Point(ZOLPointerAction::Move, middle);
    // The agent takes points only: the line is neither preselected nor acquired, whether it is
    // clicked in the view or in the tree.
    EXPECT_EQ(editor.GetPSO()->GetSize(), 0);
    Click(middle);
    ZOLEditorHost::ClickInTree(line);
    Point(ZOLPointerAction::Move, apart);
    EXPECT_TRUE(editor.GetPSO()->HasLeaf(point.Get()));
    EXPECT_EQ(acquired, 0);

    Click(apart);
    EXPECT_EQ(acquired, 1);
    EXPECT_TRUE(agent->GetFeature() == point);
    // What the agent acquires does not stay behind in the selection.
    EXPECT_EQ(editor.GetCSO()->GetSize(), 0);
}

TEST_F(Picking, TheEndOfALineIsAPointThatBecomesAFeatureOnlyWhenAsked)
{
    agent->SetOrderedPointAcq();
    Start();
    Click(end);
    // At this stage the value is an access to the end of the line; the GetFeature call below turns
    // it into a feature supported by the line.
    EXPECT_TRUE(ZOLIBRepAccess_var(agent->GetElementValue()));
    const ZOLISpecObject_var vertex = agent->GetFeature();
    EXPECT_TRUE(ZOLIMfBRep_var(vertex)->GetSupport() == line);
    EXPECT_NEAR(vertex->GetBody()->GetFirstCell()->EstimateCenter().DistanceTo(end), 0, 1e-9);
    // Asking again returns the same feature and does not create a second one.
    EXPECT_TRUE(agent->GetFeature() == vertex);
}

TEST_F(Picking, TheFilterSeesEachCandidateAndARefusalKeepsTheValue)
{
    const ZOLISpecObject_var other = Add(factory->CreatePoint(start));
    agent->SetOrderedPointAcq();
    agent->AddOrderedCurveAcq();
    // The filter reads the candidate from the agent itself, so each candidate is in place as the
    // value while it is judged.
    agent->SetFilter([&](ZOLDialogAgent*) { return !(agent->GetElementValue() == other); });
    Start();
    ZOLEditorHost::SelectTogether({other, line, point});
    // Of the three, the filter refuses only the other point; the line, first among those left, is
    // the value.
    ASSERT_EQ(agent->GetListOfValues()->GetSize(), 2);
    EXPECT_TRUE(agent->GetFeature() == line);

    EXPECT_FALSE(agent->TryValue(other.Get()));
    // A successful try only answers whether the value would be accepted: the line stays the value
    // and nothing is counted.
    EXPECT_TRUE(agent->TryValue(point.Get()));
    EXPECT_TRUE(agent->GetFeature() == line);
    EXPECT_EQ(acquired, 1);

    agent->PutBehaviors(ZOLPathElementAgent::kSingleValue);
    ZOLEditorHost::SelectTogether({other, point, line});
    EXPECT_EQ(agent->GetListOfValues()->GetSize(), 1);
}

TEST_F(Picking, AClientOfTheSelectionTakesWhatWasSelectedBeforeOnce)
{
    ZOLEditorHost::SelectTogether({line, point});
    agent->SetOrderedPointAcq();
    agent->SetCSOClient(true);
    Start();
    // The selection made before the start is taken without any click. It is then emptied, so
    // returning to the waiting state does not acquire it a second time.
    EXPECT_EQ(acquired, 1);
    EXPECT_TRUE(agent->GetFeature() == point);
    EXPECT_EQ(editor.GetCSO()->GetSize(), 0);
}

TEST_F(Picking, UndoingAStepBringsBackTheValueBefore)
{
    Collector& command = Start();
    ZOLEditorHost::ClickInTree(point);
    ZOLEditorHost::ClickInTree(line);
    ZOLEventLoop::Dispatch([&] { command.UndoStep(); });
    EXPECT_TRUE(agent->GetFeature() == point);
    // Two values were acquired and one step was undone, which leaves the position at 1.
    EXPECT_EQ(agent->GetUndoPosition(), 1);
    ZOLEventLoop::Dispatch([&] { command.RedoStep(); });
    EXPECT_TRUE(agent->GetFeature() == line);
}

} // namespace
