#include "workbench/window/ViewerFrame.h"

#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"

#include <bit>
#include <cmath>
#include <functional>

namespace {

/// Beyond that many separate places, one box around them all is cheaper to ask for and to paint.
constexpr int kMostPlaces = 64;

class Signature
{
public:
    template <class... Values>
    void Add(Values... values)
    {
        (Mix(static_cast<std::uint64_t>(values)), ...);
    }
    void Add(double value) { Mix(std::bit_cast<std::uint64_t>(value)); }
    std::uint64_t Get() const { return _Value; }

private:
    void Mix(std::uint64_t value)
    {
        // Each value is spread over all the bits before it joins, so that neighbouring values do not cancel out.
        value += 0x9e3779b97f4a7c15;
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
        value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
        _Value = std::rotl(_Value, 5) ^ (value ^ (value >> 31));
    }

    std::uint64_t _Value = 0;
};

/// All that the painting of the shape depends on, its place in the order of painting included.
std::uint64_t SignatureOf(const ZOLShape& shape)
{
    Signature signature;
    const ZOLGraphicAttributeSet& attributes = shape.attributes;
    signature.Add(shape.kind, shape.colour.red, shape.colour.green, shape.colour.blue, shape.colour.alpha, shape.symbol,
                  shape.flat, attributes.GetThickness(), attributes.GetLineType(), attributes.GetPriority());
    for (const ZOLPixel& point : shape.points) {
        signature.Add(point.x);
        signature.Add(point.y);
        signature.Add(point.depth);
    }
    if (shape.kind == ZOLShape::Kind::Text) {
        signature.Add(std::hash<std::string>()(shape.text));
        signature.Add(shape.blankBefore);
        signature.Add(shape.blankAfter);
    }
    return signature.Get();
}

/// The pixels that the painting of the shape may touch, with room for pens, symbols, a text's letters and
/// antialiasing.
QRect BoxOf(const ZOLShape& shape)
{
    if (shape.points.empty())
        return {};
    double left = shape.points.front().x, right = left, top = shape.points.front().y, bottom = top;
    for (const ZOLPixel& point : shape.points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    constexpr double kSymbol = 8, kEdge = 2, kRim = 4;
    double margin = kEdge;
    switch (shape.kind) {
    case ZOLShape::Kind::Marker:
        margin = kSymbol;
        break;
    case ZOLShape::Kind::Line:
        margin = kEdge + shape.attributes.GetThickness();
        break;
    case ZOLShape::Kind::Text:
        margin = kRim + (bottom - top) / 2;
        break;
    default:
        break;
    }
    return QRectF(QPointF(left - margin, top - margin), QPointF(right + margin, bottom + margin)).toAlignedRect();
}

/// What the scene's overlay and its placing on the widget depend on besides the shapes.
std::uint64_t SignatureOf(const ZOLViewpoint& viewpoint)
{
    Signature signature;
    const ZOLViewport& viewport = viewpoint.GetViewport();
    signature.Add(viewport.width, viewport.height);
    for (const ZOLMathVector& direction :
         {ZOLMathVector(viewpoint.GetRightDirection()), ZOLMathVector(viewpoint.GetUpDirection())}) {
        signature.Add(direction.GetX());
        signature.Add(direction.GetY());
        signature.Add(direction.GetZ());
    }
    return signature.Get();
}

} // namespace

QRegion ViewerFrame::Changes(const ZOLViewer& viewer, QSize size)
{
    const ZOLDrawing& drawing = ZOLViewerInput::Draw(viewer);
    std::vector<Seen> now;
    now.reserve(drawing.shapes.size());
    for (const ZOLShape& shape : drawing.shapes)
        now.push_back({SignatureOf(shape), BoxOf(shape)});
    const std::uint64_t view = SignatureOf(viewer.GetSceneViewpoint());
    const QRect whole(QPoint(), size);

    const std::vector<Seen> before = std::exchange(_Shapes, std::move(now));
    const std::vector<Seen>& after = _Shapes;
    const bool sameView = std::exchange(_View, view) == view && std::exchange(_Size, size) == size;
    if (!sameView)
        return whole;

    // Shapes that a change adds, removes or alters lie between those that it leaves at both ends.
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < common && before[first].signature == after[first].signature)
        ++first;
    std::size_t last = 0;
    while (last < common - first &&
           before[before.size() - 1 - last].signature == after[after.size() - 1 - last].signature)
        ++last;

    // Of two middles of one length, the shapes that are the same at the same place need nothing.
    const bool aligned = before.size() == after.size();
    QRegion changes;
    QRect around;
    int places = 0;
    for (const std::vector<Seen>* shapes : {&before, &after}) {
        for (std::size_t index = first; index + last < shapes->size(); ++index) {
            const QRect& box = (*shapes)[index].box;
            if ((aligned && before[index].signature == after[index].signature) || box.isEmpty())
                continue;
            around |= box;
            if (++places <= kMostPlaces)
                changes += box;
        }
    }
    return (places > kMostPlaces ? QRegion(around) : changes).intersected(whole);
}

void ViewerFrame::Paint(const ZOLDrawing& drawing, const QRegion& region, QSize size, ZOLCanvas& canvas)
{
    if (region.contains(QRect(QPoint(), size)) || region.isEmpty())
        return drawing.Paint(canvas);
    ZOLDrawing inside;
    for (const ZOLShape& shape : drawing.shapes) {
        if (region.intersects(BoxOf(shape)))
            inside.shapes.push_back(shape);
    }
    inside.Paint(canvas);
}
