// The viewer asks to repaint only where its picture changed, and what is then on the screen is what a whole paint
// would show.

#include "tests/workbench/window/PersonAtTheWindow.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"

#include <QScreen>

namespace {

/// Keeps the regions that Qt repaints in the widget.
class PaintedRegions : public QObject
{
public:
    explicit PaintedRegions(QWidget& widget) { widget.installEventFilter(this); }

    QRegion TakeAll() { return std::exchange(_Painted, {}); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            _Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion _Painted;
};

/// The widget's pixels as the window system holds them.
QImage OnScreen(const QWidget& widget)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    const QPixmap grabbed = widget.window()->windowHandle()->screen()->grabWindow(
        widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

int Area(const QRegion& region)
{
    int pixels = 0;
    for (const QRect& rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

int PixelsThatDiffer(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    }
    return differ;
}

/// Turns the wheel over the widget by that many notches, away from the person for a positive count.
void Wheel(QWidget& widget, QPoint place, int notches)
{
    QWheelEvent wheel(place, widget.mapToGlobal(place), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

TEST_F(PersonAtTheWindow, TheViewerRepaintsWhereItsPictureChangedAndShowsWhatAWholePaintWould)
{
    QWidget& viewer = Viewer();
    const auto Drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(window.windowHandle(), button, {}, InWindow(viewer, from));
        QTest::mouseMove(window.windowHandle(), InWindow(viewer, to));
        QTest::mouseRelease(window.windowHandle(), button, {}, InWindow(viewer, to));
    };
    PaintedRegions painted(viewer);

    /// How much of the viewer a step repaints.
    enum class Repainted {
        Few,   ///< a few shapes change, and a tenth of the viewer at most is repainted
        Some,  ///< as much as changed
        Whole, ///< the view has changed
    };
    using enum Repainted;
    const auto fitAll = [&] { Click(*window.findChild<QWidget*>("Fit All")); };
    const struct
    {
        const char* step;
        std::function<void()> action;
        Repainted repainted;
    } steps[] = {
        {"onto a point",
         [&] {
             QTest::mouseMove(window.windowHandle(), InWindow(viewer, PlaceOf({60, 0, 0})));
         },
         Few},
        {"off it",
         [&] {
             QTest::mouseMove(window.windowHandle(), InWindow(viewer, {40, 40}));
         },
         Few},
        {"pick in the tree", [&] { PickInTree("Point.3"); }, Few},
        {"start a command", [&] { Start("Offset"); }, Some},
        {"pick its element",
         [&] {
             Click(viewer, PlaceOf({0, 40, 30}));
         },
         Some},
        // The result joins the part where its features are listed, and the preview leaves the end of the drawing.
        {"OK", [&] { Click(WidgetOf("OK")); }, Few},
        {"undo", [&] { Key(Qt::Key_Z, Qt::ControlModifier); }, Some},
        // A zoom or a pan keeps the directions of the view: only its scale or its origin tell it from the one before.
        {"zoom in with the wheel",
         [&] {
             Wheel(viewer, {300, 200}, 2);
         },
         Whole},
        {"Fit All", fitAll, Whole},
        {"pan with the middle button",
         [&] {
             Drag(Qt::MiddleButton, {200, 200}, {150, 230});
         },
         Whole},
        {"Fit All again", fitAll, Whole},
        {"start Offset again", [&] { Start("Offset"); }, Some},
        {"pick its element again",
         [&] {
             Click(viewer, PlaceOf({0, 40, 30}));
         },
         Some},
        {"zoom out with the wheel",
         [&] {
             Wheel(viewer, {300, 200}, -2);
         },
         Whole},
        {"OK again", [&] { Click(WidgetOf("OK")); }, Few},
        {"orbit",
         [&] {
             Drag(Qt::RightButton, {100, 100}, {160, 120});
         },
         Whole},
        {"onto a point after the orbit",
         [&] {
             QTest::mouseMove(window.windowHandle(), InWindow(viewer, PlaceOf({60, 0, 0})));
         },
         Few},
    };
    // The first refresh after the window is laid out sees the viewer at its size.
    QTest::mouseMove(window.windowHandle(), InWindow(viewer, {40, 40}));
    Settle();
    painted.TakeAll();
    for (const auto& [step, action, repainted] : steps) {
        action();
        Settle();
        const int area = Area(painted.TakeAll());
        const QImage shown = OnScreen(viewer);
        viewer.repaint();
        EXPECT_EQ(PixelsThatDiffer(shown, OnScreen(viewer)), 0) << step;
        // What a panel's card covers is never painted.
        const int whole = Area(painted.TakeAll());
        if (repainted == Few) {
            EXPECT_GT(area, 0) << step;
            EXPECT_LT(area, whole / 10) << step;
        }
        if (repainted == Whole) {
            EXPECT_EQ(area, whole) << step;
        }
    }
}

} // namespace

namespace {

/// What a command might show beside the part: a thick line, whose round caps reach beyond its ends; a point at a
/// fractional pixel, whose cross reaches beyond it; a text, whose backdrop reaches beyond its box.
ZOL3DBagRep_var ShapesThatReachBeyondTheirPoints()
{
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    const ZOL3DLineRep_var thick = ZOL3DLineRep::CreateRep({-20.3f, 10.7f, 0}, {30.6f, -15.2f, 0});
    thick->SetThickness(5);
    bag->AddChild(thick);
    bag->AddChild(ZOL3DPointRep::CreateRep({12.345f, 26.789f, 0}, ZOLSymbolType::Cross));
    bag->AddChild(
        ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DAnnotationTextGP>(ZOLMathPointf(-8.4f, -30.1f, 0), "label"), {}));
    return bag;
}

TEST_F(PersonAtTheWindow, ARegionRepaintedAloneShowsWhatAWholePaintShowsThere)
{
    const ZOLModelForRep3D_var shown = MakeComponent<ZOLModelForRep3D>();
    shown->SetRep(ShapesThatReachBeyondTheirPoints());
    window.Post([&](User&) { workbench.Editor().GetISO()->AddElement(shown); });
    Settle();
    QWidget& viewer = Viewer();
    viewer.repaint();
    const QImage whole = OnScreen(viewer);

    // Strips just outside the points of each shape, where only its pen, its symbol or its backdrop reach.
    constexpr int kStrip = 2, kFarthest = 6;
    const ZOLDrawing drawing = ZOLViewerInput::Draw(workbench.Viewer());
    int strips = 0;
    for (const ZOLShape& shape : drawing.shapes) {
        QRectF points(QPointF(shape.points.front().x, shape.points.front().y), QSizeF());
        for (const ZOLPixel& point : shape.points)
            points |= QRectF(QPointF(point.x, point.y), QSizeF(0.001, 0.001));
        const QRect box = points.toAlignedRect();
        for (int gap = 0; gap < kFarthest; gap += kStrip) {
            const QRect around = box.adjusted(-gap - kStrip, -gap - kStrip, gap + kStrip, gap + kStrip);
            for (const QRect& strip : {QRect(around.left(), around.top(), around.width(), kStrip),
                                       QRect(around.left(), around.bottom() - kStrip + 1, around.width(), kStrip),
                                       QRect(around.left(), around.top(), kStrip, around.height()),
                                       QRect(around.right() - kStrip + 1, around.top(), kStrip, around.height())}) {
                viewer.repaint(strip);
                ++strips;
                ASSERT_TRUE(OnScreen(viewer) == whole) << "a strip at " << strip.x() << ", " << strip.y()
                                                       << " beside a shape of kind " << static_cast<int>(shape.kind);
            }
        }
    }
    EXPECT_GT(strips, 0);

    window.Post([&](User&) { workbench.Editor().GetISO()->RemoveElement(shown); });
    Settle();
}

} // namespace
