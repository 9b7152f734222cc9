#include "workbench/window/PainterCanvas.h"

#include <QApplication>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QColor ToQt(ZOLRgba colour)
{
    return {colour.red, colour.green, colour.blue, colour.alpha};
}

Qt::PenStyle StyleOf(unsigned lineType)
{
    switch (lineType) {
    case ZOLLineType::Solid:
        return Qt::SolidLine;
    case ZOLLineType::Dotted:
    case ZOLLineType::FinelyDotted:
        return Qt::DotLine;
    case ZOLLineType::DotDashed:
        return Qt::DashDotLine;
    case ZOLLineType::Phantom:
        return Qt::DashDotDotLine;
    default:
        return Qt::DashLine;
    }
}

QPen QtPen(const ZOLPen& pen)
{
    return {ToQt(pen.colour), pen.width, StyleOf(pen.lineType), Qt::RoundCap, Qt::RoundJoin};
}

/// A cubic curve, by its four control points.
struct Curve
{
    QPointF start, first, second, end;

    std::pair<Curve, Curve> Halves() const
    {
        const auto middle = [](QPointF a, QPointF b) { return QPointF((a.x() + b.x()) * .5, (a.y() + b.y()) * .5); };
        const QPointF a = middle(start, first), between = middle(first, second), d = middle(second, end);
        const QPointF b = middle(a, between), c = middle(between, d);
        const QPointF half = middle(b, c);
        return {{start, a, b, half}, {half, c, d, end}};
    }

    /// How far the control points stray from the chord, and the chord's length, both as Qt's raster engine measures
    /// them to decide whether a piece is flat.
    bool IsFlat(double flatness) const
    {
        const double dx = end.x() - start.x(), dy = end.y() - start.y();
        double length = std::abs(dx) + std::abs(dy);
        double stray = 0;
        if (length > 1) {
            stray = std::abs(dx * (start.y() - first.y()) - dy * (start.x() - first.x())) +
                    std::abs(dx * (start.y() - second.y()) - dy * (start.x() - second.x()));
        } else {
            stray = std::abs(start.x() - first.x()) + std::abs(start.y() - first.y()) +
                    std::abs(start.x() - second.x()) + std::abs(start.y() - second.y());
            length = 1;
        }
        return stray < flatness * length;
    }
};

/// Appends the corners of the curve after its start, cut as Qt's raster engine cuts a curve that it fills: in halves,
/// until each piece is flat to a quarter of a pixel or has been halved nine times. Cut otherwise, a filled outline
/// would not give the pixels of the stroke that it outlines.
void AppendFlattened(const Curve& curve, QPolygonF& corners)
{
    constexpr double kFlatness = 0.25; // pixels
    constexpr int kMostHalvings = 9;
    struct Piece
    {
        Curve curve;
        int halvingsLeft;
    };
    std::array<Piece, kMostHalvings + 1> pending;
    pending[0] = {curve, kMostHalvings};
    int top = 0;
    while (top >= 0) {
        Piece& piece = pending[top];
        if (piece.halvingsLeft == 0 || piece.curve.IsFlat(kFlatness)) {
            corners.append(piece.curve.end);
            --top;
            continue;
        }
        // The first half goes on top, to be cut first; the second waits below it.
        auto [first, second] = piece.curve.Halves();
        const int left = piece.halvingsLeft - 1;
        piece = {second, left};
        pending[++top] = {first, left};
    }
}

/// The outline of a segment from the origin as Qt strokes it with that pen, its curves cut into corners; empty when it
/// is not one closed figure.
QPolygonF OutlineOf(double dx, double dy, const ZOLPen& pen)
{
    QPainterPath segment;
    segment.lineTo(dx, dy);
    const QPainterPath stroke = QPainterPathStroker(QtPen(pen)).createStroke(segment);
    QPolygonF corners;
    for (int index = 0; index < stroke.elementCount(); ++index) {
        const QPainterPath::Element element = stroke.elementAt(index);
        if (element.isMoveTo() && index > 0)
            return {};
        if (!element.isCurveTo()) {
            corners.append(element);
            continue;
        }
        if (corners.isEmpty() || index + 2 >= stroke.elementCount())
            return {};
        AppendFlattened({corners.last(), element, stroke.elementAt(index + 1), stroke.elementAt(index + 2)}, corners);
        index += 2;
    }
    return corners;
}

} // namespace

PainterCanvas::PainterCanvas(QPaintDevice& device) : _Painter(&device), _Area(0, 0, device.width(), device.height()) {}

PainterCanvas::~PainterCanvas()
{
    Flush();
}

void PainterCanvas::Clear(ZOLRgba background)
{
    QLinearGradient sky(0, 0, 0, _Area.height());
    sky.setColorAt(0, ToQt(background).darker(115));
    sky.setColorAt(1, ToQt(background).lighter(150));
    _Painter.fillRect(_Area, sky);
}

void PainterCanvas::DrawPolyline(std::span<const ZOLPixel> points, const ZOLPen& pen)
{
    // Qt strokes thin lines one by one however they come, and wider ones as a whole.
    const bool segment = points.size() == 2 && pen.lineType == ZOLLineType::Solid;
    const bool joins = segment && pen.width <= 1;
    if (!joins || !(pen.colour == _Batched.colour && pen.width == _Batched.width))
        Flush();
    // Qt strokes some segments that run along an axis its own way, so those are always left to it.
    const bool slanted = segment && points[0].x != points[1].x && points[0].y != points[1].y;
    if (slanted && !joins) {
        if (const QPolygonF* outline = ReusedOutline(points[0], points[1], pen))
            return FillOutline(*outline, points[0], pen.colour);
    }
    UsePen(pen);
    Antialias(true);
    if (joins) {
        _Lines.emplace_back(points[0].x, points[0].y, points[1].x, points[1].y);
        _Batched = pen;
        return;
    }
    _Points.clear();
    for (const ZOLPixel& point : points)
        _Points.emplace_back(point.x, point.y);
    _Painter.drawPolyline(_Points.data(), static_cast<int>(_Points.size()));
}

void PainterCanvas::FillPolygon(std::span<const ZOLPixel> points, ZOLRgba colour)
{
    constexpr std::size_t kCornersOfAFacet = 4;
    Flush();
    Antialias(points.size() > kCornersOfAFacet);
    UseBrush(colour);
    _Points.clear();
    for (const ZOLPixel& point : points)
        _Points.emplace_back(point.x, point.y);
    _Painter.drawPolygon(_Points.data(), static_cast<int>(_Points.size()));
}

void PainterCanvas::DrawText(const std::string& text, ZOLPixel topLeft, double width, double height, ZOLRgba colour)
{
    constexpr double kLettersPerLine = 0.85, kSmallest = 1, kLargest = 400;
    Flush();
    const QString line = QString::fromStdString(text);
    QFont font = QApplication::font();
    font.setPixelSize(qRound(std::clamp(height * kLettersPerLine, kSmallest, kLargest)));
    const double natural = QFontMetricsF(font).horizontalAdvance(line);

    _Painter.save();
    _Painter.setFont(font);
    _Painter.translate(topLeft.x, topLeft.y);
    if (natural > width)
        _Painter.scale(width / natural, 1);
    DrawOutlined(line, {0, 0, std::max(natural, width), height}, ToQt(colour));
    _Painter.restore();
    _PenState = PenState::Unknown;
}

const QPolygonF* PainterCanvas::ReusedOutline(const ZOLPixel& from, const ZOLPixel& to, const ZOLPen& pen)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const auto same = [&](const Outline& outline) {
        return outline.dx == dx && outline.dy == dy && outline.width == pen.width;
    };
    const auto found = std::ranges::find_if(_Outlines, same);
    if (found == _Outlines.end()) {
        // A segment that comes once, as most lines of a part do, costs no more than it did.
        _Outlines[_NextOutline] = {dx, dy, pen.width};
        _NextOutline = (_NextOutline + 1) % kOutlines;
        return nullptr;
    }
    if (!found->made) {
        found->corners = OutlineOf(dx, dy, pen);
        found->made = true;
    }
    return found->corners.isEmpty() ? nullptr : &found->corners;
}

void PainterCanvas::FillOutline(const QPolygonF& outline, const ZOLPixel& from, ZOLRgba colour)
{
    Antialias(true);
    UseBrush(colour);
    _Points.clear();
    // Added as Qt adds a translation to a filled outline, so that the pixels are those of the stroke.
    for (const QPointF& corner : outline)
        _Points.emplace_back(corner.x() + from.x, corner.y() + from.y);
    _Painter.drawPolygon(_Points.data(), static_cast<int>(_Points.size()), Qt::WindingFill);
}

void PainterCanvas::Flush()
{
    if (_Lines.empty())
        return;
    _Painter.drawLines(_Lines.data(), static_cast<int>(_Lines.size()));
    _Lines.clear();
}

void PainterCanvas::UsePen(const ZOLPen& pen)
{
    const bool same = pen.colour == _Pen.colour && pen.width == _Pen.width && pen.lineType == _Pen.lineType;
    if (_PenState == PenState::Set && same)
        return;
    _Painter.setPen(QtPen(pen));
    _Pen = pen;
    _PenState = PenState::Set;
}

void PainterCanvas::UseBrush(ZOLRgba colour)
{
    if (_PenState != PenState::None) {
        _Painter.setPen(Qt::NoPen);
        _PenState = PenState::None;
    }
    if (!_BrushSet || !(colour == _Brush)) {
        _Painter.setBrush(ToQt(colour));
        _Brush = colour;
        _BrushSet = true;
    }
}

void PainterCanvas::Antialias(bool on)
{
    if (std::exchange(_Antialiased, on) != on)
        _Painter.setRenderHint(QPainter::Antialiasing, on);
}

/// A light text gets a dark rim, which keeps it readable over a lit surface.
void PainterCanvas::DrawOutlined(const QString& line, const QRectF& box, const QColor& colour)
{
    constexpr int kFlags = Qt::AlignCenter | Qt::TextDontClip;
    constexpr int kLight = 110;
    constexpr QColor kRim{16, 20, 30, 110};
    if (qGray(colour.rgb()) > kLight) {
        _Painter.setPen(kRim);
        for (const double dx : {-1, 0, 1}) {
            for (const double dy : {-1, 0, 1})
                _Painter.drawText(box.translated(dx, dy), kFlags, line);
        }
    }
    _Painter.setPen(colour);
    _Painter.drawText(box, kFlags, line);
}
