// The window's canvas saves Qt work on the segments that come again and again, and paints what bare Qt paints when it
// strokes each segment alone.

#include "workbench/window/PainterCanvas.h"
#include "tests/workbench/window/PersonAtTheWindow.h"

#include <QImage>

namespace {

struct Segment
{
    ZOLPixel from, to;
    ZOLPen pen;
};

/// The strokes of crosses that overlap, at fractional pixels and across the image's edge, between segments that come
/// once, along an axis or not, thin or wide.
std::vector<Segment> SegmentsOfACrowdedScene(QSize size)
{
    constexpr ZOLRgba kLight{238, 242, 248, 255}, kYellow{255, 205, 130, 255};
    constexpr double kArm = 3.5;
    std::vector<Segment> segments;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 20; ++column) {
            const double x = -4 + column * 5.37 + row * 0.291, y = 3 + row * 4.83 + column * 0.173;
            const double width = (row + column) % 3 == 0 ? 2 : 1.5;
            segments.push_back({{x - kArm, y - kArm}, {x + kArm, y + kArm}, {kLight, width}});
            segments.push_back({{x - kArm, y + kArm}, {x + kArm, y - kArm}, {kLight, width}});
            if (column % 4 == 0) {
                segments.push_back({{x - 5, y}, {x + 5, y}, {kYellow, 2}});
                segments.push_back({{x, y - 5}, {x, y + 5}, {kYellow, 3}});
            }
            if (column % 5 == 0)
                segments.push_back({{x, y}, {x + 17.3 - row, y + 2.9 * column - 20}, {kYellow, 1 + 0.5 * (row % 4)}});
        }
    }
    segments.push_back({{0.5, 1.5}, {size.width() - 0.25, size.height() - 2.75}, {kLight, 1}});
    return segments;
}

TEST(PainterCanvas, PaintsEverySegmentAsBareQtStrokesItAlone)
{
    const Application application;
    const QSize size(110, 64);
    const std::vector<Segment> segments = SegmentsOfACrowdedScene(size);
    QImage stroked(size, QImage::Format_ARGB32_Premultiplied);
    stroked.fill(QColor(40, 44, 60));
    QImage painted = stroked;

    {
        QPainter painter(&stroked);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& [from, to, pen] : segments) {
            const ZOLRgba& colour = pen.colour;
            painter.setPen(QPen(QColor(colour.red, colour.green, colour.blue, colour.alpha), pen.width, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            const QPointF ends[] = {{from.x, from.y}, {to.x, to.y}};
            painter.drawPolyline(ends, 2);
        }
    }
    {
        PainterCanvas canvas(painted);
        for (const auto& [from, to, pen] : segments)
            canvas.DrawPolyline(std::array{from, to}, pen);
    }

    int differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            differing += stroked.pixel(x, y) != painted.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
