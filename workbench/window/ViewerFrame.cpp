#include "workbench/window/ViewerFrame.h"

#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"

#include <algorithm>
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

/// What a new colour may change in the painting of a shape, its place in the order of painting included.
std::uint64_t LookOf(const ZOLShape& shape)
{
    Signature signature;
    const ZOLGraphicAttributeSet& attributes = shape.attributes;
    signature.Add(shape.kind, shape.colour.red, shape.colour.green, shape.colour.blue, shape.colour.alpha, shape.symbol,
                  shape.flat, attributes.GetThickness(), attributes.GetLineType(), attributes.GetPriority(),
                  shape.points.size());
    return signature.Get();
}

/// All the rest that its painting depends on: where it is, and what a text says.
std::uint64_t PlaceOf(const ZOLShape& shape)
{
    Signature signature;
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

/// The whole view: what the scene's overlay and its placing on the widget depend on besides the shapes. A zoom or a pan
/// keeps the directions, and only the scale or the origin tells its view from the one before.
std::uint64_t SignatureOf(const ZOLViewpoint& viewpoint)
{
    Signature signature;
    const ZOLViewport& viewport = viewpoint.GetViewport();
    const ZOLViewpoint::Camera& camera = viewpoint.GetCamera();
    signature.Add(viewport.width, viewport.height);
    signature.Add(camera.scale);
    for (const ZOLMathVector& vector : {ZOLMathVector(viewpoint.GetRightDirection()),
                                        ZOLMathVector(viewpoint.GetUpDirection()), camera.target - ZOLMathO}) {
        signature.Add(vector.GetX());
        signature.Add(vector.GetY());
        signature.Add(vector.GetZ());
    }
    return signature.Get();
}

} // namespace

QRegion ViewerFrame::Changes(const ZOLViewer& viewer, QSize size)
{
    const ZOLDrawing& drawing = ZOLViewerInput::Draw(viewer);
    const unsigned long drawings = ZOLViewerInput::CountDrawings(viewer);
    const std::uint64_t view = SignatureOf(viewer.GetSceneViewpoint());
    const QRect whole(QPoint(), size);
    const bool sameView = std::exchange(_View, view) == view && std::exchange(_Size, size) == size;
    const bool sameDrawing =
        std::exchange(_Drawings, drawings) == drawings && sameView && _Shapes.size() == drawing.shapes.size();

    QRegion changes;
    QRect around;
    int places = 0;
    const auto add = [&](const QRect& box) {
        if (box.isEmpty())
            return;
        around |= box;
        if (++places <= kMostPlaces)
            changes += box;
    };
    const auto result = [&] { return (places > kMostPlaces ? QRegion(around) : changes).intersected(whole); };

    // The shapes of a drawing that is kept only change colour: their places need not be read again, which for a large
    // scene means most of the memory that the shapes take.
    if (sameDrawing) {
        for (std::size_t index = 0; index < _Shapes.size(); ++index) {
            Seen& seen = _Shapes[index];
            const ZOLShape& shape = drawing.shapes[index];
            const std::uint64_t look = LookOf(shape);
            if (look == seen.look)
                continue;
            add(seen.box);
            seen = {look, seen.place, BoxOf(shape)};
            add(seen.box);
        }
        return result();
    }

    std::vector<Seen> now;
    now.reserve(drawing.shapes.size());
    constexpr std::size_t kAhead = 16; // shapes: their points lie apart in memory
    for (std::size_t index = 0; index < drawing.shapes.size(); ++index) {
        if (index + kAhead < drawing.shapes.size())
            __builtin_prefetch(drawing.shapes[index + kAhead].points.data());
        const ZOLShape& shape = drawing.shapes[index];
        now.push_back({LookOf(shape), PlaceOf(shape), BoxOf(shape)});
    }
    const std::vector<Seen> before = std::exchange(_Shapes, std::move(now));
    const std::vector<Seen>& after = _Shapes;
    if (!sameView)
        return whole;

    // Shapes that a change adds, removes or alters lie between those that it leaves at both ends.
    const auto same = [&](std::size_t a, std::size_t b) {
        return before[a].look == after[b].look && before[a].place == after[b].place;
    };
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < common && same(first, first))
        ++first;
    std::size_t last = 0;
    while (last < common - first && same(before.size() - 1 - last, after.size() - 1 - last))
        ++last;
    // Of two middles of one length, the shapes that are the same at the same place need nothing.
    if (before.size() == after.size()) {
        for (std::size_t index = first; index + last < after.size(); ++index) {
            if (!same(index, index)) {
                add(before[index].box);
                add(after[index].box);
            }
        }
        return result();
    }
    // Of two middles of other lengths, the shapes that the change leaves are found again, in the same order, by their
    // look and place: a painting in the order of the whole gives their pixels as before, and only the boxes of the
    // shapes that it adds, removes or alters are asked for.
    struct Keyed
    {
        std::uint64_t look;
        std::uint64_t place;
        std::size_t index;
        auto operator<=>(const Keyed&) const = default;
    };
    std::vector<Keyed> left;
    left.reserve(before.size() - first - last);
    for (std::size_t index = first; index + last < before.size(); ++index)
        left.push_back({before[index].look, before[index].place, index});
    std::ranges::sort(left);
    std::size_t next = first; ///< the first shape before that none after has been found as or passed
    for (std::size_t index = first; index + last < after.size(); ++index) {
        const Seen& seen = after[index];
        const auto found = std::ranges::lower_bound(left, Keyed{seen.look, seen.place, next});
        if (found == left.end() || found->look != seen.look || found->place != seen.place) {
            add(seen.box);
            continue;
        }
        for (; next < found->index; ++next)
            add(before[next].box);
        next = found->index + 1;
    }
    for (; next + last < before.size(); ++next)
        add(before[next].box);
    return result();
}

void ViewerFrame::Paint(const ZOLViewer& viewer, const QRegion& region, QSize size, ZOLCanvas& canvas) const
{
    const ZOLDrawing& drawing = ZOLViewerInput::Draw(viewer);
    const QRect whole(QPoint(), size);
    const QRegion within = region.isEmpty() ? QRegion(whole) : region.intersected(whole);
    // The boxes found when the changes were last asked for serve while the drawing is the same one.
    const bool seen = ZOLViewerInput::CountDrawings(viewer) == _Drawings && _Shapes.size() == drawing.shapes.size();
    drawing.Paint(canvas, [&](std::size_t index) {
        return within.intersects(seen ? _Shapes[index].box : BoxOf(drawing.shapes[index]));
    });
}
