// What the viewer's picture costs in the real window: after a change of the model, after a change of the view, and
// what bare Qt needs to paint the same primitives.

#include "benchmarks/WindowHarness.h"
#include "workbench/user/Measures.h"

#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// Undo, then redo, of a Translate of one point, each to its painted frame.
void WindowUndo(benchmark::State& state)
{
    WindowOnLargePart window(state.range(0));
    User& user = window.user;
    // Through the window, which then offers the undo.
    window.Window().Post([moved = window.points[1]](User& user) {
        user.Start("Translate");
        user.Click("DirectionSelector");
        user.Pick("xy plane");
        user.Type("Distance", "30mm");
        user.Click("Bag");
        user.Pick(moved);
        user.Ok();
    });
    window.Settle();
    const ZOLISpecObject_var result = user.Feature("Translate.1");
    const ZOLMathPoint place = PositionOf(result);

    QWidget& undo = window.WidgetOf("Undo");
    QWidget& redo = window.WidgetOf("Redo");
    for (auto _ : state) {
        window.Click(undo);
        window.Click(redo);
    }

    const int paints = window.ViewerPaints();
    window.Click(undo);
    Require(!user.HasFeature("Translate.1"), "the undo takes the result away");
    window.Click(redo);
    Require(user.HasFeature("Translate.1") && PositionOf(user.Feature("Translate.1")).DistanceTo(place) < 1e-9,
            "the redo brings the result back where it was");
    Require(window.ViewerPaints() >= paints + 2, "the viewer paints both");
}
BENCHMARK(WindowUndo)->Apply(SmallAndLargePart);

/// A drag with the menu button, which turns the scene, a few pixels at each move.
void WindowOrbit(benchmark::State& state)
{
    WindowOnLargePart window(state.range(0));
    QWidget& viewer = window.Viewer();
    QWindow* handle = window.Window().windowHandle();
    const QPoint centre = viewer.mapTo(&window.Window(), viewer.rect().center());
    const ZOLViewpoint::Camera before = window.workbench.Viewer().GetSceneViewpoint().GetCamera();
    QTest::mousePress(handle, Qt::RightButton, {}, centre);
    // Farther than a drag must go before it turns anything.
    QTest::mouseMove(handle, centre + QPoint(20, 0));
    window.Settle();

    constexpr std::array kSteps{QPoint(6, 2), QPoint(-6, -2)};
    int step = 0;
    QPoint at = centre + QPoint(20, 0);
    for (auto _ : state) {
        at += kSteps[++step % 2];
        QTest::mouseMove(handle, at);
        window.Settle();
    }

    const int paints = window.ViewerPaints();
    QTest::mouseMove(handle, at + QPoint(15, 5));
    window.Settle();
    QTest::mouseRelease(handle, Qt::RightButton, {}, at + QPoint(15, 5));
    window.Settle();
    const ZOLViewpoint::Camera after = window.workbench.Viewer().GetSceneViewpoint().GetCamera();
    Require(after.sight.Dot(before.sight) < 1 - 1e-6, "the drag turns the scene");
    Require(window.ViewerPaints() > paints, "the viewer paints the turned scene");
}
BENCHMARK(WindowOrbit)->Arg(50000)->Unit(benchmark::kMillisecond);

/// The strokes of a point's cross and the lines, in pixels, as the viewer shows the part: what bare Qt paints below.
struct Primitives
{
    std::vector<QLineF> crosses;
    std::vector<QLineF> lines;
    QSize size;
    QPen cross{Qt::NoPen};
    QPen line{Qt::NoPen};
};

QColor ToQt(const ZOLRgba& colour)
{
    return {colour.red, colour.green, colour.blue, colour.alpha};
}

/// The pen that the window paints a shape's strokes with: its colour, and its width in pixels from its thickness, of
/// which the numbers from `kFirstPen` on stand for the widths from 0 on.
QPen PenOf(const ZOLShape& shape, double width)
{
    return {ToQt(shape.colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

double LineWidthOf(const ZOLShape& shape)
{
    constexpr unsigned kFirstPen = ZOLGraphicAttributeSet::kFirstPen;
    const unsigned thickness = shape.attributes.GetThickness();
    return std::max(1.0, 1.0 * (thickness >= kFirstPen ? thickness - kFirstPen : thickness));
}

Primitives PrimitivesOf(const WindowOnLargePart& window)
{
    Primitives primitives;
    primitives.size = window.Viewer().size();
    const ZOLDrawing& drawing = ZOLViewerInput::Draw(window.workbench.Viewer());
    constexpr double kArm = 3.5;        // pixels, as a cross is painted
    constexpr double kCrossWidth = 1.5; // pixels
    for (const ZOLShape& shape : drawing.shapes) {
        const ZOLPixel& at = shape.points.front();
        if (shape.kind == ZOLShape::Kind::Marker) {
            primitives.crosses.emplace_back(at.x - kArm, at.y - kArm, at.x + kArm, at.y + kArm);
            primitives.crosses.emplace_back(at.x - kArm, at.y + kArm, at.x + kArm, at.y - kArm);
            primitives.cross = PenOf(shape, kCrossWidth);
        } else if (shape.kind == ZOLShape::Kind::Line && shape.points.size() == 2) {
            primitives.lines.emplace_back(at.x, at.y, shape.points.back().x, shape.points.back().y);
            primitives.line = PenOf(shape, LineWidthOf(shape));
        }
    }
    return primitives;
}

/// Bare QPainter on the same part as `WindowOrbit`: the points' crosses and the lines, antialiased, with the pens of
/// the scene, over the background, into an image of the viewer's size.
void QtPaintFloor(benchmark::State& state)
{
    Primitives primitives;
    {
        const WindowOnLargePart window(state.range(0));
        primitives = PrimitivesOf(window);
    }
    Require(primitives.crosses.size() == static_cast<std::size_t>(state.range(0)) &&
                primitives.lines.size() == static_cast<std::size_t>(state.range(0) / 2),
            "every point and line of the part is painted");
    Require(primitives.line.style() != Qt::NoPen && primitives.cross.style() != Qt::NoPen,
            "the lines and the crosses are painted with the pens of their shapes");
    QImage image(primitives.size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(40, 44, 60));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(primitives.line);
        painter.drawLines(primitives.lines.data(), static_cast<int>(primitives.lines.size()));
        painter.setPen(primitives.cross);
        painter.drawLines(primitives.crosses.data(), static_cast<int>(primitives.crosses.size()));
    }
}
BENCHMARK(QtPaintFloor)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
