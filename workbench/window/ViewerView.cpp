/*
 * Joins a platform viewer to a Qt widget. Picking goes through the driver as posted tasks, while
 * orbiting, panning, zooming and resizing act on the viewer at once and then call ShowChanges.
 * That asks the frame record which pixels differ and schedules a repaint of those, and paintEvent
 * later draws the shapes that reach into the region Qt hands it.
 */
#include "workbench/window/ViewerView.h"

#include "workbench/user/User.h"
#include "workbench/window/PainterCanvas.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

/// The directions of the three axes, in the bottom left corner.
void DrawTriad(ZOLCanvas& canvas, const ZOLViewpoint& viewpoint)
{
    constexpr double kMargin = 52, kLength = 28, kLetter = 14;
    const ZOLPixel origin{kMargin, viewpoint.GetViewport().height - kMargin};
    const std::tuple<ZOLMathVector, const char*, ZOLRgba> axes[] = {
        {ZOLMathI, "x", {240, 120, 110}}, {ZOLMathJ, "y", {130, 210, 130}}, {ZOLMathK, "z", {130, 175, 255}}};
    for (const auto& [axis, letter, colour] : axes) {
        // The axis is projected on the screen's two directions, with y negated because pixels
        // count downwards. An axis that points at the eye gives 0 and 0, so its line shrinks to
        // the origin.
        const double dx = axis.Dot(viewpoint.GetRightDirection());
        const double dy = -axis.Dot(viewpoint.GetUpDirection());
        canvas.DrawPolyline(std::array{origin, ZOLPixel{origin.x + kLength * dx, origin.y + kLength * dy}},
                            {colour, 1.5});
        // Puts the letter's middle 28 + 14 * 2 / 3, about 37 pixels, from the origin, so that it
        // clears the end of the line at 28; half a letter is then taken off to get its corner.
        const double reach = kLength + kLetter * 2 / 3;
        canvas.DrawText(letter, {origin.x + reach * dx - kLetter / 2, origin.y + reach * dy - kLetter / 2}, kLetter,
                        kLetter, colour);
    }
}

} // namespace

ViewerView::ViewerView(ZOLDialog& viewer, Driver& driver, QWidget* parent) : ViewOn(viewer, driver, parent)
{
    const ZOLControlDescription description = viewer.Describe();
    _AskedSize = {description.pixelWidth, description.pixelHeight};
    // Without tracking, Qt reports moves only while a button is down, and nothing would be posted
    // as the pointer merely passes over.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt then leaves out erasing the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Looked up afresh at each use and null when the control is no viewer, so callers test it.
ZOLViewer* ViewerView::Viewer() const
{
    return ZOLSysDynamicCast<ZOLViewer>(Control());
}

void ViewerView::Show(const ZOLControlDescription&)
{
    ShowChanges();
}

// Asking for the changes also records the new picture as shown, so the region has to reach update:
// if it were dropped, those pixels would stay stale until something else repainted them.
void ViewerView::ShowChanges()
{
    // Only where the picture has changed: most actions change a few shapes of a large scene, or none. A change of the
    // view changes it all, and the record of what is shown follows it, so that the next change repaints only itself.
    update(Viewer() ? _Frame.Changes(*Viewer(), size()) : QRegion(rect()));
}

void ViewerView::PostPointer(ZOLPointerAction action, QPointF position, Qt::KeyboardModifiers modifiers)
{
    const ZOLPointerKeys keys{.control = modifiers.testFlag(Qt::ControlModifier),
                              .shift = modifiers.testFlag(Qt::ShiftModifier)};
    // The task holds a weak reference, since the viewer may be gone by the time it runs.
    _Driver.Post([viewer = ZOLSysWeakRef(Viewer()), action, position, keys](User& user) {
        // Moves and leaves are dropped when the user cannot reach the viewer; presses, releases
        // and the rest are passed on regardless.
        const bool passing = action == ZOLPointerAction::Move || action == ZOLPointerAction::Leave;
        if (viewer && (!passing || user.CanReach(*viewer.Get())))
            user.Point(*viewer.Get(), action, {position.x(), position.y()}, keys);
    });
}

void ViewerView::paintEvent(QPaintEvent* event)
{
    PainterCanvas canvas(*this);
    if (!Viewer())
        return;
    _Frame.Paint(*Viewer(), event->region(), size(), canvas);
    // Drawn last, so that the axes lie over the shapes.
    if (ZOLSysDynamicCast<ZOLNavigation3DViewer>(Viewer()))
        DrawTriad(canvas, Viewer()->GetSceneViewpoint());
}

void ViewerView::resizeEvent(QResizeEvent*)
{
    // The viewer must have its new size before the changes are asked for, as they are worked out
    // from its viewport.
    if (Viewer())
        ZOLViewerInput::Resize(*Viewer(), width(), height());
    ShowChanges();
}

void ViewerView::mousePressEvent(QMouseEvent* event)
{
    _Anchor = event->position();
    _Navigating = false;
    if (event->button() == Qt::LeftButton)
        PostPointer(ZOLPointerAction::Press, event->position(), event->modifiers());
}

void ViewerView::mouseMoveEvent(QMouseEvent* event)
{
    // A held right or middle button takes the move for navigation, even when the left one is down
    // too.
    if (event->buttons() & (Qt::RightButton | Qt::MiddleButton))
        Navigate(*event);
    else
        PostPointer(ZOLPointerAction::Move, event->position(), event->modifiers());
}

void ViewerView::Navigate(const QMouseEvent& event)
{
    const QPointF shift = event.position() - _Anchor;
    // Stays true until the next press, so coming back near the start does not turn a drag into a
    // click. With a drag distance of 10, a shift of (3, 4) counts 7 and is still a click.
    _Navigating |= shift.manhattanLength() >= QApplication::startDragDistance();
    if (!_Navigating || !Viewer())
        return;
    const bool panning = event.buttons() & Qt::MiddleButton || event.modifiers() & Qt::ShiftModifier;
    (panning ? ZOLViewerInput::Pan : ZOLViewerInput::Orbit)(*Viewer(), shift.x(), shift.y());
    // Each move is thus applied as a step from the last one; before the threshold the anchor
    // stays, so the first step includes the whole way so far.
    _Anchor = event.position();
    ShowChanges();
}

void ViewerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        PostPointer(ZOLPointerAction::Release, event->position(), event->modifiers());
    } else if (event->button() == Qt::RightButton && !_Navigating) {
        // Set before the post, so that it is in place when the task runs. A right button that has
        // navigated asks for no menu.
        _Driver.menuPosition = event->globalPosition().toPoint();
        PostPointer(ZOLPointerAction::Context, event->position(), event->modifiers());
    }
}

// Qt sends this in place of the second press, so for the other buttons it has to reset the anchor
// as a press does.
void ViewerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PostPointer(ZOLPointerAction::DoubleClick, event->position(), event->modifiers());
    else
        mousePressEvent(event);
}

void ViewerView::wheelEvent(QWheelEvent* event)
{
    constexpr double kZoomPerNotch = 1.15;
    // One notch is 120 units. Two notches zoom by 1.15 squared, 1.3225, half a notch by about
    // 1.07, and a notch back by 1 / 1.15, which undoes one forward exactly.
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    if (Viewer())
        ZOLViewerInput::Zoom(*Viewer(), std::pow(kZoomPerNotch, notches), event->position().x(), event->position().y());
    ShowChanges();
}

void ViewerView::leaveEvent(QEvent*)
{
    PostPointer(ZOLPointerAction::Leave, {});
}
