/*
 * These tests check which object hears a pointer action in a viewer, what a pick reports, and how
 * the drawing and the census follow changes to what is shown. The fixture makes a listener the
 * father of both the viewer and the manipulators, writes down each notification that reaches it as
 * sender and kind, and compares the resulting strings. Pixel positions are given relative to the
 * middle of the view, so the numbers in the tests match points of the XY plane until the view is
 * panned or zoomed.
 */
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/scene/ZOL2DReps.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLBagRep.h"
#include "tests/support/CleanTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using enum ZOLPointerAction;

class PointerEvents : public CleanTest
{
protected:
    PointerEvents()
    {
        // The default camera makes one model unit one pixel, with the origin at pixel (400, 300),
        // which Do relies on.
        viewer->GetSceneViewpoint().SetCamera({});
        viewer->SetFather(&listener);
        listener.AddAnalyseNotificationCB(
            nullptr, "ZOLVueNotification", [this](ZOLCommand* from, ZOLNotification* sent) {
                // The first three letters of the type name are cut off, so a ZOLMove from the
                // viewer reads "V:Move ".
                heard += from->GetName().Std() + ":" + std::string(sent->IsA()).substr(3) + " ";
            });
    }

    /// What the listener hears of an action at a point of the XY plane.
    std::string Do(ZOLPointerAction action, double x, double y)
    {
        ZOLViewerInput::Pointer(*viewer, action, 400 + x, 300 - y);
        // Handing the text over empties it as well, so the next call reports its own action alone.
        return std::exchange(heard, {});
    }

    ZOL3DRep_var ShowPoint(float x, float y)
    {
        const ZOL3DRep_var point = ZOL3DPointRep::CreateRep({x, y, 0}, ZOLSymbolType::Cross);
        viewer->AddRep(point);
        return point;
    }

    // Members are built in the order of their declaration, so the host is in place before the
    // viewer asks the frame for its main window.
    ZOLDialogHost host;
    ZOLCommand listener;
    ZOLViewer* viewer = new ZOLNavigation3DViewer(ZOLApplicationFrame::GetFrame()->GetMainWindow(), "V");
    std::string heard;
};

TEST_F(PointerEvents, AManipulatorTakesTheEventsOnItsRepresentationAndTheViewerTheRest)
{
    ZOL3DManipulator manipulator(&listener, "M", ShowPoint(10, 10), ZOLManipulator::PlaneTranslation);

    EXPECT_EQ(Do(Move, 50, 50), "V:Move ");
    // The point is at (10, 10), so a pointer 2 pixels away still picks it.
    EXPECT_EQ(Do(Move, 12, 10), "V:EndPreactivate M:Preactivate M:Move ");
    EXPECT_EQ(Do(Press, 12, 10), "M:Activate M:BeginManipulate ");
    EXPECT_EQ(Do(Move, 42, 30), "M:Manipulate ");
    EXPECT_EQ(Do(Release, 42, 30), "M:EndManipulate M:EndActivate ");
    // The position is the movement of the drag, (42, 30) less (12, 10), and not the place of the
    // point. The representation stays at (10, 10), where the double click and the menu below still
    // find it.
    EXPECT_EQ(manipulator.GetPosition().GetOrigin(), ZOLMathPoint(30, 20, 0));
    EXPECT_EQ(Do(DoubleClick, 10, 10), "M:Edit M:EndEdit ");
    EXPECT_EQ(Do(Press, 80, 0), "M:EndPreactivate V:Activate ");

    ASSERT_EQ(Do(Release, 80, 0), "V:EndActivate ");
    EXPECT_EQ(Do(Context, 10, 10), "M:Preactivate M:Context ");
    EXPECT_EQ(ZOLDialogHost::GetMenuEntries().size(), 3u);
    ZOLDialogHost::CloseMenu();
    // Closing the menu does not go through Do, so the text is read directly.
    EXPECT_EQ(heard, "M:EndContext ");
}

TEST_F(PointerEvents, AManipulatorMayBeDestroyedInTheMiddleOfItsDrag)
{
    auto* manipulator = new ZOL3DManipulator(&listener, "M", ShowPoint(0, 0), ZOLManipulator::PlaneTranslation);
    // The manipulator destroys itself in its own callback, while the viewer is still sending the
    // drag to it. This is also what ends its life, as it was made with new and nothing else
    // deletes it.
    manipulator->AddAnalyseNotificationCB(manipulator, ZOLManipulator::GetZOLManipulate(),
                                          [=](ZOLCommand*, ZOLNotification*) { manipulator->Destroy(); });
    Do(Press, 0, 0);
    Do(Move, 5, 0);

    // The rest of the drag goes to nobody: the viewer does not take it over before the button is
    // released.
    EXPECT_EQ(Do(Move, 9, 0), "");
    EXPECT_EQ(Do(Release, 9, 0), "");
    EXPECT_EQ(Do(Move, 0, 0), "V:Move ");
}

TEST_F(PointerEvents, WhatIsPickedFollowsTheSceneAndGoesBeyondTheEdgesOfTheViewer)
{
    ZOL3DManipulator beyond(&listener, "Beyond", ShowPoint(-420, 0)); // 20 pixels left of the viewer
    EXPECT_EQ(Do(Move, -418, 0), "Beyond:Preactivate Beyond:Move ");

    // The pan takes the point from -420 to -390, so the old place is free and the new one answers.
    ZOLViewerInput::Pan(*viewer, 30, 0);
    EXPECT_EQ(Do(Move, -418, 0), "Beyond:EndPreactivate V:Move ");
    EXPECT_EQ(Do(Move, -390, 0), "V:EndPreactivate Beyond:Preactivate Beyond:Move ");

    ZOL3DManipulator added(&listener, "Added", ShowPoint(0, 0));
    // The added point lies at the origin of the model, which the pan has moved to 30.
    EXPECT_EQ(Do(Move, 30, 0), "Beyond:EndPreactivate Added:Preactivate Added:Move ");
}

TEST_F(PointerEvents, TheOverlayIsPickedFirstAndDoesNotFollowTheScene)
{
    ZOL3DManipulator inScene(&listener, "Scene", ShowPoint(20, 0));
    const auto mark = MakeComponent<ZOL2DPointRep>(ZOLMathPoint2Df{20, 0}, ZOLSymbolType::Dot);
    ZOL2DManipulator inOverlay(&listener, "Overlay", mark);
    viewer->AddRep(mark);

    EXPECT_EQ(Do(Move, 20, 0), "Overlay:Preactivate Overlay:Move ");
    // Zooming by 3 about the middle takes the scene's point from 20 to 60 while the overlay's mark
    // stays at 20, so the two can now be picked apart.
    ZOLViewerInput::Zoom(*viewer, 3, 400, 300);
    EXPECT_EQ(Do(Move, 20, 0), "Overlay:Move ");
    EXPECT_EQ(Do(Move, 60, 0), "Overlay:EndPreactivate Scene:Preactivate Scene:Move ");
}

TEST_F(PointerEvents, APickOnAFaceGivesThePointAndTheNormalOfTheNearestOne)
{
    ZOLISO set(viewer);
    const ZOLBody_var edge = ZOLShapes::Segment({-50, -50, 0}, {50, -50, 0});
    // This face rises from y = -50 at 45 degrees, so above (10, 0) it stands at z = 50, in front
    // of the flat one at z = 0. Its normal is square to both the edge and (0, 1, 1), hence (0, -1,
    // 1).
    const ZOLBody_var sloping = ZOLShapes::Extrusion(*edge, ZOLMathDirection(0, 1, 1), 0, 200);
    const ZOLBody_var flat = ZOLShapes::Extrusion(*edge, ZOLMathJ, 0, 100);
    set.AddElement(sloping);
    set.AddElement(flat);
    ZOLPickPath pick;
    viewer->AddAnalyseNotificationCB(viewer, "ZOLActivate", [&](ZOLCommand*, ZOLNotification* sent) {
        pick = *ZOLSysDynamicCast<ZOLActivate>(sent)->GetPickPath();
    });

    Do(Press, 10, 0);

    EXPECT_EQ(pick.GetModel(), sloping.Get());
    EXPECT_NEAR(pick.GetPoint().DistanceTo({10, 0, 50}), 0, 1e-6);
    EXPECT_TRUE(pick.GetNormal().IsParallel({0, -1, 1}));
}

TEST_F(PointerEvents, WhatADrawnRepresentationChangesInPlaceShowsInTheNextDrawing)
{
    const auto marker = MakeComponent<ZOL3DMarkerGP>(ZOLMathPointf{}, ZOLSymbolType::Cross);
    const ZOL3DCustomRep_var custom = ZOL3DCustomRep::CreateRep(marker, {});
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->AddChild(custom);
    viewer->AddRep(bag);
    // Each call draws again, and the viewer is not told of the change, so a stale drawing would
    // show up as the old symbol.
    const auto symbolShown = [this] {
        const std::vector<ZOLShape> markers = ZOLViewerInput::Draw(*viewer).Select(ZOLShape::Kind::Marker);
        return markers.empty() ? std::string("none") : std::to_string(static_cast<int>(markers[0].symbol));
    };
    const std::string cross = symbolShown();
    ASSERT_NE(cross, "none");
    // The changes add up: showing the representation again must bring back the dot from the first
    // change, not the original cross.
    const struct
    {
        const char* change;
        std::function<void()> make;
        std::string shown;
    } changes[] = {
        {"a primitive's symbol", [&] { marker->SetSymbol(ZOLSymbolType::Dot); },
         std::to_string(static_cast<int>(ZOLSymbolType::Dot))},
        {"a representation's show mode", [&] { custom->SetShowMode(ZOLShowMode::Hidden); }, "none"},
        {"its mode again", [&] { custom->SetShowMode(ZOLShowMode::Shown); },
         std::to_string(static_cast<int>(ZOLSymbolType::Dot))},
        {"a bag's children", [&] { bag->Empty(); }, "none"},
    };
    for (const auto& [change, make, shown] : changes) {
        make();
        EXPECT_EQ(symbolShown(), shown) << change;
    }
}

TEST_F(PointerEvents, TheCensusCountsTheElementsOfASetAndACommandLeavesItWhenItDies)
{
    const auto count = [] { return ZOLCensus::Take().Count("temporary representations"); };
    ZOLISO set(viewer);
    const auto element = MakeComponent<ZOLSt3DISO>(ZOL3DPointRep::CreateRep({}, ZOLSymbolType::Dot));
    set.AddElement(element);
    // Adding the same element twice counts once, and one removal is enough to bring the count to
    // zero at the end.
    set.AddElement(element);
    {
        // The command dies at the end of this block while the set lives on, so it has to leave the
        // set by itself before the next drawing.
        ZOLCommand command;
        set.AddElement(&command);
        EXPECT_EQ(count(), 2);
    }
    EXPECT_EQ(ZOLViewerInput::Draw(*viewer).shapes.size(), 1u);
    set.RemoveElement(element);
    EXPECT_EQ(count(), 0);
}

} // namespace
