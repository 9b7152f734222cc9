/*
 * Turns pointer actions into picks, and picks into notifications sent from the manipulator under
 * the pointer or, over the bare scene, from a 3D viewer. An action passes through Take, which
 * settles any drag or open press, picks the strongest shape near the pixel, updates the hovered
 * manipulator and then sends what the action means. Hovered, pressed and menu-owning manipulators
 * are held by weak references, because a notification may lead to their end. The state is changed
 * before a closing notification goes out, so each opening one is closed at most once.
 */
#include "platform/editor/viewer/src/PointerRouter.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLDlgMenu.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPickTolerance = PickIndex::kTolerance;
constexpr double kReframedShare = 0.6;

/// How strongly a shape under the pointer claims the pick. The members count in order; of equals the last drawn wins.
struct Claim
{
    bool answers = false; ///< feedback that nobody listens to must not get in the way of what lies under it
    bool flat = false;
    unsigned priority = 0;
    int smallness = 0; ///< what is harder to hit wins
    bool manipulated = false;
    // Minus the distance in whole pixels: shapes 0.8 and 1.2 pixels away both score -1, and the
    // tie passes on to depth.
    double closeness = 0;
    double nearness = 0;

    // Compares the members in the order they are declared, so moving one changes what gets picked.
    auto operator<=>(const Claim&) const = default;
};

Claim ClaimOf(const ZOLShape& shape, const ZOLPixel& hit, const ZOLPixel& pointer, bool manipulated, bool selectable)
{
    // The remaining members keep their defaults, so among flat shapes that answer the last drawn
    // wins, however far each is from the pointer.
    if (shape.flat)
        return {.answers = manipulated, .flat = true};
    return {.answers = manipulated || selectable,
            .priority = shape.attributes.GetPriority(),
            .smallness = (shape.kind != ZOLShape::Kind::Facet) + (shape.kind == ZOLShape::Kind::Marker),
            .manipulated = manipulated,
            .closeness = -std::round(std::hypot(hit.x - pointer.x, hit.y - pointer.y)),
            .nearness = -hit.depth};
}

ZOLManipulator* ManipulatorOf(const ZOLDrawing& drawing, const ZOLShape& shape)
{
    // Climbs from the shape's own node to the root, so the innermost manipulator takes the shape
    // when they are nested.
    for (int node = shape.node; node >= 0; node = drawing.nodes[node].parent) {
        if (ZOLManipulator* manipulator = ZOLManipulator::Of(*drawing.nodes[node].rep))
            return manipulator;
    }
    return nullptr;
}

ZOLMathBox BoundsOf(const std::vector<ZOLShape>& shapes, const ZOLViewpoint& viewpoint)
{
    ZOLMathBox box;
    for (const ZOLShape& shape : shapes) {
        for (const ZOLPixel& point : shape.points)
            box.Add(viewpoint.Unproject(point));
    }
    return box;
}

} // namespace

PointerRouter::PointerRouter(ZOLViewer& viewer) : ZOLManipulator(&viewer, "BackgroundIndicator"), _Viewer(viewer)
{
    // Listening to the menu itself closes the context however the menu comes to be hidden, by a
    // new press or by other code.
    viewer.AddAnalyseNotificationCB(viewer.GetContextualMenu(), ZOLDlgContextualMenu::GetVisibilityNotification(),
                                    [this](ZOLCommand*, ZOLNotification*) { OnMenuShownOrHidden(); });
}

void PointerRouter::Take(ZOLPointerAction action, const ZOLPixel& pixel, ZOLPointerKeys keys)
{
    using enum ZOLPointerAction;
    // Stored before anything is sent, since hiding the menu below can send a ZOLEndContext that is
    // placed at this pixel.
    _LastPixel = pixel;
    if (action == Release)
        return ButtonUp(pixel);
    // During a drag nothing is picked or hovered, and leaving the view does not end it. If the
    // manipulator has died, moves are still swallowed until the button is released.
    if (_Button == Button::Dragging && (action == Move || action == Leave)) {
        const ZOLVar<ZOLManipulator> dragged = _Pressed.Get();
        if (dragged && action == Move)
            Send(dragged, dragged->Drag(PointerAt(pixel)));
        return;
    }
    if (action == Leave) {
        Hover({PointerAt(pixel)});
        if (std::exchange(_OverScene, false))
            Send(nullptr, MakeComponent<ZOLEndPreactivate>(PointerAt(pixel)));
        return;
    }

    // A press, double click or menu request first closes what is still open, so that a lost
    // release cannot leave a manipulator activated. With no button down, ButtonUp sends nothing.
    if (action != Move) {
        _Viewer.GetContextualMenu()->SetVisibility(Visibility::Hidden);
        ButtonUp(pixel);
    }
    // Picked after the closing notifications, as their listeners may have changed what is drawn.
    const Target target = Pick(pixel);
    Hover(target);
    if (action == Move) {
        _OverScene = !target.manipulator;
        Send(target.manipulator, MakeComponent<ZOLMove>(target.pointer));
    } else if (action == Press) {
        ButtonDown(target, keys);
    } else if (action == DoubleClick) {
        // A double click opens and closes the edit at once and leaves the button state at Up, so
        // the release that follows sends nothing.
        Send(target.manipulator, MakeComponent<ZOLEdit>(target.pointer));
        Send(target.manipulator, MakeComponent<ZOLEndEdit>(PointerAt(pixel)));
    } else {
        OpenMenu(target);
    }
}

ZOLPointer PointerRouter::PointerAt(const ZOLPixel& pixel) const
{
    return {&_Viewer, pixel, _Viewer.GetSceneViewpoint().GetViewLine(pixel)};
}

ZOLViewerLayer* PointerRouter::LayerSelecting(ZOLBaseUnknown* model) const
{
    // The first layer that accepts the model wins, so the order of the layers matters. A null
    // model belongs to none.
    for (const auto& layer : _Viewer._Layers) {
        if (model && layer && layer->IsSelectable(*model))
            return layer.Get();
    }
    return nullptr;
}

const PickIndex& PointerRouter::CurrentIndex()
{
    // New colours leave the shapes where they were.
    const ZOLDrawing& drawing = _Viewer.CurrentDrawing();
    // The viewer's first drawing is its first.
    if (_Viewer._Drawings != _IndexedDrawing) {
        // The count is compared only after CurrentDrawing was called, because that call may itself
        // make a new drawing and raise the count.
        _Index.Sort(drawing, _Viewer.GetMain2DViewpoint().GetViewport());
        _IndexedDrawing = _Viewer._Drawings;
    }
    return _Index;
}

// Sends no notification and leaves hover and button state alone, so it can be asked at any time
// without the user noticing.
ZOLViewerInput::Designation PointerRouter::Designate(const ZOLPixel& pixel, bool afresh)
{
    const auto designation = [](const Target& target) -> ZOLViewerInput::Designation {
        const ZOLPickPath* pick = target.pointer.pick ? &*target.pointer.pick : nullptr;
        return {pick ? pick->GetModel() : nullptr, target.manipulator.Get(), pick ? pick->GetCurrentSubElement() : 0};
    };
    if (!afresh)
        return designation(Pick(pixel));
    // With an empty index, which the drawing fills anew; the kept one is then put back as it was, for the next move.
    constexpr unsigned long kNoDrawing = ~0UL;
    auto kept = std::exchange(_Index, {});
    const unsigned long indexed = std::exchange(_IndexedDrawing, kNoDrawing);
    const Target target = Pick(pixel);
    _Index = std::move(kept);
    _IndexedDrawing = indexed;
    return designation(target);
}

PointerRouter::Target PointerRouter::Pick(const ZOLPixel& pixel)
{
    const PickIndex& index = CurrentIndex();
    // The index serves the drawing that the viewer shows now, and knows no other.
    const ZOLDrawing& drawing = _Viewer.CurrentDrawing();
    const ZOLShape* best = nullptr;
    ZOLPixel bestPoint;
    Claim bestClaim;
    ZOLManipulator* bestManipulator = nullptr;
    for (const int place : index.Near(pixel)) {
        const ZOLShape& shape = drawing.shapes[place];
        // The index only compares boxes; this is the test against the shape itself.
        const std::optional<ZOLPixel> point = shape.Hit(pixel, kPickTolerance);
        if (!point)
            continue;
        ZOLManipulator* manipulator = ManipulatorOf(drawing, shape);
        const Claim claim =
            ClaimOf(shape, *point, pixel, manipulator != nullptr, LayerSelecting(drawing.GetModel(shape)) != nullptr);
        // The first hit must be taken outright: a facet 2 pixels away has a closeness of -2, which
        // would lose to the 0 of an empty claim. Places come in drawing order, so >= lets the
        // later of two equals win.
        if (!best || claim >= bestClaim) {
            best = &shape;
            bestPoint = *point;
            bestClaim = claim;
            bestManipulator = manipulator;
        }
    }

    Target target{PointerAt(pixel)};
    if (!best)
        return target;
    const ZOLShape& shape = *best;
    const ZOLViewpoint& viewpoint = shape.flat ? _Viewer.GetMain2DViewpoint() : _Viewer.GetSceneViewpoint();
    ZOLBaseUnknown* model = drawing.GetModel(shape);
    // Lines and markers have no normal of their own and get one that faces the viewer.
    const ZOLMathVector normal = shape.kind == ZOLShape::Kind::Facet ? shape.normal : -viewpoint.GetCamera().sight;
    target.pointer.pick = ZOLPickPath{model, nullptr, viewpoint.Unproject(bestPoint), normal, shape.pickId};
    target.manipulator = bestManipulator;
    if (const ZOLViewerLayer* layer = LayerSelecting(model))
        layer->CompletePick(*target.pointer.pick, pixel);
    return target;
}

void PointerRouter::Hover(const Target& target)
{
    // A move within the same manipulator sends no second preactivation. One that has died reads as
    // null and gets no end.
    if (target.manipulator == _Hovered.Get())
        return;
    const ZOLPointer nowhere = PointerAt(target.pointer.pixel);
    if (const ZOLVar<ZOLManipulator> left = std::exchange(_Hovered, target.manipulator.Get()).Get())
        Send(left, MakeComponent<ZOLEndPreactivate>(nowhere));
    if (!target.manipulator)
        return;
    // The scene's own preactivation is ended before the manipulator's begins, so the two never
    // overlap.
    if (std::exchange(_OverScene, false))
        Send(nullptr, MakeComponent<ZOLEndPreactivate>(nowhere));
    Send(target.manipulator, MakeComponent<ZOLPreactivate>(target.pointer));
}

void PointerRouter::ButtonDown(const Target& target, ZOLPointerKeys keys)
{
    const ZOLVar<ZOLManipulator>& manipulator = target.manipulator;
    // Recorded before the press is sent, so that listeners already find the button down.
    _Pressed = manipulator.Get();
    _Button = manipulator ? Button::OnManipulator : Button::OnScene;
    // A manipulator is pressed the same with any key held; only a pick in the scene may be one more.
    if (keys.control && !manipulator)
        Send(manipulator, MakeComponent<ActivateOneMore>(target.pointer));
    else
        Send(manipulator, MakeComponent<ZOLActivate>(target.pointer));
    // Checked again after the press, whose listeners may have disabled the manipulator. If
    // BeginDrag refuses, the button stays OnManipulator and later moves pick and hover as usual.
    if (manipulator && manipulator->Responds() && manipulator->BeginDrag(target.pointer)) {
        _Button = Button::Dragging;
        Send(manipulator, MakeComponent<ZOLBeginManipulate>(target.pointer));
    }
}

void PointerRouter::ButtonUp(const ZOLPixel& pixel)
{
    const Button button = std::exchange(_Button, Button::Up);
    const ZOLVar<ZOLManipulator> manipulator = std::exchange(_Pressed, {}).Get();
    // A pressed manipulator that has died leaves null here, and its end must not go to the viewer,
    // which never saw the press. Only a press on the scene goes on without a manipulator.
    if (!manipulator && button != Button::OnScene)
        return;
    // The ends come in reverse order of the beginnings: the manipulation first, then the
    // activation.
    if (button == Button::Dragging)
        Send(manipulator, MakeComponent<ZOLEndManipulate>(PointerAt(pixel)));
    Send(manipulator, MakeComponent<ZOLEndActivate>(PointerAt(pixel)));
}

void PointerRouter::OpenMenu(const Target& target)
{
    ZOLDlgContextualMenu* menu = _Viewer.GetContextualMenu();
    if (ZOLSysDynamicCast<ZOLNavigation3DViewer>(&_Viewer))
        AddReframingEntries(target);
    // Over the bare scene the router itself is the sender, as the viewer's background indicator,
    // and not the viewer as for other notifications.
    const ZOLVar<ZOLManipulator> owner = target.manipulator ? target.manipulator.Get() : this;
    _MenuOwner = owner.Get();
    Send(owner, MakeComponent<ZOLContext>(target.pointer, menu));
    menu->SetVisibility(Visibility::Shown);
    // The listeners have had their chance to add entries by now. Hiding an empty menu also brings
    // the owner its ZOLEndContext.
    if (menu->GetChildCount() == 0)
        menu->SetVisibility(Visibility::Hidden);
}

void PointerRouter::AddReframingEntries(const Target& target)
{
    const auto add = [this](const std::string& name, bool offered, const std::function<void()>& action) {
        auto* entry = new ZOLDlgPushItem(_Viewer.GetContextualMenu(), name);
        entry->SetTitle(ZOLMsgCatalog::BuildMessage("ZOLViewer", name + ".Title"));
        entry->SetSensitivity(SensitiveIf(offered));
        entry->AddAnalyseNotificationCB(entry, entry->GetPushBActivateNotification(),
                                        [action](ZOLCommand*, ZOLNotification*) { action(); });
    };
    const auto addReframing = [&](const char* name, const ZOLMathBox& box) {
        // The box is captured by value, because the entry is used long after this method has
        // returned. An empty box leaves the entry visible but insensitive.
        add(name, !box.IsEmpty(), [this, box] { _Viewer.GetSceneViewpoint().ReframeOn(box, kReframedShare); });
    };
    const ZOLDrawing scene = _Viewer.DrawScene();
    const ZOLBaseUnknown* picked = target.pointer.pick ? target.pointer.pick->GetModel() : nullptr;
    const auto isPicked = [&](const ZOLShape& shape) { return picked && scene.GetModel(shape) == picked; };
    const auto isLit = [](const ZOLShape& shape) { return shape.attributes.GetColour() == ZOLColour::Highlight; };

    addReframing("ZOLAfrReframeOnPSOHdr", BoundsOf(scene.Select(isPicked), _Viewer.GetSceneViewpoint()));
    addReframing("ReframeOnHSO", BoundsOf(scene.Select(isLit), _Viewer.GetSceneViewpoint()));
    add("FitAllIn", true, [this] { _Viewer.Reframe(); });
}

void PointerRouter::OnMenuShownOrHidden()
{
    if (_Viewer.GetContextualMenu()->GetVisibility() == Visibility::Shown)
        return;
    // Emptying the owner first means that hiding the menu again, as Take does at each press, sends
    // nothing more.
    if (const ZOLVar<ZOLManipulator> owner = std::exchange(_MenuOwner, {}).Get())
        Send(owner, MakeComponent<ZOLEndContext>(PointerAt(_LastPixel)));
}

void PointerRouter::Send(const ZOLVar<ZOLManipulator>& manipulator, const ZOLNotification_var& notification)
{
    // Drag gives null when nothing was moved, and the router then stays silent.
    if (!notification)
        return;
    if (manipulator) {
        // A manipulator that no longer responds swallows the notification; it does not fall
        // through to the viewer.
        if (manipulator->Responds() && !manipulator->IsDestructionRequested())
            manipulator->SendNotification(manipulator.Get(), notification.Get());
    } else if (ZOLSysDynamicCast<ZOLNavigation3DViewer>(&_Viewer)) {
        _Viewer.SendNotification(&_Viewer, notification.Get());
    }
}
