/*
 * Draws a viewer's scene into a kept drawing that is reused until something it depends on changes,
 * and moves the camera that sees it. Draw throws the kept drawing away, while DrawNewColours only
 * publishes and leaves the change counts and _LayersChanged to tell CurrentDrawing how much to
 * redo. CurrentDrawing then recolours the kept shapes, redraws through DrawAgain, or starts from
 * nothing. The input functions at the end run as events of the event loop, and those that change
 * the view go through MoveCamera. Since _Kept, _Spare and the counts change inside const methods,
 * even a question such as GetSceneBounds can cause a redraw.
 */
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/viewer/src/PointerRouter.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/scene/ZOLRender.h"
#include "platform/scene/ZOLRepPath.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLGraphicWindow, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLViewerLayer, ZOLEventSubscriber);
ZOL_IMPLEMENT_CLASS(ZOLViewer, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLNavigation3DViewer, ZOLViewer);
ZOL_IMPLEMENT_CLASS(ZOLNavigation2DViewer, ZOLViewer);

namespace {

constexpr double kFittedShare = 0.85;
// A drag of 100 pixels turns the camera by 0.8 radians, about 46 degrees.
constexpr double kRadiansPerPixel = 0.008;

void DrawReps(ZOLRender& render)
{
    for (const ZOLRep_var& rep : render.GetViewpoint().GetReps())
        render.DrawRep(*rep);
}

/// Runs one event that changes where the viewpoint of the scene stands.
void MoveCamera(ZOLViewer& viewer, const std::function<void(ZOLViewpoint::Camera&, const ZOLViewpoint&)>& change)
{
    ZOLEventLoop::Dispatch([&] {
        ZOLViewpoint& viewpoint = viewer.GetSceneViewpoint();
        // This is a copy, so while `change` runs the viewpoint still answers with the old camera,
        // whatever has already been altered in the copy.
        ZOLViewpoint::Camera camera = viewpoint.GetCamera();
        change(camera, viewpoint);
        viewpoint.SetCamera(camera);
        // What is drawn stays, and is seen from elsewhere.
        viewer.DrawNewColours();
    });
}

} // namespace

ZOLViewerLayer::ZOLViewerLayer(ZOLViewer* viewer) : _Viewer(viewer)
{
    // A layer made without a viewer joins no list, and its DrawChanges does nothing.
    if (!viewer)
        return;
    // Entries that have become null are swept out only when another layer joins, so loops over
    // _Layers must test each entry.
    std::erase_if(viewer->_Layers, [](const auto& layer) { return !layer; });
    viewer->_Layers.emplace_back(this);
    // The others keep what they drew; the new layer draws into the next picture.
    viewer->_LayersChanged = true;
}

ZOLViewer* ZOLViewerLayer::GetViewer() const
{
    return _Viewer.Get();
}

// The plain way to redraw: it ignores the kept drawing and draws everything. True accepts the new
// drawing; an override that returns false makes the viewer start again from nothing.
bool ZOLViewerLayer::DrawAgain(ZOLRender& render, ZOLDrawing&, bool)
{
    Draw(render);
    return true;
}

void ZOLViewerLayer::DrawChanges()
{
    // The cast selects the const overload; without it this method would call itself without end.
    std::as_const(*this).DrawChanges();
}

void ZOLViewerLayer::DrawChanges() const
{
    if (ZOLViewer* viewer = GetViewer()) {
        // Set before publishing, so that a subscriber that asks for the drawing finds the flag up.
        // Without the flag, a change that no count shows would get no more than a recolouring.
        viewer->_LayersChanged = true;
        viewer->DrawNewColours();
    }
}

// A width or height below 1 becomes 1. Resize multiplies the scale by the smaller side of the
// previous viewport, so a side of 0 would bring the scale to 0.
ZOLViewer::ZOLViewer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style, int width, int height)
    : ZOLDialog(parent, name, style), _PreferredSize{std::max(width, 1), std::max(height, 1)},
      _Main2DViewpoint(MakeComponent<ZOL2DViewpoint>(this)), _Support(MakeComponent<ZOLGraphicWindow>()),
      _Menu(new ZOLDlgContextualMenu(this, "ViewerMenu", ZOLDlgContextualMenu::kTransient)),
      _Router(MakeComponent<PointerRouter>(*this))
{
    _Main2DViewpoint->SetViewport(_PreferredSize);
}

ZOLViewer::~ZOLViewer() = default;

void ZOLViewer::GetGraphicSize(float& width, float& height) const
{
    width = static_cast<float>(_Main2DViewpoint->GetViewport().width);
    height = static_cast<float>(_Main2DViewpoint->GetViewport().height);
}

ZOLViewpoint& ZOLViewer::ViewpointFor(const ZOLRep_var& rep) const
{
    // AddRep and RemoveRep both choose through here, so a rep is removed from the same viewpoint
    // it was added to.
    return ZOLSysDynamicCast<ZOL2DRep>(rep.Get()) ? GetMain2DViewpoint() : GetSceneViewpoint();
}

void ZOLViewer::AddRep(const ZOLRep_var& rep)
{
    ViewpointFor(rep).AddRep(rep);
}

void ZOLViewer::RemoveRep(const ZOLRep_var& rep)
{
    ViewpointFor(rep).RemoveRep(rep);
}

void ZOLViewer::Draw()
{
    ++_Changes;
    // What the kept drawing shows may be about to die.
    _Kept.reset();
    ZOLPublish(this, DrawEvent());
}

void ZOLViewer::DrawNewColours()
{
    ZOLPublish(this, DrawEvent());
}

void ZOLViewer::Draw(const ZOLRepPath& path)
{
    // A path without a viewpoint, or of another viewer, is ignored; otherwise the whole viewer is
    // redrawn, not just the path.
    if (path.GetViewpoint() && path.GetViewpoint()->GetViewer() == this)
        Draw();
}

void ZOLViewer::DrawScene(ZOLDrawing& drawing) const
{
    ZOLRender render(drawing, GetSceneViewpoint());
    // Layers come before reps here and in DrawAgain; keep the two orders alike, so that both ways
    // give the same picture.
    for (const auto& layer : _Layers) {
        if (layer)
            layer->Draw(render);
    }
    DrawReps(render);
}

ZOLDrawing ZOLViewer::DrawScene() const
{
    ZOLDrawing drawing;
    DrawScene(drawing);
    return drawing;
}

void ZOLViewer::DrawAll(ZOLDrawing& drawing) const
{
    DrawScene(drawing);
    DrawOverlay(drawing);
}

void ZOLViewer::DrawOverlay(ZOLDrawing& drawing) const
{
    // When the scene is itself seen through the 2D viewpoint, its reps are already drawn, and a
    // second pass would double them.
    if (&GetSceneViewpoint() != &GetMain2DViewpoint()) {
        // The overlay must not widen the bounds, which GetSceneBounds and Reframe take as those of
        // the scene alone.
        const ZOLMathBox sceneBounds = drawing.bounds;
        ZOLRender overlay(drawing, GetMain2DViewpoint());
        DrawReps(overlay);
        drawing.bounds = sceneBounds;
    }
    drawing.SpreadTexts();
}

std::array<unsigned long, 4> ZOLViewer::CountChanges() const
{
    const auto ofContent = [](const ZOLViewpoint& viewpoint) {
        // View changes are taken off so that moving the camera does not count as new content: 12
        // changes with 5 of the view give 7, and 13 with 6 still give 7.
        return viewpoint.GetChanges() - viewpoint.GetViewChanges();
    };
    return {_Changes, ofContent(GetSceneViewpoint()), ofContent(GetMain2DViewpoint()), ZOLRep::CountChanges()};
}

std::array<unsigned long, 2> ZOLViewer::CountViewChanges() const
{
    return {GetSceneViewpoint().GetViewChanges(), GetMain2DViewpoint().GetViewChanges()};
}

// Needs a kept drawing, which the layers may read while they draw into the new one, so it stays
// whole until they have all finished. On false it is left as it was, for the caller to drop.
bool ZOLViewer::DrawAgain(bool newView) const
{
    // Into the room of the drawing before, which saves the system as many fresh pages.
    std::unique_ptr<ZOLDrawing> drawing = _Spare ? std::move(_Spare) : std::make_unique<ZOLDrawing>();
    drawing->shapes.reserve(_Kept->shapes.size());
    drawing->nodes.reserve(_Kept->nodes.size());
    {
        ZOLRender render(*drawing, GetSceneViewpoint());
        for (const auto& layer : _Layers) {
            if (layer && !layer->DrawAgain(render, *_Kept, newView)) {
                drawing->shapes.clear();
                drawing->nodes.clear();
                return false;
            }
        }
        DrawReps(render);
    }
    DrawOverlay(*drawing);
    // What it still holds, it lets go of now.
    const ZOLDrawing emptied;
    _Kept->shapes.clear();
    _Kept->nodes.clear();
    // Clearing the lists leaves the box as it was, and the next drawing made in this room would
    // start with old bounds.
    _Kept->bounds = emptied.bounds;
    // The two drawings change places, so the next redraw reuses the room of the one just replaced.
    _Spare = std::exchange(_Kept, std::move(drawing));
    ++_Drawings;
    return true;
}

// The reference is good only until the next change: the drawing behind it may then be destroyed,
// or emptied to become the spare.
const ZOLDrawing& ZOLViewer::CurrentDrawing() const
{
    // Read before any drawing and stored as read, so a change counted during a full drawing shows
    // up as a difference at the next call.
    const std::array changes = CountChanges();
    const std::array views = CountViewChanges();
    const auto hasChanged = [](const auto& layer) { return layer && layer->HasChangedUnseen(); };
    if (_Kept && changes != _KeptChanges)
        _Kept.reset();
    // A layer that changed without saying so draws again like one that asked to.
    if (std::ranges::any_of(_Layers, hasChanged))
        _LayersChanged = true;
    // Only the layers know what their kept shapes depend on; the rest is drawn again.
    if (_Kept && (views != _KeptViews || _LayersChanged) && !DrawAgain(views != _KeptViews))
        _Kept.reset();
    _KeptViews = views;
    // Lowered before the recolouring and the full drawing, so a flag raised during either lasts
    // until the next call.
    _LayersChanged = false;
    // Sets of paths also change silently, and are published later or not at all: each layer looks for itself.
    if (_Kept) {
        const auto recolours = [this](const auto& layer) { return !layer || layer->Recolour(*_Kept); };
        // The first layer that refuses ends the loop; the drawing may be partly recoloured by
        // then, so it is dropped whole.
        if (!std::ranges::all_of(_Layers, recolours))
            _Kept.reset();
    }
    if (!_Kept) {
        // Drawn in place, where the layers can find it again to recolour it.
        _Kept = std::make_unique<ZOLDrawing>();
        DrawAll(*_Kept);
        _KeptChanges = changes;
        ++_Drawings;
    }
    return *_Kept;
}

ZOLMathBox ZOLViewer::GetSceneBounds() const
{
    // Kept with the drawing, which is drawn only as far as it has changed.
    return CurrentDrawing().bounds;
}

void ZOLViewer::Reframe()
{
    ZOLViewpoint& viewpoint = GetSceneViewpoint();
    const ZOLMathBox seen = GetSceneBounds();
    viewpoint.ReframeOn(seen, kFittedShare);
    // What keeps its size on the screen takes another room in the model once the scale has changed. The same box
    // gives the same frame.
    const ZOLMathBox framed = GetSceneBounds();
    // One correction at most: the box is not measured a third time.
    if (!(framed.GetLow() == seen.GetLow() && framed.GetHigh() == seen.GetHigh()))
        viewpoint.ReframeOn(framed, kFittedShare);
    // What is drawn stays, and is seen from elsewhere.
    DrawNewColours();
}

void ZOLViewer::SaveViewpoint()
{
    _SavedCamera = GetSceneViewpoint().GetCamera();
}

// Without a saved camera the view stays as it is, though the event is still published. The saved
// camera is kept, so this can be repeated.
void ZOLViewer::DisplayPreviousViewpoint()
{
    if (_SavedCamera)
        GetSceneViewpoint().SetCamera(*_SavedCamera);
    DrawNewColours();
}

ZOLManipulator* ZOLViewer::GetDefaultBackgroundIndicator() const
{
    return _Router.Get();
}

void ZOLViewer::CompleteDescription(ZOLControlDescription& description) const
{
    // This is the size asked for at construction; Resize does not alter it.
    description.pixelWidth = _PreferredSize.width;
    description.pixelHeight = _PreferredSize.height;
}

ZOLNavigation3DViewer::ZOLNavigation3DViewer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style, int width,
                                             int height)
    : ZOLViewer(parent, name, style, width, height), _Main3DViewpoint(MakeComponent<ZOL3DViewpoint>(this))
{
    _Main3DViewpoint->SetViewport(GetMain2DViewpoint().GetViewport());
    // Must come before LookAlong, because it sets a whole camera, whose unnamed fields take their
    // defaults.
    _Main3DViewpoint->SetCamera({.scale = 0.4});
    _Main3DViewpoint->LookAlong({-1, -1, -1}, ZOLMathK);
}

ZOLBaseUnknown_var ZOLNavigation3DViewer::SendObject(std::string_view className, ZOLNotification* notification)
{
    const auto* event = ZOLSysDynamicCast<ZOLVueNotification>(notification);
    if (event && className == ZOLIndicationSegment::ClassName())
        return MakeComponent<ZOLIndicationSegment>(event->GetViewLine());
    // Whatever is not answered here climbs to the father; without one the answer is null.
    return GetFather() ? GetFather()->SendObject(className, notification) : nullptr;
}

ZOLNavigation2DViewer::Box ZOLNavigation2DViewer::GetGlobalBoundingBox() const
{
    const ZOLMathBox box = GetSceneBounds();
    const ZOLMathPointf low = box.GetLow();
    const ZOLMathPointf high = box.GetHigh();
    // Both x values come first, then both y values, in the order that ReframeOn takes them.
    return {low.x, high.x, low.y, high.y};
}

void ZOLNavigation2DViewer::ReframeOn(float xMin, float xMax, float yMin, float yMax)
{
    ZOLMathBox box;
    box.Add({xMin, yMin, 0});
    box.Add({xMax, yMax, 0});
    // The box knows only the points of its texts, so they are left some room.
    constexpr double kShare = 0.88;
    GetMain2DViewpoint().ReframeOn(box, kShare);
}

void ZOLViewerInput::Pointer(ZOLViewer& viewer, ZOLPointerAction action, double x, double y)
{
    Pointer(viewer, action, x, y, {});
}

void ZOLViewerInput::Pointer(ZOLViewer& viewer, ZOLPointerAction action, double x, double y, ZOLPointerKeys keys)
{
    // One test covers both numbers, since a NaN or an infinity in either leaves the sum not
    // finite, even for opposite infinities.
    if (!std::isfinite(x + y))
        return;
    ZOLEventLoop::Dispatch([&] {
        // Holds the viewer until Take returns, in case handling the event releases the last other
        // handle to it.
        const ZOLVar<ZOLViewer> alive = &viewer;
        viewer._Router->Take(action, {x, y}, keys);
    });
}

const ZOLDrawing& ZOLViewerInput::DrawWhole(const ZOLViewer& viewer)
{
    // With nothing kept, CurrentDrawing can neither recolour nor draw again in part, and draws
    // everything from nothing.
    viewer._Kept.reset();
    return viewer.CurrentDrawing();
}

ZOLViewerInput::Designation ZOLViewerInput::DesignatedAt(ZOLViewer& viewer, double x, double y)
{
    return viewer._Router->Designate({x, y}, /*afresh=*/false);
}

ZOLViewerInput::Designation ZOLViewerInput::DesignatedAfresh(ZOLViewer& viewer, double x, double y)
{
    return viewer._Router->Designate({x, y}, /*afresh=*/true);
}

void ZOLViewerInput::AbandonDrag(ZOLViewer& viewer)
{
    // The release happens where the pointer was last seen, so ending the drag adds no movement.
    const ZOLPixel pixel = viewer._Router->GetLastPixel();
    Pointer(viewer, ZOLPointerAction::Release, pixel.x, pixel.y);
}

void ZOLViewerInput::Resize(ZOLViewer& viewer, int width, int height)
{
    const ZOLViewport before = viewer.GetMain2DViewpoint().GetViewport();
    if (width < 1 || height < 1 || (width == before.width && height == before.height))
        return;
    MoveCamera(viewer, [&](ZOLViewpoint::Camera& camera, const ZOLViewpoint&) {
        // Keeps the length of model seen across the smaller side: from 600 to 300 pixels, a scale
        // of 0.4 becomes 0.8, and both show 240 units.
        camera.scale *= static_cast<double>(std::min(before.width, before.height)) / std::min(width, height);
        viewer.GetSceneViewpoint().SetViewport({width, height});
        viewer.GetMain2DViewpoint().SetViewport({width, height});
        ZOLPublish(&viewer.GetSupport(), ZOLGraphicWindow::GRAPHICWINDOW_RESIZE());
    });
}

void ZOLViewerInput::Pan(ZOLViewer& viewer, double dx, double dy)
{
    MoveCamera(viewer, [&](ZOLViewpoint::Camera& camera, const ZOLViewpoint& viewpoint) {
        // The target moves against the drag so that the model follows the pointer: 50 pixels to
        // the right at scale 0.4 move it 20 units to the left.
        camera.target = camera.target + camera.scale * (dy * camera.up - dx * viewpoint.GetRightDirection());
    });
}

void ZOLViewerInput::Orbit(ZOLViewer& viewer, double dx, double dy)
{
    if (!ZOLSysDynamicCast<ZOLNavigation3DViewer>(&viewer))
        return;
    MoveCamera(viewer, [&](ZOLViewpoint::Camera& camera, const ZOLViewpoint& viewpoint) {
        // Both parts of the drag make one tilted axis and one turn: 30 and 40 pixels give a length
        // of 50, so 0.4 radians. The target is not touched, so the camera turns about it.
        const ZOLMathLine axis(ZOLMathO, dx * camera.up + dy * viewpoint.GetRightDirection());
        const auto turn = ZOLMathTransformation::Rotation(axis, -std::hypot(dx, dy) * kRadiansPerPixel);
        // Has to come before the next line, which takes the up direction across the sight as
        // already turned.
        camera.sight = turn * ZOLMathVector(camera.sight);
        camera.up = (turn * ZOLMathVector(camera.up)).Across(camera.sight);
    });
}

void ZOLViewerInput::Zoom(ZOLViewer& viewer, double factor, double x, double y)
{
    // Written this way round so that NaN is refused along with zero and negative factors.
    if (!(factor > 0))
        return;
    MoveCamera(viewer, [&](ZOLViewpoint::Camera& camera, const ZOLViewpoint& viewpoint) {
        // Keeps the point under the pointer in place. With factor 2 the target goes halfway
        // towards it: a point 40 units away at scale 0.4 is then 20 away at 0.2, still 100 pixels
        // from the middle.
        camera.target = viewpoint.Unproject({x, y}).Towards(camera.target, 1 / factor);
        camera.scale /= factor;
    });
}
