#pragma once

#include "platform/scene/host/ZOLCanvas.h"

#include <QPainter>
#include <QPolygonF>

#include <array>
#include <vector>

/// Paints a viewer's shapes with Qt, on a widget or an image, as they come.
///
/// It keeps its pen, brush and antialiasing between shapes. Lines of one segment that follow each other with the same
/// thin pen go to Qt together, which paints each of them as it would alone. A wider slanted segment that comes again
/// and again with the same direction, length and pen, as the strokes of the points' crosses do, is stroked once: each
/// one after fills that outline where it lies, which gives the same pixels as stroking it there, at a third less cost.
class PainterCanvas : public ZOLCanvas
{
public:
    explicit PainterCanvas(QPaintDevice& device);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void Clear(ZOLRgba background) override;
    void DrawPolyline(std::span<const ZOLPixel> points, const ZOLPen& pen) override;
    void FillPolygon(std::span<const ZOLPixel> points, ZOLRgba colour) override;
    void DrawText(const std::string& text, ZOLPixel topLeft, double width, double height, ZOLRgba colour) override;

private:
    /// A segment's outline, from its first point, when its direction, length and width have come before.
    struct Outline
    {
        double dx = 0;
        double dy = 0;
        double width = 0;
        bool made = false; ///< seen once only, until it comes again
        QPolygonF corners;
    };

    const QPolygonF* ReusedOutline(const ZOLPixel& from, const ZOLPixel& to, const ZOLPen& pen);
    void FillOutline(const QPolygonF& outline, const ZOLPixel& from, ZOLRgba colour);
    void Flush();
    void UsePen(const ZOLPen& pen);
    void UseBrush(ZOLRgba colour);
    void Antialias(bool on);
    void DrawOutlined(const QString& line, const QRectF& box, const QColor& colour);

    QPainter _Painter;
    QRect _Area;
    std::vector<QLineF> _Lines;
    ZOLPen _Batched;
    std::vector<QPointF> _Points;
    ZOLPen _Pen;
    enum class PenState { Unknown, Set, None } _PenState = PenState::Unknown;
    ZOLRgba _Brush;
    bool _BrushSet = false;
    bool _Antialiased = false;
    // A few, since one scene shows few kinds of symbols; the oldest gives way.
    static constexpr std::size_t kOutlines = 8;
    std::array<Outline, kOutlines> _Outlines;
    std::size_t _NextOutline = 0;
};
