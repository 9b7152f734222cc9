// The scripted user in the tree and in the viewers.

#include "workbench/user/User.h"

#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"

namespace {

Pixel ToPixel(const ZOLPixel& pixel)
{
    return {pixel.x, pixel.y};
}

} // namespace

ZOLISpecObject_var User::Feature(std::string_view name) const
{
    // An empty handle counts as false, so an unknown name falls through to the refusal and callers
    // can use the result without a null test.
    if (ZOLISpecObject_var feature = _Workbench.Find(name))
        return feature;
    throw Refusal("the part has no feature \"" + std::string(name) + '"');
}

void User::Pick(std::string_view feature)
{
    Pick(Feature(feature));
}

void User::Pick(const ZOLISpecObject_var& feature)
{
    RequireFreeHands();
    // Only the feature changes here, while `Point` replaces the whole hand and so drops the
    // feature again.
    _Hand.feature = feature.GetImpl();
    ZOLEditorHost::ClickInTree(feature);
    Step("Pick " + feature->GetDisplayName().Std());
}

void User::PickTogether(const std::vector<ZOLISpecObject_var>& features)
{
    RequireFreeHands();
    // `Do` makes the whole selection one event, so nothing is clicked one by one.
    Do("Pick " + std::to_string(features.size()) + " features together",
       [&] { ZOLEditorHost::SelectTogether(features); });
}

void User::Edit(std::string_view feature)
{
    Edit(Feature(feature));
}

void User::Edit(const ZOLISpecObject_var& feature)
{
    // Without a running command the first click only selects, and the edition empties the selection again.
    if (CommandCount() > 0) {
        // This is the first click of the two, which the running command takes as a pick.
        // `DoubleClickAfterPick` then adds the second.
        RequireFreeHands();
        ZOLEditorHost::ClickInTree(feature);
    }
    DoubleClickAfterPick(feature);
}

void User::DoubleClickAfterPick(const ZOLISpecObject_var& feature)
{
    RequireFreeHands();
    _Hand.feature = feature.GetImpl();
    // Read before the double click, so the step and the refusal give the name that the feature had
    // when it was clicked.
    const std::string name = feature->GetDisplayName().Std();
    // The count has to be taken before the double click, which may itself start a command. With a
    // command running, the result of the double click is ignored; without one, false means that
    // nothing edits the feature, and the user is refused.
    if (CommandCount() > 0) {
        ZOLEditorHost::DoubleClickInTree(feature);
        return Step("Double-click " + name);
    }
    if (!ZOLEditorHost::DoubleClickInTree(feature))
        throw Refusal("no command edits " + name);
    Step("Edit " + name);
}

ZOLViewer& User::Viewer(std::string_view viewer) const
{
    if (viewer.empty())
        return _Workbench.Viewer();
    // `Control` already refuses an unknown name, so the refusal below is for a control that exists
    // but is of another kind.
    if (auto* found = ZOLSysDynamicCast<ZOLViewer>(&Control(viewer)))
        return *found;
    throw Refusal('"' + std::string(viewer) + "\" is not a viewer");
}

Pixel User::PixelOf(const ZOLMathPoint& point) const
{
    // The model matrix goes first: the viewpoint projects the point as the editor places it, not
    // as the part stores it.
    return ToPixel(_Workbench.Viewer().GetMain3DViewpoint().Project(_Workbench.Editor().GetModelMatrix() * point));
}

Pixel User::PixelOf(std::string_view viewer, double x, double y) const
{
    return ToPixel(Viewer(viewer).GetMain2DViewpoint().Project({x, y, 0}));
}

Pixel User::PixelOfText(std::string_view text) const
{
    // The viewer is drawn anew for each call, so the pixel found holds only until the view or the
    // drawing changes.
    const ZOLDrawing drawing = ZOLViewerInput::Draw(Viewer());
    if (const ZOLShape* shape = drawing.FindText(text))
        return ToPixel(shape->GetCentre());
    throw Refusal("the viewer shows no text \"" + std::string(text) + '"');
}

std::vector<std::string> User::ViewerTexts(std::string_view viewer) const
{
    return ZOLViewerInput::Draw(Viewer(viewer)).GetTexts();
}

void User::Point(ZOLViewer& viewer, ZOLPointerAction action, Pixel pixel)
{
    Point(viewer, action, pixel, {});
}

void User::Point(ZOLViewer& viewer, ZOLPointerAction action, Pixel pixel, ZOLPointerKeys keys)
{
    // Tested before anything is stored, so a refused action leaves the hand, the pointer and the
    // last notice as they were. When a message is shown, its text is added to the reason.
    if (const std::string refusal = ZOLDialogHost::WhyUnreachable(viewer); !refusal.empty())
        throw Refusal(Message().empty() ? refusal : refusal + ": " + Message());
    const bool passing = action == ZOLPointerAction::Move || action == ZOLPointerAction::Leave;
    if (!passing) {
        // A click is the next action, also where no step follows it, as in the window: what the last notice told,
        // and the field that it marked, are done with.
        ZOLDialogHost::TakeNotice();
        _Notice.clear();
        if (!ZOLDialogHost::GetMenuEntries().empty())
            ZOLDialogHost::CloseMenu();
    }

    // Stored before the event is sent, because the event may destroy the viewer. The reference is
    // weak, so `PointAgain` and `ClickAt` can tell afterwards that it is gone.
    _PointedViewer = &viewer;
    _Pointer = pixel;
    _Hand = {.control = &viewer, .pixel = pixel};
    ZOLViewerInput::Pointer(viewer, action, pixel.x, pixel.y, keys);
}

// Repeats the last pixel in the last viewer, so some `Point` call must have come before. It
// refuses if there was none or if that viewer has been destroyed.
void User::PointAgain(ZOLPointerAction action, ZOLPointerKeys keys)
{
    auto* viewer = ZOLSysDynamicCast<ZOLViewer>(_PointedViewer.Get());
    if (!viewer)
        throw Refusal("the pointer is in no viewer");
    Point(*viewer, action, _Pointer, keys);
}

void User::MoveTo(Pixel pixel, std::string_view viewer)
{
    Point(Viewer(viewer), ZOLPointerAction::Move, pixel);
    Step("Move the pointer");
}

void User::Press()
{
    PointAgain(ZOLPointerAction::Press, {});
    Step("Press the mouse button");
}

void User::Release()
{
    PointAgain(ZOLPointerAction::Release, {});
    Step("Release the mouse button");
}

void User::ClickAt(Pixel pixel, std::string_view viewer)
{
    ClickAt(pixel, ZOLPointerKeys{}, viewer);
}

void User::ClickAt(const ZOLMathPoint& point, ZOLPointerKeys keys)
{
    ClickAt(PixelOf(point), keys);
}

// The move comes first because it sets the viewer and pixel that the press and the release reuse.
// The three events are reported as one step.
void User::ClickAt(Pixel pixel, ZOLPointerKeys keys, std::string_view viewer)
{
    Point(Viewer(viewer), ZOLPointerAction::Move, pixel, keys);
    PointAgain(ZOLPointerAction::Press, keys);
    // The press may have opened a message, or closed the panel that held the viewer.
    if (_PointedViewer && CanReach(*_PointedViewer.Get()))
        PointAgain(ZOLPointerAction::Release, keys);
    else
        AbandonDrag();
    Step(keys.control ? "Click in the viewer with the control key" : "Click in the viewer");
}

void User::AbandonDrag()
{
    if (auto* viewer = ZOLSysDynamicCast<ZOLViewer>(_PointedViewer.Get()))
        ZOLViewerInput::AbandonDrag(*viewer);
}

// The pointer passes through the midpoint, so the viewer gets two moves with the button down: from
// (100, 40) to (60, 60) it goes by (80, 50).
void User::Drag(Pixel from, Pixel to, std::string_view viewer)
{
    Point(Viewer(viewer), ZOLPointerAction::Move, from);
    PointAgain(ZOLPointerAction::Press, {});
    Point(Viewer(viewer), ZOLPointerAction::Move, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    Point(Viewer(viewer), ZOLPointerAction::Move, to);
    PointAgain(ZOLPointerAction::Release, {});
    Step("Drag in the viewer");
}

void User::OpenMenuAtPointer()
{
    // Sent at the pixel where the pointer already is. Later moves leave the menu open, but a press
    // closes it, as `Point` does for an action that is not passing.
    PointAgain(ZOLPointerAction::Context, {});
    Step("Right-click in the viewer");
}

void User::Zoom(double factor)
{
    const ZOLViewport area = _Workbench.Viewer().GetMain3DViewpoint().GetViewport();
    // The zoom is given the middle of the viewport, (590, 380) for 1180 by 760 pixels. A factor of
    // exactly 1 is reported as "Zoom out".
    Do(factor > 1 ? "Zoom in" : "Zoom out",
       [&] { ZOLViewerInput::Zoom(Viewer(), factor, area.width / 2.0, area.height / 2.0); });
}

void User::LookAlong(const ZOLMathVector& sight, const ZOLMathVector& up)
{
    Do("Turn the view", [&] { _Workbench.Viewer().GetMain3DViewpoint().LookAlong(sight, up); });
}

void User::FitAll()
{
    Do("Fit all in", [this] { _Workbench.FitAll(); });
}
