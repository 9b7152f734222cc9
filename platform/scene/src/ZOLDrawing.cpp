#include "platform/scene/host/ZOLDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Kind = ZOLShape::Kind;
using Pixels = std::vector<ZOLPixel>;

double Distance(const ZOLPixel& a, const ZOLPixel& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

ZOLPixel NearestOnSegment(const ZOLPixel& from, const ZOLPixel& to, const ZOLPixel& pixel)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double square = dx * dx + dy * dy;
    const double t =
        square > 0 ? std::clamp(((pixel.x - from.x) * dx + (pixel.y - from.y) * dy) / square, 0.0, 1.0) : 0;
    return {from.x + t * dx, from.y + t * dy, from.depth + t * (to.depth - from.depth)};
}

ZOLPixel NearestOnPolyline(const Pixels& points, const ZOLPixel& pixel)
{
    ZOLPixel nearest = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ZOLPixel candidate = NearestOnSegment(points[i - 1], points[i], pixel);
        if (Distance(candidate, pixel) < Distance(nearest, pixel))
            nearest = candidate;
    }
    return nearest;
}

/// The pixel at the depth of a convex polygon, when it lies inside.
std::optional<ZOLPixel> InsidePolygon(const Pixels& corners, const ZOLPixel& pixel)
{
    constexpr double kSlack = 1e-9;
    const auto area = [](const ZOLPixel& a, const ZOLPixel& b, const ZOLPixel& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const ZOLPixel &a = corners[0], &b = corners[i - 1], &c = corners[i];
        const double whole = area(a, b, c);
        if (std::abs(whole) < kSlack)
            continue;
        const double u = area(pixel, b, c) / whole;
        const double v = area(a, pixel, c) / whole;
        if (u >= -kSlack && v >= -kSlack && u + v <= 1 + kSlack)
            return ZOLPixel{pixel.x, pixel.y, u * a.depth + v * b.depth + (1 - u - v) * c.depth};
    }
    return {};
}

Pixels RegularPolygon(const ZOLPixel& centre, double radius, int sides, double firstAngle = 0)
{
    Pixels corners;
    for (int i = 0; i <= sides; ++i) {
        const double angle = firstAngle + 2 * kPi * i / sides;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return corners;
}

void PaintMarker(ZOLCanvas& canvas, const ZOLPixel& at, ZOLSymbolType symbol, ZOLRgba colour)
{
    const ZOLPen pen{colour, 1.5};
    const auto stroke = [&](double dx, double dy) {
        canvas.DrawPolyline(std::array{ZOLPixel{at.x - dx, at.y - dy}, ZOLPixel{at.x + dx, at.y + dy}}, pen);
    };
    const auto square = [&](double half) {
        canvas.FillPolygon(RegularPolygon(at, half * std::numbers::sqrt2, 4, kPi / 4), colour);
    };

    using enum ZOLSymbolType;
    if (symbol == Plus || symbol == Star) {
        stroke(5, 0);
        stroke(0, 5);
    }
    switch (symbol) {
    case Plus:
        return;
    case Coincident:
        square(1);
        [[fallthrough]];
    case Concentric:
        return canvas.DrawPolyline(RegularPolygon(at, 5, 16), pen);
    case FullCircle:
        return canvas.FillPolygon(RegularPolygon(at, 4, 16), colour);
    case FullSquare:
        return square(4);
    case Dot:
        return square(2);
    case SmallDot:
        return square(1);
    case Diamond:
        return canvas.FillPolygon(RegularPolygon(at, 6, 4), colour);
    default:
        stroke(3.5, 3.5);
        stroke(3.5, -3.5);
    }
}

constexpr double kBackdropMargin = 2; // pixels around a text

ZOLRgba Backdrop()
{
    // Opaque enough to hide a line, and light enough to leave a face behind it guessed at.
    constexpr std::uint8_t kOpacity = 225;
    ZOLRgba colour = ZOLColormap().GetColour(ZOLColour::Background);
    colour.alpha = kOpacity;
    return colour;
}

/// The room that texts take on the screen, backdrops included.
struct Room
{
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;

    static Room Of(const ZOLShape& text)
    {
        const ZOLPixel &topLeft = text.points.front(), &bottomRight = text.points.back();
        return {topLeft.x + text.blankBefore - kBackdropMargin, topLeft.y - kBackdropMargin / 2,
                bottomRight.x - text.blankAfter + kBackdropMargin, bottomRight.y + kBackdropMargin / 2};
    }
    void Add(const ZOLShape& text)
    {
        const Room room = Of(text);
        left = std::min(left, room.left);
        top = std::min(top, room.top);
        right = std::max(right, room.right);
        bottom = std::max(bottom, room.bottom);
    }

    bool Overlaps(const Room& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    /// How far this room must go along the direction to clear the other, by the first side that gets clear.
    double DistanceToClear(const Room& other, double dx, double dy) const
    {
        constexpr double kSlight = 1e-6;
        double distance = std::numeric_limits<double>::infinity();
        if (dx > kSlight)
            distance = std::min(distance, (other.right - left) / dx);
        if (dx < -kSlight)
            distance = std::min(distance, (other.left - right) / dx);
        if (dy > kSlight)
            distance = std::min(distance, (other.bottom - top) / dy);
        if (dy < -kSlight)
            distance = std::min(distance, (other.top - bottom) / dy);
        return distance;
    }
    Pixels Corners() const { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }
    void Shift(double dx, double dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
};

/// The texts that one leader holds, which move together.
struct TextGroup
{
    std::vector<ZOLShape*> texts;
    ZOLShape* leader = nullptr;
    std::size_t joint = 0;
    double dx = 0;
    double dy = 0;
    Room room;
};

bool IsLedBy(const ZOLShape& text, const std::vector<ZOLShape>& shapes)
{
    const int line = text.leader.line;
    return line >= 0 && static_cast<std::size_t>(line) < shapes.size() && shapes[line].kind == Kind::Line &&
           text.leader.joint < shapes[line].points.size();
}

std::vector<TextGroup> GroupTexts(std::vector<ZOLShape>& shapes)
{
    std::vector<TextGroup> groups;
    std::unordered_map<int, std::size_t> groupOfLeader;
    for (ZOLShape& shape : shapes) {
        if (shape.kind != Kind::Text)
            continue;
        const bool led = IsLedBy(shape, shapes);
        const auto known = led ? groupOfLeader.find(shape.leader.line) : groupOfLeader.end();
        if (known == groupOfLeader.end()) {
            if (led)
                groupOfLeader[shape.leader.line] = groups.size();
            groups.push_back(
                {{}, led ? &shapes[shape.leader.line] : nullptr, shape.leader.joint, shape.leader.dx, shape.leader.dy});
        }
        TextGroup& group = groups[known == groupOfLeader.end() ? groups.size() - 1 : known->second];
        group.texts.push_back(&shape);
        group.room.Add(shape);
    }
    return groups;
}

void Shift(TextGroup& group, double dx, double dy)
{
    for (ZOLShape* text : group.texts) {
        for (ZOLPixel& point : text->points)
            point.x += dx, point.y += dy;
    }
    for (std::size_t i = group.joint; group.leader && i < group.leader->points.size(); ++i)
        group.leader->points[i].x += dx, group.leader->points[i].y += dy;
    group.room.Shift(dx, dy);
}

/// What a text keeps clear of: another text, a piece of another text's leader, or a glyph of another representation.
struct Obstacle
{
    Room room;
    int group = -1; ///< the text group that it belongs to, if any
    int node = -1;  ///< the representation that drew it, for a glyph
    enum class What { Text, Leader, Glyph } what = What::Glyph;
};

/// The obstacles, filed by the squares of a grid that they cover, so that a text meets only those near it however
/// many the drawing holds.
class Obstacles
{
public:
    explicit Obstacles(std::size_t expected) { _All.reserve(expected); }

    void Add(const Obstacle& obstacle)
    {
        const std::optional<Cells> cells = CellsOf(obstacle.room);
        if (!cells)
            return;
        const std::size_t index = _All.size();
        _All.push_back(obstacle);
        if (cells->Count() > kMostCells)
            return _Everywhere.push_back(index);
        for (std::int64_t column = cells->left; column <= cells->right; ++column) {
            for (std::int64_t row = cells->top; row <= cells->bottom; ++row)
                _Cells[Key(column, row)].push_back(index);
        }
    }
    /// A line in pieces short enough that the box of each stays close to it, however the line slants.
    void AddLine(const Pixels& points, double clearance, double piece, int group, int node,
                 Obstacle::What what = Obstacle::What::Glyph)
    {
        constexpr double kMostPieces = 512; // of one segment: a longer one is cut coarser
        for (std::size_t i = 1; i < points.size(); ++i) {
            const ZOLPixel &from = points[i - 1], &to = points[i];
            const double pieces = std::clamp(std::ceil(Distance(from, to) / piece), 1.0, kMostPieces);
            if (!std::isfinite(pieces))
                continue;
            for (double cut = 0; cut < pieces; ++cut) {
                const double start = cut / pieces, end = (cut + 1) / pieces;
                const double x0 = from.x + start * (to.x - from.x), x1 = from.x + end * (to.x - from.x);
                const double y0 = from.y + start * (to.y - from.y), y1 = from.y + end * (to.y - from.y);
                Add({{std::min(x0, x1) - clearance, std::min(y0, y1) - clearance, std::max(x0, x1) + clearance,
                      std::max(y0, y1) + clearance},
                     group,
                     node,
                     what});
            }
        }
    }
    /// The obstacles whose squares the room covers, some maybe more than once.
    template <typename Visit>
    void ForEachNear(const Room& room, const Visit& visit) const
    {
        for (const std::size_t index : _Everywhere)
            visit(_All[index]);
        const std::optional<Cells> cells = CellsOf(room);
        if (!cells || cells->Count() > kMostCells) {
            for (const Obstacle& obstacle : _All)
                visit(obstacle);
            return;
        }
        for (std::int64_t column = cells->left; column <= cells->right; ++column) {
            for (std::int64_t row = cells->top; row <= cells->bottom; ++row) {
                const auto found = _Cells.find(Key(column, row));
                if (found == _Cells.end())
                    continue;
                for (const std::size_t index : found->second)
                    visit(_All[index]);
            }
        }
    }

private:
    static constexpr double kCell = 64;              // pixels
    static constexpr std::int64_t kMostCells = 1024; // a larger obstacle is met everywhere
    static constexpr double kFar = 1e7;              // far beyond any screen: what lies there is filed at its edge

    struct Cells
    {
        std::int64_t left, top, right, bottom;
        std::int64_t Count() const { return (right - left + 1) * (bottom - top + 1); }
    };
    static std::optional<Cells> CellsOf(const Room& room)
    {
        if (!(room.left <= room.right && room.top <= room.bottom))
            return {};
        const auto cell = [](double at) {
            return static_cast<std::int64_t>(std::floor(std::clamp(at, -kFar, kFar) / kCell));
        };
        return Cells{cell(room.left), cell(room.top), cell(room.right), cell(room.bottom)};
    }
    static std::int64_t Key(std::int64_t column, std::int64_t row) { return column * (std::int64_t{1} << 32) + row; }

public:
    std::size_t Count() const { return _All.size(); }

private:
    std::vector<Obstacle> _All;
    std::vector<std::size_t> _Everywhere;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> _Cells;
};

/// How far a marker reaches from its point, as it is painted.
double ReachOf(ZOLSymbolType symbol)
{
    constexpr double kHalfPen = 0.75;
    using enum ZOLSymbolType;
    switch (symbol) {
    case Plus:
    case Star:
    case Coincident:
    case Concentric:
        return 5 + kHalfPen;
    case FullCircle:
    case FullSquare:
        return 4;
    case Dot:
        return 2;
    case SmallDot:
        return 1;
    case Diamond:
        return 6;
    default:
        return 3.5 + kHalfPen;
    }
}

/// Whether the shape is a flat symbol drawn at a set size on the screen: a facet that the line drawn right after it
/// outlines, corner by corner, and closes. The faces of a part are outlined by their edges, not one by one.
bool IsPane(const std::vector<ZOLShape>& shapes, std::size_t index)
{
    if (shapes[index].kind != Kind::Facet || index + 1 >= shapes.size())
        return false;
    const Pixels& corners = shapes[index].points;
    const ZOLShape& outline = shapes[index + 1];
    const auto same = [](const ZOLPixel& a, const ZOLPixel& b) { return a.x == b.x && a.y == b.y; };
    return outline.kind == Kind::Line && outline.points.size() == corners.size() + 1 &&
           std::equal(corners.begin(), corners.end(), outline.points.begin(), same) &&
           same(outline.points.back(), corners.front());
}

/// The room of a glyph: a marker or a filled part of a symbol.
std::optional<Room> GlyphRoom(const ZOLShape& shape)
{
    if (shape.kind == Kind::Marker) {
        const ZOLPixel& at = shape.points.front();
        const double reach = ReachOf(shape.symbol);
        return Room{at.x - reach, at.y - reach, at.x + reach, at.y + reach};
    }
    if (shape.kind != Kind::Polygon)
        return {};
    Room room;
    for (const ZOLPixel& point : shape.points) {
        room.left = std::min(room.left, point.x);
        room.top = std::min(room.top, point.y);
        room.right = std::max(room.right, point.x);
        room.bottom = std::max(room.bottom, point.y);
    }
    return room;
}

// A leader that runs closer than that to a text reads as the edge of its backdrop.
constexpr double kLeaderClearance = 6; // pixels
constexpr double kLeaderPiece = 8;     // pixels
// A text without a leader that has to go farther than that from its point gets one, which ties it to what it reads.
constexpr double kTieReach = 8; // pixels

/// Whether the segment passes through the room, by clipping it to the room.
bool Crosses(const ZOLPixel& from, const ZOLPixel& to, const Room& room)
{
    double first = 0, last = 1;
    const auto clip = [&](double towards, double inside) {
        if (towards == 0)
            return inside > 0;
        const double t = inside / towards;
        if (towards < 0)
            first = std::max(first, t);
        else
            last = std::min(last, t);
        return first < last;
    };
    const double dx = to.x - from.x, dy = to.y - from.y;
    return clip(-dx, from.x - room.left) && clip(dx, room.right - from.x) && clip(-dy, from.y - room.top) &&
           clip(dy, room.bottom - from.y);
}

/// Where a text that hangs on no leader was drawn from: its point lies on its box, back from its middle against the
/// way in which it moves.
ZOLPixel PointOf(const TextGroup& group)
{
    constexpr double kUnbounded = std::numeric_limits<double>::infinity();
    const ZOLShape& text = *group.texts.front();
    const ZOLPixel centre = text.GetCentre();
    const double halfWidth = (text.points.back().x - text.points.front().x) / 2;
    const double halfHeight = (text.points.back().y - text.points.front().y) / 2;
    const double across = std::abs(group.dx) > 1e-9 ? halfWidth / std::abs(group.dx) : kUnbounded;
    const double down = std::abs(group.dy) > 1e-9 ? halfHeight / std::abs(group.dy) : kUnbounded;
    const double back = std::min(across, down);
    return {centre.x - back * group.dx, centre.y - back * group.dy, centre.depth};
}

/// The point of the text's box nearest to the pixel.
ZOLPixel NearestOf(const ZOLShape& text, const ZOLPixel& pixel)
{
    return {std::clamp(pixel.x, text.points.front().x + text.blankBefore, text.points.back().x - text.blankAfter),
            std::clamp(pixel.y, text.points.front().y, text.points.back().y), pixel.depth};
}

/// One way for a group to give way: how far it goes, and how much of the others its leader then runs over.
struct Place
{
    double dx = 0, dy = 0;
    int crossed = 0;
    double distance = 0;

    /// A text may go that much farther to take its leader off a piece of another's leader, and twice or four times
    /// as far off a glyph or a text: beyond, a long leader reads worse than the crossing.
    double Cost() const
    {
        constexpr double kPixelsPerCrossing = 24;
        return crossed * kPixelsPerCrossing + distance;
    }
    bool operator<(const Place& other) const
    {
        return std::tie(crossed, distance) == std::tie(other.crossed, other.distance) ? false : Cost() < other.Cost();
    }
};

/// Places a group of texts where it clears what others show, together with the leader that holds it.
class Placement
{
public:
    Placement(TextGroup& group, int index, const Obstacles& obstacles)
        : _Group(group), _Index(index), _Node(group.texts.front()->node), _Obstacles(obstacles),
          _Point(group.leader ? ZOLPixel{} : PointOf(group))
    {}

    /// Along its own way first; only if its leader would run over others there, the other ways are tried, each as
    /// far as it takes the leader off them, and the one that crosses fewest, then the nearest, is taken.
    void Make()
    {
        Place best = Along(_Group.dx, _Group.dy, 0);
        constexpr int kWays = 8;
        constexpr int kMostPushes = 6;
        const double start = std::atan2(_Group.dy, _Group.dx);
        const double push = std::max(_Group.room.bottom - _Group.room.top, kLeaderClearance);
        // The shaft of an arrow must not bend: its text only goes farther along it.
        const int ways = MayBend() ? kWays : 1;
        for (int way = 0; way < ways && best.crossed > 0; ++way) {
            const double angle = start + 2 * kPi * way / kWays;
            for (int pushes = way == 0 ? 1 : 0; pushes <= kMostPushes && best.crossed > 0; ++pushes)
                best = std::min(best, Along(std::cos(angle), std::sin(angle), pushes * push));
        }
        if (std::isfinite(best.distance))
            Shift(_Group, best.distance * best.dx, best.distance * best.dy);
    }

    /// Not the shaft of an arrow, whose head is drawn between it and its text.
    bool MayBend() const
    {
        if (!_Group.leader)
            return true;
        const ZOLShape* text = _Group.texts.front();
        const auto isHead = [&](const ZOLShape& shape) {
            return shape.kind == Kind::Polygon && shape.node == text->node;
        };
        const ZOLShape* leader = _Group.leader;
        return leader >= text || std::none_of(leader + 1, text, isHead);
    }

    /// The line that ties a text without a leader to its point, once it has had to go far from it.
    std::optional<Pixels> Tie() const
    {
        if (_Group.leader)
            return std::nullopt;
        const ZOLPixel nearest = NearestOf(*_Group.texts.front(), _Point);
        if (Distance(nearest, _Point) <= kTieReach)
            return std::nullopt;
        return Pixels{_Point, nearest};
    }

private:
    /// Its own texts and leaders, and the glyphs of the representation that drew it, which it names.
    bool IsOwn(const Obstacle& other) const
    {
        return other.group == _Index || (other.what == Obstacle::What::Glyph && IsOfItsNode(other));
    }
    /// A representation lays out the leaders of its own texts together, one beside the other.
    bool IsOfItsNode(const Obstacle& other) const { return other.node >= 0 && other.node == _Node; }

    /// The place along the way, from that far on, where the room clears the obstacles. Each move clears for good those
    /// that it meets, so there are never more moves than obstacles, however many texts are piled up at one place.
    Place Along(double dx, double dy, double first) const
    {
        Room room = _Group.room;
        room.Shift(first * dx, first * dy);
        Place place{dx, dy, 0, first};
        for (std::size_t move = 0; move <= _Obstacles.Count(); ++move) {
            double distance = 0;
            _Obstacles.ForEachNear(room, [&](const Obstacle& other) {
                if (!IsOwn(other) && room.Overlaps(other.room))
                    distance = std::max(distance, room.DistanceToClear(other.room, dx, dy));
            });
            if (distance == 0)
                break;
            if (!std::isfinite(distance))
                return {dx, dy, std::numeric_limits<int>::max(), distance};
            room.Shift(distance * dx, distance * dy);
            place.distance += distance;
        }
        place.crossed = Crossed(LeaderAt(place.distance * dx, place.distance * dy));
        return place;
    }

    /// The part of the leader that the group moves or stretches, as it would be with the group shifted so; or the tie
    /// that a text without a leader would get.
    Pixels LeaderAt(double dx, double dy) const
    {
        if (!_Group.leader) {
            const ZOLShape& text = *_Group.texts.front();
            const ZOLPixel nearest = NearestOf(text, {_Point.x - dx, _Point.y - dy});
            const ZOLPixel moved{nearest.x + dx, nearest.y + dy};
            return Distance(moved, _Point) <= kTieReach ? Pixels{} : Pixels{_Point, moved};
        }
        const Pixels& points = _Group.leader->points;
        Pixels moving;
        for (std::size_t i = std::max<std::size_t>(_Group.joint, 1) - 1; i < points.size(); ++i) {
            const bool moves = i >= _Group.joint;
            moving.push_back({points[i].x + (moves ? dx : 0), points[i].y + (moves ? dy : 0)});
        }
        return moving;
    }

    /// How many texts, glyphs and pieces of leaders of others the line runs over or close by.
    int Crossed(const Pixels& leader) const
    {
        constexpr double kGlyphClearance = 1; // pixels
        const Pixels line = AwayFromStart(leader);
        int crossed = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const ZOLPixel &from = line[i - 1], &to = line[i];
            Room span{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
            span = {span.left - kLeaderClearance, span.top - kLeaderClearance, span.right + kLeaderClearance,
                    span.bottom + kLeaderClearance};
            _Obstacles.ForEachNear(span, [&](const Obstacle& other) {
                if (IsOwn(other) || IsOfItsNode(other))
                    return;
                const double margin = other.what == Obstacle::What::Text    ? kLeaderClearance / 4
                                      : other.what == Obstacle::What::Glyph ? kGlyphClearance
                                                                            : 0;
                const Room near{other.room.left - margin, other.room.top - margin, other.room.right + margin,
                                other.room.bottom + margin};
                // Over a text or a glyph, a leader hides more than along a piece of another leader.
                constexpr int kTextWeight = 4, kGlyphWeight = 2;
                const int weight = other.what == Obstacle::What::Text    ? kTextWeight
                                   : other.what == Obstacle::What::Glyph ? kGlyphWeight
                                                                         : 1;
                crossed += Crosses(from, to, near) ? weight : 0;
            });
        }
        return crossed;
    }

    /// A leader without its first pixels: it starts on what it names, whose glyphs it touches there, and from which
    /// the leaders of its other names start too.
    static Pixels AwayFromStart(const Pixels& line)
    {
        constexpr double kStart = kLeaderClearance + 2; // pixels
        double left = kStart;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const double length = Distance(line[i - 1], line[i]);
            if (length <= left) {
                left -= length;
                continue;
            }
            const double t = left / length;
            Pixels rest{
                {line[i - 1].x + t * (line[i].x - line[i - 1].x), line[i - 1].y + t * (line[i].y - line[i - 1].y)}};
            rest.insert(rest.end(), line.begin() + static_cast<std::ptrdiff_t>(i), line.end());
            return rest;
        }
        return {};
    }

    TextGroup& _Group;
    int _Index;
    int _Node;
    const Obstacles& _Obstacles;
    ZOLPixel _Point;
};

/// A thin line of the text's colour, which nothing picks.
ZOLShape TieOf(const ZOLShape& text, Pixels points)
{
    ZOLShape tie;
    tie.kind = Kind::Line;
    tie.points = std::move(points);
    tie.attributes = text.attributes;
    tie.attributes.SetThickness(1);
    tie.colour = text.colour;
    tie.pickable = false;
    tie.pickId = text.pickId;
    tie.node = text.node;
    return tie;
}

ZOLPen PenOf(const ZOLShape& shape)
{
    constexpr unsigned kFirstPen = ZOLGraphicAttributeSet::kFirstPen;
    const unsigned thickness = shape.attributes.GetThickness();
    const unsigned width = thickness >= kFirstPen ? thickness - kFirstPen : thickness;
    return {shape.colour, std::max(1.0, 1.0 * width), std::max(shape.attributes.GetLineType(), ZOLLineType::Solid)};
}

void PaintShape(ZOLCanvas& canvas, const ZOLShape& shape)
{
    const ZOLPixel& first = shape.points.front();
    const ZOLPixel& last = shape.points.back();
    switch (shape.kind) {
    case Kind::Facet:
    case Kind::Polygon:
        return canvas.FillPolygon(shape.points, shape.colour);
    case Kind::Line:
        return canvas.DrawPolyline(shape.points, PenOf(shape));
    case Kind::Marker:
        return PaintMarker(canvas, first, shape.symbol, shape.colour);
    case Kind::Text:
        canvas.FillPolygon(Room::Of(shape).Corners(), Backdrop());
        return canvas.DrawText(shape.text, first, last.x - first.x, last.y - first.y, shape.colour);
    }
}

/// Where a shape comes in the order of painting: its rank, then the order in which it was drawn. Texts come over every
/// line and marker of the scene, whatever their priorities, so as to stay legible; then comes the overlay.
struct PaintingPlace
{
    enum Layer : std::uint64_t { Facets, Scene, Texts, Overlay };
    enum Level : std::uint64_t { Lines, Markers };

    /// The layer, the priority and the level, packed so that they compare as one number.
    std::uint64_t rank = 0;
    /// Of a facet or a marker, the nearer is painted over the farther.
    double nearness = 0;
    std::size_t index = 0;

    static std::uint64_t Rank(Layer layer, unsigned priority = 0, Level level = Lines)
    {
        constexpr int kPriorityBits = 32;
        return (layer << (kPriorityBits + 1)) | (std::uint64_t{priority} << 1) | level;
    }
    bool operator<(const PaintingPlace& other) const
    {
        if (rank != other.rank)
            return rank < other.rank;
        if (nearness < other.nearness || other.nearness < nearness)
            return nearness < other.nearness;
        return index < other.index;
    }
};

double NearnessOf(const ZOLShape& shape)
{
    double nearness = 0;
    for (const ZOLPixel& point : shape.points)
        nearness -= point.depth / static_cast<double>(shape.points.size());
    return nearness;
}

PaintingPlace PlaceOf(const ZOLShape& shape, std::size_t index)
{
    using enum PaintingPlace::Layer;
    if (shape.flat)
        return {PaintingPlace::Rank(Overlay), 0, index};
    const unsigned priority = shape.attributes.GetPriority();
    switch (shape.kind) {
    case Kind::Facet:
        return {PaintingPlace::Rank(Facets), NearnessOf(shape), index};
    case Kind::Marker:
        return {PaintingPlace::Rank(Scene, priority, PaintingPlace::Markers), NearnessOf(shape), index};
    case Kind::Text:
        return {PaintingPlace::Rank(Texts, priority), 0, index};
    default:
        return {PaintingPlace::Rank(Scene, priority), 0, index};
    }
}

} // namespace

ZOLPixel ZOLShape::GetCentre() const
{
    ZOLMathBox box;
    for (const ZOLPixel& point : points)
        box.Add({point.x, point.y, point.depth});
    const ZOLMathPoint centre = box.GetCenter();
    return {centre.GetX(), centre.GetY(), centre.GetZ()};
}

std::optional<ZOLPixel> ZOLShape::Hit(const ZOLPixel& pixel, double tolerance) const
{
    if (kind == Kind::Facet || kind == Kind::Polygon)
        return InsidePolygon(points, pixel);
    if (kind == Kind::Text) {
        const ZOLPixel &low = points.front(), &high = points.back();
        const bool inside = pixel.x >= low.x && pixel.x <= high.x && pixel.y >= low.y && pixel.y <= high.y;
        return inside ? std::optional(ZOLPixel{pixel.x, pixel.y, low.depth}) : std::nullopt;
    }
    const ZOLPixel nearest = NearestOnPolyline(points, pixel);
    return Distance(nearest, pixel) <= tolerance ? std::optional(nearest) : std::nullopt;
}

void ZOLDrawing::Paint(ZOLCanvas& canvas) const
{
    Paint(canvas, [](std::size_t) { return true; });
}

void ZOLDrawing::Paint(ZOLCanvas& canvas, const std::function<bool(std::size_t index)>& reaches) const
{
    std::vector<PaintingPlace> order;
    order.reserve(shapes.size());
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        if (reaches(index))
            order.push_back(PlaceOf(shapes[index], index));
    }
    std::sort(order.begin(), order.end());

    canvas.Clear(ZOLColormap().GetColour(ZOLColour::Background));
    for (const PaintingPlace& place : order)
        PaintShape(canvas, shapes[place.index]);
}

void ZOLDrawing::SpreadTexts()
{
    std::vector<TextGroup> groups = GroupTexts(shapes);
    // Without a text that may move, filing the glyphs of a large part would be wasted.
    if (std::ranges::all_of(groups, [](const TextGroup& group) { return group.texts.front()->flat; }))
        return;
    Obstacles obstacles(shapes.size());
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        if (const std::optional<Room> room = GlyphRoom(shapes[index]))
            obstacles.Add({*room, -1, shapes[index].node});
        // A flat symbol, seen aslant, fills little of its box: a text keeps clear of its outline, closely followed.
        constexpr double kOutlinePiece = 4; // pixels
        if (IsPane(shapes, index))
            obstacles.AddLine(shapes[index + 1].points, 0, kOutlinePiece, -1, shapes[index].node);
    }
    const auto take = [&](const TextGroup& group, int index, const std::optional<Pixels>& tie = {}) {
        const int node = group.texts.front()->node;
        obstacles.Add({group.room, index, node, Obstacle::What::Text});
        if (group.leader)
            obstacles.AddLine(group.leader->points, kLeaderClearance, kLeaderPiece, index, node,
                              Obstacle::What::Leader);
        if (tie)
            obstacles.AddLine(*tie, kLeaderClearance, kLeaderPiece, index, node, Obstacle::What::Leader);
    };
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const TextGroup& group = groups[index];
        if (group.texts.front()->flat)
            take(group, static_cast<int>(index));
        // What comes of a leader before the point that holds its texts stays where it is, from the point that it
        // names on: every text keeps clear of it, those placed before as well as those after.
        else if (group.leader) {
            const Pixels& points = group.leader->points;
            const ZOLPixel& named = points.front();
            const int node = group.texts.front()->node;
            obstacles.Add({{named.x - kLeaderClearance, named.y - kLeaderClearance, named.x + kLeaderClearance,
                            named.y + kLeaderClearance},
                           static_cast<int>(index),
                           node,
                           Obstacle::What::Leader});
            obstacles.AddLine(Pixels(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(group.joint)),
                              kLeaderClearance, kLeaderPiece, static_cast<int>(index), node, Obstacle::What::Leader);
        }
    }
    std::vector<ZOLShape> ties;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        TextGroup& group = groups[index];
        if (group.texts.front()->flat)
            continue;
        Placement placement(group, static_cast<int>(index), obstacles);
        placement.Make();
        const std::optional<Pixels> tie = placement.Tie();
        take(group, static_cast<int>(index), tie);
        if (tie)
            ties.push_back(TieOf(*group.texts.front(), *tie));
    }
    // Added last, since the texts' leaders are known by their places among the shapes.
    std::ranges::move(ties, std::back_inserter(shapes));
}

std::vector<std::string> ZOLDrawing::GetTexts() const
{
    std::vector<std::string> texts;
    for (const ZOLShape& shape : Select(Kind::Text))
        texts.push_back(shape.text);
    return texts;
}

const ZOLShape* ZOLDrawing::FindText(std::string_view text) const
{
    const auto shows = [&](const ZOLShape& shape) { return shape.kind == Kind::Text && shape.text == text; };
    const auto found = std::find_if(shapes.rbegin(), shapes.rend(), shows);
    return found == shapes.rend() ? nullptr : &*found;
}

std::vector<ZOLShape> ZOLDrawing::Select(const std::function<bool(const ZOLShape&)>& wanted) const
{
    std::vector<ZOLShape> result;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(result), wanted);
    return result;
}

std::vector<ZOLShape> ZOLDrawing::Select(Kind kind) const
{
    return Select([=](const ZOLShape& shape) { return shape.kind == kind; });
}

ZOLBaseUnknown* ZOLDrawing::GetModel(const ZOLShape& shape) const
{
    return shape.node < 0 ? nullptr : nodes[shape.node].model;
}
