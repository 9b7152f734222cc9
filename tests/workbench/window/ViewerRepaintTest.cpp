// The viewer asks to repaint only where its picture changed, and what is then on the screen is what a whole paint
// would show.

#include "tests/workbench/window/PersonAtTheWindow.h"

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

TEST_F(PersonAtTheWindow, TheViewerRepaintsWhereItsPictureChangedAndShowsWhatAWholePaintWould)
{
    QWidget& viewer = Viewer();
    PaintedRegions painted(viewer);
    const auto area = [](const QRegion& region) {
        int pixels = 0;
        for (const QRect& rect : region)
            pixels += rect.width() * rect.height();
        return pixels;
    };
    const int whole = viewer.width() * viewer.height();

    const struct
    {
        const char* step;
        std::function<void()> action;
        bool small; ///< a few shapes change, and a tenth of the viewer at most is repainted
    } steps[] = {
        {"onto a point",
         [&] {
             QTest::mouseMove(window.windowHandle(), InWindow(viewer, PlaceOf({60, 0, 0})));
         },
         true},
        {"off it",
         [&] {
             QTest::mouseMove(window.windowHandle(), InWindow(viewer, {40, 40}));
         },
         true},
        {"pick in the tree", [&] { PickInTree("Point.3"); }, true},
        {"start a command", [&] { Start("Offset"); }, false},
        {"pick its element",
         [&] {
             Click(viewer, PlaceOf({0, 40, 30}));
         },
         false},
        {"OK", [&] { Click(WidgetOf("OK")); }, false},
        {"undo", [&] { Key(Qt::Key_Z, Qt::ControlModifier); }, false},
        {"orbit",
         [&] {
             QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, InWindow(viewer, {100, 100}));
             QTest::mouseMove(window.windowHandle(), InWindow(viewer, {160, 120}));
             QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, InWindow(viewer, {160, 120}));
         },
         false},
    };
    // The first refresh after the window is laid out sees the viewer at its size.
    QTest::mouseMove(window.windowHandle(), InWindow(viewer, {40, 40}));
    Settle();
    painted.TakeAll();
    for (const auto& [step, action, small] : steps) {
        action();
        Settle();
        const QRegion region = painted.TakeAll();
        if (small) {
            EXPECT_GT(area(region), 0) << step;
            EXPECT_LT(area(region), whole / 10) << step;
        }
        const QImage shown = OnScreen(viewer);
        viewer.repaint();
        ASSERT_TRUE(shown == OnScreen(viewer)) << step;
        painted.TakeAll();
    }
}

} // namespace
