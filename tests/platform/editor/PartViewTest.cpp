/*
 * These tests check what a part's viewer draws, what it picks, and how both follow changes to
 * features, selections, panels and the camera. Most of them change a feature of the workbench's
 * part, then read the viewer back as a ZOLDrawing or send it pointer actions and listen for the
 * notifications that come out. The two longest compare a drawing carried through a series of
 * changes with one made anew after viewer.Draw(), shape by shape. Their steps share one viewer and
 * one model, so each step starts from the state that the one before it left.
 */
#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Scene.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIDimensions.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLTransactions.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/ZOLIHUXLine.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class PartView : public WorkbenchTest
{
protected:
    // The shapes are copies in the order of the drawing, so they outlive it, and tests may index
    // them: a plane gives its inside first and then its outline. An empty result means that the
    // feature is not drawn.
    std::vector<ZOLShape> ShapesOf(const ZOLISpecObject_var& feature) const
    {
        const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer());
        return drawing.Select([&](const ZOLShape& shape) { return feature == drawing.GetModel(shape); });
    }

    /// What a move of the pointer onto the middle of each pickable shape of the drawing picks; the preselection stays
    /// as it was.
    std::vector<const ZOLBaseUnknown*> PickedAtEachShape(const ZOLDrawing& drawing)
    {
        ZOLViewer& viewer = user.Viewer();
        ZOLSO& preselected = *workbench.Editor().GetPSO();
        // The moves below change the preselection themselves, so its paths are copied first.
        // Handles rather than plain pointers keep the elements alive while the set is emptied.
        const std::vector<ZOLPathElement_var> before(preselected.begin(), preselected.end());
        std::vector<const ZOLBaseUnknown*> picked;
        const ZOLCallback callback = viewer.AddAnalyseNotificationCB(&viewer, "ZOLMove", [&](auto*, auto* sent) {
            const ZOLPickPath* pick = ZOLSysDynamicCast<ZOLMove>(sent)->GetPickPath();
            // A null entry records a move that hit nothing, so two lists from the same drawing can
            // be compared place by place.
            picked.push_back(pick ? pick->GetModel() : nullptr);
        });
        // Positions come from the drawing passed in, whereas the pick is answered by the viewer as
        // it is now. The same positions can thus be tried before and after the viewer draws anew.
        for (const ZOLShape& shape : drawing.shapes) {
            if (shape.pickable) {
                const ZOLPixel at = shape.GetCentre();
                ZOLViewerInput::Pointer(viewer, ZOLPointerAction::Move, at.x, at.y);
            }
        }
        // The callback holds references to local variables and has to go before they do; left in
        // place, a later move would write into a dead vector.
        viewer.RemoveCallback(callback);
        // The set is emptied and refilled with publishing turned off, and EndAddElements closes
        // the series, so listeners are not told of a half-restored preselection.
        preselected.Empty(false);
        for (const ZOLPathElement_var& path : before)
            preselected.AddElement(path.Get(), false);
        preselected.EndAddElements();
        return picked;
    }

    /// The dimension of the cell that a click there designates; -1 for none.
    int DimensionPickedAt(const ZOLMathPoint& point)
    {
        // The value stays at -1 both when the click activates nothing and when the activation
        // carries no pick path.
        int dimension = -1;
        ZOLViewer& viewer = user.Viewer();
        const ZOLCallback callback = viewer.AddAnalyseNotificationCB(&viewer, "ZOLActivate", [&](auto*, auto* sent) {
            if (const ZOLPickPath* pick = ZOLSysDynamicCast<ZOLActivate>(sent)->GetPickPath())
                dimension = pick->GetCell()->GetDimension();
        });
        user.ClickAt(point);
        viewer.RemoveCallback(callback);
        return dimension;
    }
};

TEST_F(PartView, AFeatureIsDrawnAndPickedAsItsPropertiesSay)
{
    const ZOLISpecObject_var arc = Feature("Arc.1");
    ZOLILineicGraphicProperties_var(arc)->SetColor(10, 20, 30);
    EXPECT_EQ(ShapesOf(arc).at(0).colour, (ZOLRgba{10, 20, 30}));
    // One arc offers three kinds of pick: its curve gives an edge (1) and its end a vertex (0),
    // while the third point lies on a face (2) elsewhere.
    EXPECT_EQ(DimensionPickedAt({30, -55, 0}), 1);
    EXPECT_EQ(DimensionPickedAt({55, -30, 0}), 0);
    EXPECT_EQ(DimensionPickedAt({-60, 80, 5}), 2);

    // The highlight wins over the feature's own colour: the attributes, which held 10, 20, 30 a
    // moment ago, now give the highlight colour.
    workbench.Editor().GetHSO()->AddElement(arc.Get());
    EXPECT_EQ(ShapesOf(arc).at(0).attributes.GetColour(), ZOLColour::Highlight);

    ZOLIVisProperties_var(arc)->SetNoPick(true);
    // This is the point that gave 1 above, so the -1 comes from the no-pick property and not from
    // a miss.
    EXPECT_EQ(DimensionPickedAt({30, -55, 0}), -1);
    // Hiding is set on the father and read on the child, which shows that visibility is inherited.
    ZOLIVisProperties_var(arc->GetFather())->SetHidden(true);
    EXPECT_TRUE(ShapesOf(arc).empty());
}

TEST_F(PartView, NewHighlightAndPreselectionColourTheKeptShapesAsANewDrawingWould)
{
    ZOLViewer& viewer = user.Viewer();
    ZOLSO& highlighted = *workbench.Editor().GetHSO();
    ZOLSO& preselected = *workbench.Editor().GetPSO();
    const ZOLISpecObject_var arc = Feature("Arc.1");
    const ZOLISpecObject_var plane = Feature("Plane.1");
    ZOLILineicGraphicProperties_var(arc)->SetColor(10, 20, 30);
    // The steps build on each other and their order matters: the third lights a plane that the
    // second has highlighted, and the fifth needs the highlight still on.
    const struct
    {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"preselect the arc", [&] { preselected.AddElement(arc.Get()); }},
        {"highlight the plane too", [&] { highlighted.AddElement(plane.Get()); }},
        {"move the preselection to the lit plane", [&] { preselected.Empty(), preselected.AddElement(plane.Get()); }},
        {"leave the plane", [&] { preselected.Empty(); }},
        {"put the highlight out", [&] { highlighted.Empty(); }},
        {"preselect the plane, not yet published", [&] { preselected.AddElement(plane.Get(), false); }},
        // A group's colour goes to what it holds, points in their own.
        {"highlight the set that holds them", [&] { highlighted.AddElement(plane->GetFather().Get()); }},
        {"put it out", [&] { highlighted.Empty(); }},
    };
    const auto coloursOf = [](const ZOLDrawing& drawing) {
        std::vector<unsigned> colours;
        for (const ZOLShape& shape : drawing.shapes)
            colours.push_back(shape.attributes.GetColour());
        return colours;
    };
    // The colours of the last drawing are kept so that each step can be shown to change something.
    // Without that check, a step without effect would pass the comparison with the new drawing
    // trivially.
    std::vector<unsigned> before = coloursOf(ZOLViewerInput::Draw(viewer));
    for (const auto& [step, change] : steps) {
        change();
        // The drawing is held by value because the viewer draws again below, and the two have to
        // exist side by side.
        const ZOLDrawing recoloured = ZOLViewerInput::Draw(viewer);
        EXPECT_NE(coloursOf(recoloured), before) << step;
        before = coloursOf(recoloured);
        // This call makes the viewer draw from scratch, so the next drawing owes nothing to the
        // recoloured shapes.
        viewer.Draw();
        const ZOLDrawing& fresh = ZOLViewerInput::Draw(viewer);
        ASSERT_EQ(recoloured.shapes.size(), fresh.shapes.size()) << step;
        for (std::size_t i = 0; i < fresh.shapes.size(); ++i) {
            EXPECT_EQ(recoloured.shapes[i].colour, fresh.shapes[i].colour) << step << ", shape " << i;
            EXPECT_TRUE(recoloured.shapes[i].attributes == fresh.shapes[i].attributes) << step << ", shape " << i;
        }
    }
}

// The share of the view that a fitted scene takes up. It has to agree with what Reframe uses,
// since the cameras that both produce are compared to within 1e-9.
constexpr double kFittedShare = 0.85;

/// Everything that the picture and the picks are made of, shape by shape.
void ExpectSameDrawing(const ZOLDrawing& kept, const ZOLDrawing& fresh, const std::string& step)
{
    // Fit All frames the bounds of the scene.
    EXPECT_TRUE(kept.bounds.GetLow() == fresh.bounds.GetLow() && kept.bounds.GetHigh() == fresh.bounds.GetHigh())
        << step;
    ASSERT_EQ(kept.shapes.size(), fresh.shapes.size()) << step;
    ASSERT_EQ(kept.nodes.size(), fresh.nodes.size()) << step;
    for (std::size_t i = 0; i < fresh.shapes.size(); ++i) {
        const ZOLShape &a = kept.shapes[i], &b = fresh.shapes[i];
        const auto where = [&] { return step + ", shape " + std::to_string(i); };
        ASSERT_EQ(a.kind, b.kind) << where();
        ASSERT_EQ(a.points.size(), b.points.size()) << where();
        for (std::size_t j = 0; j < a.points.size(); ++j) {
            EXPECT_NEAR(a.points[j].x, b.points[j].x, 1e-9) << where();
            EXPECT_NEAR(a.points[j].y, b.points[j].y, 1e-9) << where();
            EXPECT_NEAR(a.points[j].depth, b.points[j].depth, 1e-9) << where();
        }
        EXPECT_TRUE(a.attributes == b.attributes) << where();
        EXPECT_EQ(a.colour, b.colour) << where();
        // The leader is an index into the drawing's own shapes, as are the node numbers into its
        // nodes, so equality here also demands that both drawings list things in the same order.
        EXPECT_EQ(std::tuple(a.symbol, a.text, a.pickable, a.flat, a.pickId, a.node, a.leader.line),
                  std::tuple(b.symbol, b.text, b.pickable, b.flat, b.pickId, b.node, b.leader.line))
            << where();
        // Each shape is resolved through its own drawing, since its node number has a meaning only
        // there.
        EXPECT_EQ(kept.GetModel(a), fresh.GetModel(b)) << where();
    }
    for (std::size_t i = 0; i < fresh.nodes.size(); ++i)
        EXPECT_EQ(std::pair(kept.nodes[i].model, kept.nodes[i].parent),
                  std::pair(fresh.nodes[i].model, fresh.nodes[i].parent))
            << step << ", node " << i;
}

void ExpectSameCamera(const ZOLViewpoint::Camera& a, const ZOLViewpoint::Camera& b, const std::string& step)
{
    EXPECT_LT(a.target.DistanceTo(b.target), 1e-9) << step;
    // The tolerance grows with the scale: at a scale of 200 the two may differ by 2e-10.
    EXPECT_NEAR(a.scale, b.scale, 1e-12 * b.scale) << step;
    // Sight and up are compared by the length of their difference, so opposite directions fail,
    // which a test for parallelism would let through.
    EXPECT_LT((ZOLMathVector(a.sight) - ZOLMathVector(b.sight)).Norm(), 1e-12) << step;
    EXPECT_LT((ZOLMathVector(a.up) - ZOLMathVector(b.up)).Norm(), 1e-12) << step;
}

/// The representations that drew a feature.
std::set<const ZOLRep*> RepsOf(const ZOLDrawing& drawing, const ZOLISpecObject_var& feature)
{
    // The set holds addresses, so comparing two of them asks whether the very same representations
    // were used, not whether they look alike.
    std::set<const ZOLRep*> reps;
    for (const ZOLDrawing::Node& node : drawing.nodes) {
        if (feature == node.model)
            reps.insert(node.rep.Get());
    }
    return reps;
}

TEST_F(PartView, AChangeOfTheModelOrOfTheViewDrawsAgainOnlyWhatItChangesAsANewDrawingWould)
{
    ZOLViewer& viewer = user.Viewer();
    const ZOLISpecObject_var line = Feature("Line.1");
    const ZOLISpecObject_var untouched = Feature("Cylinder.1");
    const ZOLISpecObject_var result = Feature("Point.1");
    ZOLTransactions& history = ZOLIContainer::GetCurrent()->GetTransactions();
    // The move is committed as a transaction of its own before the steps begin, which gives the
    // first step something to undo and the second something to redo.
    const ZOLTransactions::Id move = history.Begin("Move");
    ZOLIHUXPoint_var(result)->GetParameter(1)->Valuate(30);
    result->Update();
    history.Commit(move);
    workbench.Editor().GetHSO()->AddElement(line.Get());
    auto* panel = new ZOLDlgDialog(nullptr, "Panel");
    ZOLHUXUISelector* field = nullptr;
    ZOLISO& previews = *workbench.Editor().GetISO();
    const auto previewedLine = MakeComponent<ZOLSt3DISO>(ZOL3DLineRep::CreateRep({0, 0, 50}, {40, 0, 50}));
    const auto previewedPoint = MakeComponent<ZOLSt3DISO>(ZOL3DPointRep::CreateRep({20, 20, 50}, ZOLSymbolType::Cross));

    const struct
    {
        const char* step;
        // Whether the cylinder, which no step changes, should still be drawn by the same
        // representations afterwards. It is false for hiding and showing the set, where the whole
        // part may be drawn again.
        bool keepsTheUntouched;
        std::vector<std::function<void()>> changes; ///< each is drawn before the next
    } steps[] = {
        {"undo the move of a point", true, {[&] { user.Undo(); }}},
        {"redo it", true, {[&] { user.Redo(); }}},
        {"colour a line", true, {[&] { ZOLILineicGraphicProperties_var(line)->SetColor(200, 10, 10); }}},
        {"hide the set that holds the line", false, {[&] {
             ZOLIVisProperties_var(line->GetFather())->SetHidden(true);
         }}},
        {"show it again", false, {[&] { ZOLIVisProperties_var(line->GetFather())->SetHidden(false); }}},
        {"add a point, then orbit",
         true,
         {[&] {
              workbench.AddPoint({5, 6, 7});
          },
          [&] { ZOLViewerInput::Orbit(viewer, 40, -25); }}},
        {"preselect the result, pan and undo",
         true,
         {[&] { workbench.Editor().GetPSO()->AddElement(result.Get()); }, [&] { ZOLViewerInput::Pan(viewer, 30, 12); },
          [&] { user.Undo(); }}},
        {"zoom in, redo and put the highlight out",
         true,
         {[&] { ZOLViewerInput::Zoom(viewer, 1.6, 300, 200); }, [&] { user.Redo(); },
          [&] { workbench.Editor().GetHSO()->Empty(); }}},
        // Texts make room for each other in the order of the whole drawing, which the features that show them keep by
        // being drawn again.
        {"show the dimensions of two points, then undo and redo the move of one",
         true,
         {[&] {
              for (const char* point : {"Point.1", "Point.2"})
                  ZOLIModelEvents_var(Feature(point))->Dispatch(ZOLMuiAppendConstraint(Feature(point)));
              EXPECT_GE(user.ViewerTexts().size(), 2u);
          },
          [&] { user.Undo(); }, [&] { user.Redo(); }}},
        // A panel's field names what it holds in the viewer, as a layer of its own.
        {"open a panel, name what its field holds and close it",
         true,
         {[&] {
              field = new ZOLHUXUISelector(panel, "Input");
              field->Set3DLabelText("Origin");
              panel->SetVisibility(Visibility::Shown);
          },
          [&] { field->SetFeature(result); }, [&] { panel->SetVisibility(Visibility::Hidden); }}},
        // A command's previews come and go beside the part, which stays as it was drawn.
        {"preview a line and a point, move the line, turn the view and take the point away",
         true,
         {[&] {
              previews.AddElement(previewedLine);
              previews.AddElement(previewedPoint);
          },
          [&] {
              previewedLine->SetRep(ZOL3DLineRep::CreateRep({0, 0, 50}, {40, 30, 60}));
              previews.UpdateElement(previewedLine);
          },
          [&] { ZOLViewerInput::Orbit(viewer, -20, 10); }, [&] { previews.RemoveElement(previewedPoint); }}},
    };
    // The viewpoint is taken by reference, so its camera can be read and put back around each
    // framing below.
    ZOLViewpoint& viewpoint = viewer.GetSceneViewpoint();
    for (const auto& [step, keepsTheUntouched, changes] : steps) {
        // Each step starts from a full drawing, so the representations noted next are those that
        // its changes have to keep.
        viewer.Draw();
        const std::set<const ZOLRep*> before = RepsOf(ZOLViewerInput::Draw(viewer), untouched);
        for (const auto& change : changes) {
            change();
            // Drawing after each change makes the viewer bring its drawing up to date one change
            // at a time; without it, the changes of a step would be merged into a single update.
            ZOLViewerInput::Draw(viewer);
        }
        // Fit All frames the bounds of what is drawn, and the view goes back.
        const ZOLViewpoint::Camera seen = viewpoint.GetCamera();
        viewer.Reframe();
        const ZOLViewpoint::Camera framed = viewpoint.GetCamera();
        viewpoint.SetCamera(seen);
        // Taken after the camera has gone to the framed view and back, so the kept drawing must
        // survive that detour as well as the changes.
        const ZOLDrawing kept = ZOLViewerInput::Draw(viewer);
        EXPECT_EQ(RepsOf(kept, untouched) == before, keepsTheUntouched) << step;
        // Picked before the viewer draws anew, so the answers come from the kept drawing. The same
        // positions are tried again below on the fresh one, and both lists must agree.
        const std::vector<const ZOLBaseUnknown*> picked = PickedAtEachShape(kept);

        viewer.Draw();
        ExpectSameDrawing(kept, ZOLViewerInput::Draw(viewer), step);
        EXPECT_EQ(picked, PickedAtEachShape(kept)) << step;
        // Framed as from drawings made afresh for it, before and after the new scale.
        for (int pass = 0; pass < 2; ++pass) {
            viewpoint.ReframeOn(ZOLViewerInput::Draw(viewer).bounds, kFittedShare);
            viewer.Draw();
        }
        ExpectSameCamera(framed, viewpoint.GetCamera(), step);
        // The next step must start from the camera that the changes left, not from the fitted one.
        viewpoint.SetCamera(seen);
    }
    // The last step took away the previewed point but left the line, so that is what remains to be
    // removed.
    previews.RemoveElement(previewedLine);
    user.Do("End the panel", [&] { panel->RequestDelayedDestruction(); });
}

TEST_F(PartView, WhatAChangeOfTheModelMovesIsPickedWhereItIsDrawn)
{
    const ZOLISpecObject_var point = Feature("Point.1");
    const ZOLMathPoint from = PositionOf(point);
    user.MoveTo(from);
    ASSERT_TRUE(workbench.Editor().GetPSO()->HasLeaf(point.Get()));
    // The value is passed as text with its unit: from x = 10 it would be "50.000000mm".
    ZOLIHUXPoint_var(point)->GetParameter(1)->ValuateFromText(std::to_string(from.GetX() + 40) + "mm");
    point->Update();

    // The pointer goes back to where it already stood. The point must be gone from there, which
    // fails if picking still uses the drawing made before the update.
    user.MoveTo(from);
    EXPECT_FALSE(workbench.Editor().GetPSO()->HasLeaf(point.Get()));
    user.MoveTo(PositionOf(point));
    EXPECT_TRUE(workbench.Editor().GetPSO()->HasLeaf(point.Get()));
}

TEST_F(PartView, APlaneIsPickedInsideItsSquareAndSeenThroughIt)
{
    const ZOLISpecObject_var plane = Feature("Plane.1");
    EXPECT_EQ(DimensionPickedAt({30, 20, 50}), 2);
    // The inside is the first shape of the plane and must be a filled facet with an alpha below
    // 128, that is, less than half opaque.
    const std::vector<ZOLShape> inside = ShapesOf(plane);
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(inside[0].kind, ZOLShape::Kind::Facet);
    EXPECT_LT(inside[0].colour.alpha, 128);
}

TEST_F(PartView, AFeatureOutsideThePartShowsBetweenItsCreateAndDeleteEvents)
{
    // The factory makes the point but nothing adds it to the part, so it stays undrawn even after
    // an update. The two events alone bring it into the view and take it out.
    const ZOLISpecObject_var point = ZOLIHUXFactory_var(ZOLIContainer::GetCurrent())->CreatePoint({1, 2, 3});
    point->Update();
    EXPECT_TRUE(ShapesOf(point).empty());

    ZOLIModelEvents_var(point)->Dispatch(ZOLCreate(point, workbench.Part()));
    EXPECT_EQ(ShapesOf(point).size(), 1u);
    ZOLIModelEvents_var(point)->Dispatch(ZOLDelete(point));
    EXPECT_TRUE(ShapesOf(point).empty());
}

TEST_F(PartView, DimensionsStandAtTheirFeatureAndFollowTheirValuesWhileTheyAreShown)
{
    using Texts = std::vector<std::string>;
    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    const ZOLIHUXOffset_var offset = workbench.Add(factory->CreateOffset(Feature("Plane.1"), 10));
    const ZOLIModelEvents_var events = offset;
    EXPECT_EQ(user.ViewerTexts(), Texts{});

    events->Dispatch(ZOLMuiAppendConstraint(offset));
    EXPECT_EQ(user.ViewerTexts(), Texts{"Offset=10mm"});
    const ZOLShape leader = ShapesOf(offset).at(2); // after the inside and the outline of the plane
    // The leader starts level with the middle of the plane's inside, and it cannot be picked, so
    // it does not stand in the way of the geometry behind it.
    EXPECT_NEAR(leader.points[0].y, ShapesOf(offset)[0].GetCentre().y, 1e-3);
    EXPECT_FALSE(leader.pickable);

    offset->GetDistance()->ValuateFromText("25mm");
    EXPECT_EQ(user.ViewerTexts(), Texts{"Offset=25mm"});
    const ZOLIHUXOffset_var other = factory->CreateOffset(Feature("Plane.1"), 3);
    // The dimensions take their values from another feature: the text shows the 3 mm of the second
    // offset although the first one still holds 25 mm.
    ZOLIDimVisualization_var(offset)->UpdateDimensions(other);
    EXPECT_EQ(user.ViewerTexts(), Texts{"Offset=3mm"});

    events->Dispatch(ZOLMuiRemoveConstraint(offset));
    EXPECT_EQ(user.ViewerTexts(), Texts{});
}

TEST_F(PartView, EachDimensionHangsOnItsOwnLeaderFromTheEndThatItMeasures)
{
    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    const ZOLISpecObject_var line = Feature("Line.1");
    const ZOLMathPoint centre = PositionOf(Feature("Point.1"));
    // The cylinder has lengths of 10 and 0, so its two ends lie 10 above the centre and at the
    // centre itself, and the two texts can be told apart by their values.
    const ZOLISpecObject_var cylinder = workbench.Add(
        factory->CreateCylinder(Feature("Point.1"), factory->CreateDirection(Feature("Plane.1")), 5, 10, 0));
    const auto [start, end] = EndsOf(line);
    const std::pair<const char*, ZOLMathPoint> cases[] = {
        {"Start=0mm", start}, {"End=0mm", end}, {"Length1=10mm", centre + 10 * ZOLMathK}, {"Length2=0mm", centre}};
    // The loop variable is an interface handle, so each feature is converted to its events
    // interface on the way in.
    for (const ZOLIModelEvents_var events : {line, cylinder})
        events->Dispatch(ZOLMuiAppendConstraint(events));

    const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer());
    for (const auto& [text, measured] : cases) {
        const ZOLShape* shown = drawing.FindText(text);
        ASSERT_TRUE(shown) << text << " among " << ::testing::PrintToString(drawing.GetTexts());
        // The leader is an index into the shapes of the drawing, and a negative value means that
        // there is none; this has to be ruled out before the lookup below.
        ASSERT_GE(shown->leader.line, 0) << text;
        // The first point of the leader is the end at the geometry, and it must lie within a pixel
        // of the measured end.
        const ZOLPixel from = drawing.shapes.at(shown->leader.line).points.front();
        const Pixel expected = user.PixelOf(measured);
        EXPECT_NEAR(from.x, expected.x, 1) << text;
        EXPECT_NEAR(from.y, expected.y, 1) << text;
    }
}

TEST_F(PartView, ALengthThatTheOptionsLeaveOutIsNoDimension)
{
    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    const ZOLIHUXCylinder_var cylinder = factory->CreateCylinder(Feature("Point.1"), nullptr, 5, 10, 20);
    const ZOLIHUXLine_var line = Feature("Line.1");
    const auto count = [](const ZOLIDimProvider_var& provider) { return provider->ListDimensions().Size(); };
    // The dimensions are listed without being shown. The line has its start and end, and the
    // cylinder has three.
    EXPECT_EQ(std::pair(count(cylinder), count(line)), std::pair(3, 2));
    // Symmetry takes one length from the cylinder and an infinite end takes one from the line, so
    // the counts fall from 3 and 2 to 2 and 1.
    cylinder->SetSymmetry(true);
    line->SetLengthType(ZOLHUXLineLengthType::InfiniteEnd);
    EXPECT_EQ(std::pair(count(cylinder), count(line)), std::pair(2, 1));
}

TEST_F(PartView, TheViewersMenuReframesOnWhatIsUnderThePointer)
{
    user.MoveTo(ZOLMathPoint(60, 20, 0));
    user.OpenMenuAtPointer();
    user.ChooseItem("Reframe On");
    // The point under the pointer must land in the middle of the view's width.
    EXPECT_NEAR(user.PixelOf({60, 20, 0}).x, Workbench::kViewWidth / 2.0, 1e-3);
    // The two points differ by 40 in y alone, and their distance across the screen must exceed
    // half the view, which shows that the command zooms in as well as centring.
    EXPECT_GT(user.PixelOf({60, 40, 0}).x - user.PixelOf({60, 0, 0}).x, Workbench::kViewWidth / 2.0);
}

} // namespace
