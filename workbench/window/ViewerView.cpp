#include "workbench/window/ViewerView.h"

#include "workbench/user/User.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

/// Paints on a widget. Lines of one segment that follow each other with the same thin pen go to Qt together, which
/// paints each of them as it would alone.
class PainterCanvas : public ZOLCanvas
{
public:
    explicit PainterCanvas(QWidget& widget) : _Painter(&widget), _Area(widget.rect()) {}
    ~PainterCanvas() override { Flush(); }

    void Clear(ZOLRgba background) override
    {
        QLinearGradient sky(0, 0, 0, _Area.height());
        sky.setColorAt(0, ToQt(background).darker(115));
        sky.setColorAt(1, ToQt(background).lighter(150));
        _Painter.fillRect(_Area, sky);
    }

    void DrawPolyline(std::span<const ZOLPixel> points, const ZOLPen& pen) override
    {
        // Qt strokes thin lines one by one however they come, and wider ones as a whole.
        const bool joins = points.size() == 2 && pen.width <= 1 && pen.lineType == ZOLLineType::Solid;
        if (!joins || !(pen.colour == _Batched.colour && pen.width == _Batched.width))
            Flush();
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

    void FillPolygon(std::span<const ZOLPixel> points, ZOLRgba colour) override
    {
        constexpr std::size_t kCornersOfAFacet = 4;
        Flush();
        Antialias(points.size() > kCornersOfAFacet);
        if (_PenState != PenState::None) {
            _Painter.setPen(Qt::NoPen);
            _PenState = PenState::None;
        }
        if (!_BrushSet || !(colour == _Brush)) {
            _Painter.setBrush(ToQt(colour));
            _Brush = colour;
            _BrushSet = true;
        }
        _Points.clear();
        for (const ZOLPixel& point : points)
            _Points.emplace_back(point.x, point.y);
        _Painter.drawPolygon(_Points.data(), static_cast<int>(_Points.size()));
    }

    void DrawText(const std::string& text, ZOLPixel topLeft, double width, double height, ZOLRgba colour) override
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

private:
    void Flush()
    {
        if (_Lines.empty())
            return;
        _Painter.drawLines(_Lines.data(), static_cast<int>(_Lines.size()));
        _Lines.clear();
    }

    void UsePen(const ZOLPen& pen)
    {
        const bool same = pen.colour == _Pen.colour && pen.width == _Pen.width && pen.lineType == _Pen.lineType;
        if (_PenState == PenState::Set && same)
            return;
        _Painter.setPen(QPen(ToQt(pen.colour), pen.width, StyleOf(pen.lineType), Qt::RoundCap, Qt::RoundJoin));
        _Pen = pen;
        _PenState = PenState::Set;
    }

    void Antialias(bool on)
    {
        if (std::exchange(_Antialiased, on) != on)
            _Painter.setRenderHint(QPainter::Antialiasing, on);
    }

    /// A light text gets a dark rim, which keeps it readable over a lit surface.
    void DrawOutlined(const QString& line, const QRectF& box, const QColor& colour)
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
};

/// The directions of the three axes, in the bottom left corner.
void DrawTriad(ZOLCanvas& canvas, const ZOLViewpoint& viewpoint)
{
    constexpr double kMargin = 52, kLength = 28, kLetter = 14;
    const ZOLPixel origin{kMargin, viewpoint.GetViewport().height - kMargin};
    const std::tuple<ZOLMathVector, const char*, ZOLRgba> axes[] = {
        {ZOLMathI, "x", {240, 120, 110}}, {ZOLMathJ, "y", {130, 210, 130}}, {ZOLMathK, "z", {130, 175, 255}}};
    for (const auto& [axis, letter, colour] : axes) {
        const double dx = axis.Dot(viewpoint.GetRightDirection());
        const double dy = -axis.Dot(viewpoint.GetUpDirection());
        canvas.DrawPolyline(std::array{origin, ZOLPixel{origin.x + kLength * dx, origin.y + kLength * dy}},
                            {colour, 1.5});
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
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ZOLViewer* ViewerView::Viewer() const
{
    return ZOLSysDynamicCast<ZOLViewer>(Control());
}

void ViewerView::Show(const ZOLControlDescription&)
{
    ShowChanges();
}

void ViewerView::ShowChanges()
{
    // Only where the picture has changed: most actions change a few shapes of a large scene, or none. A change of the
    // view changes it all, and the record of what is shown follows it, so that the next change repaints only itself.
    update(Viewer() ? _Frame.Changes(*Viewer(), size()) : QRegion(rect()));
}

void ViewerView::PostPointer(ZOLPointerAction action, QPointF position)
{
    _Driver.Post([viewer = ZOLSysWeakRef(Viewer()), action, position](User& user) {
        const bool passing = action == ZOLPointerAction::Move || action == ZOLPointerAction::Leave;
        if (viewer && (!passing || user.CanReach(*viewer.Get())))
            user.Point(*viewer.Get(), action, {position.x(), position.y()});
    });
}

void ViewerView::paintEvent(QPaintEvent* event)
{
    PainterCanvas canvas(*this);
    if (!Viewer())
        return;
    _Frame.Paint(*Viewer(), event->region(), size(), canvas);
    if (ZOLSysDynamicCast<ZOLNavigation3DViewer>(Viewer()))
        DrawTriad(canvas, Viewer()->GetSceneViewpoint());
}

void ViewerView::resizeEvent(QResizeEvent*)
{
    if (Viewer())
        ZOLViewerInput::Resize(*Viewer(), width(), height());
    ShowChanges();
}

void ViewerView::mousePressEvent(QMouseEvent* event)
{
    _Anchor = event->position();
    _Navigating = false;
    if (event->button() == Qt::LeftButton)
        PostPointer(ZOLPointerAction::Press, event->position());
}

void ViewerView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & (Qt::RightButton | Qt::MiddleButton))
        Navigate(*event);
    else
        PostPointer(ZOLPointerAction::Move, event->position());
}

void ViewerView::Navigate(const QMouseEvent& event)
{
    const QPointF shift = event.position() - _Anchor;
    _Navigating |= shift.manhattanLength() >= QApplication::startDragDistance();
    if (!_Navigating || !Viewer())
        return;
    const bool panning = event.buttons() & Qt::MiddleButton || event.modifiers() & Qt::ShiftModifier;
    (panning ? ZOLViewerInput::Pan : ZOLViewerInput::Orbit)(*Viewer(), shift.x(), shift.y());
    _Anchor = event.position();
    ShowChanges();
}

void ViewerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        PostPointer(ZOLPointerAction::Release, event->position());
    } else if (event->button() == Qt::RightButton && !_Navigating) {
        _Driver.menuPosition = event->globalPosition().toPoint();
        PostPointer(ZOLPointerAction::Context, event->position());
    }
}

void ViewerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PostPointer(ZOLPointerAction::DoubleClick, event->position());
    else
        mousePressEvent(event);
}

void ViewerView::wheelEvent(QWheelEvent* event)
{
    constexpr double kZoomPerNotch = 1.15;
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    if (Viewer())
        ZOLViewerInput::Zoom(*Viewer(), std::pow(kZoomPerNotch, notches), event->position().x(), event->position().y());
    ShowChanges();
}

void ViewerView::leaveEvent(QEvent*)
{
    PostPointer(ZOLPointerAction::Leave, {});
}
