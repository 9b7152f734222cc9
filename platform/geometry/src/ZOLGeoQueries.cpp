/*
 * Measures and probes bodies: the place nearest to a point, crossings with a line, projections,
 * normals, walks and geodesics on sheets, and centres of gravity. A query gathers the cells that
 * carry geometry, puts the question to their geometries and merges the answers, counting points
 * that coincide as one. Points given for normals, walks and geodesics need not lie on the sheet,
 * as they are first moved to the nearest place on it. ZOLWire keeps the edges of a connected curve
 * instead and treats them as one run, measured by the length from its start.
 */
#include "platform/geometry/ZOLGeoQueries.h"

#include "platform/geometry/src/Limits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Null both when the body is more than a single cell and when that cell's geometry is of another
// class. The number of domains is tested first, so domain 1 is not asked for in an empty body.
template <class Geometry>
const Geometry* OnlyGeometry(const ZOLBody& body)
{
    if (body.GetNbDomains() != 1 || body.GetDomain(1)->GetNbCells() != 1)
        return nullptr;
    return ZOLSysDynamicCast<Geometry>(body.GetFirstCell()->GetGeometry());
}

/// The cells whose geometry makes up the domain: its own, or the faces of a lump.
ZOLListPtrZOLCell CarriersOf(const ZOLDomain& domain)
{
    // A volume has dimension 3 and becomes 2, its faces; points, curves and surfaces keep their
    // own dimension.
    return domain.GetAllCells(std::min(domain.GetDimension(), 2));
}

ZOLListPtrZOLCell CarriersOf(const ZOLBody& body)
{
    ZOLListPtrZOLCell cells;
    for (const ZOLDomain_var& domain : body.GetDomains())
        cells.AppendAll(CarriersOf(*domain));
    return cells;
}

const ZOLSurface& SurfaceOf(const ZOLCell& cell)
{
    // The static_cast below checks nothing, so the dimension has to be settled first.
    Require(cell.GetDimension() == 2, "The support is not a surface.");
    return static_cast<const ZOLFace&>(cell).GetSurface();
}

bool Carries(const ZOLGeometry& geometry, const ZOLMathPoint& point)
{
    return Coincide(point, geometry.GetNearest(point));
}

// The first of several coinciding points is the one that stays.
void AddDistinct(std::vector<ZOLMathPoint>& points, const ZOLMathPoint& point)
{
    if (std::none_of(points.begin(), points.end(), [&](const ZOLMathPoint& other) { return Coincide(point, other); }))
        points.push_back(point);
}

/// Whether the way from `foot`, on the geometry, to `point` stands square to the geometry.
bool IsFoot(const ZOLGeometry& geometry, const ZOLMathPoint& foot, const ZOLMathPoint& point)
{
    // The way has no part along the tangent at a true foot. With a way of (2, 5, 0) and a tangent
    // of (1, 0, 0) the product is 2, so the nearest point is just an end of the curve and not a
    // foot.
    if (const auto* curve = ZOLSysDynamicCast<ZOLCurve>(&geometry))
        return std::abs((point - foot).Dot(curve->EvalTangent(curve->AbscissaOf(foot)))) < kResolution;
    if (const auto* surface = ZOLSysDynamicCast<ZOLSurface>(&geometry))
        return (point - foot).Across(surface->GetNormalAt(foot)).Norm() < kResolution;
    // Other geometry, such as a point, has no direction to be square to, so its nearest point
    // counts as a foot.
    return true;
}

std::vector<ZOLMathPoint> FeetOf(const ZOLBody& body, const ZOLMathPoint& point)
{
    std::vector<ZOLMathPoint> feet;
    for (const ZOLCell* cell : CarriersOf(body)) {
        const ZOLGeometry& geometry = *cell->GetGeometry();
        // The second query starts from the mirror image of this foot about the point. On a circle
        // of radius 5 about the origin, the point (1, 0, 0) has its foot at (5, 0, 0); the mirror
        // image (-3, 0, 0) then leads to (-5, 0, 0). If both queries end at the same foot, it is
        // added once.
        const ZOLMathPoint nearest = geometry.GetNearest(point);
        // A point on the axis of a circle has a foot on the opposite side as well.
        for (const ZOLMathPoint& foot : {nearest, geometry.GetNearest(point + (point - nearest))}) {
            if (IsFoot(geometry, foot, point))
                AddDistinct(feet, foot);
        }
    }
    return feet;
}

// Sums points by weight, where the weight is a length, an area or a plain count. One mean should
// take one kind of weight, as they are added without units.
class WeightedMean
{
public:
    void Add(const ZOLMathPoint& point, double weight)
    {
        _Sum = _Sum + weight * (point - ZOLMathO);
        _Weight += weight;
    }

    // Each stretch counts as its middle, weighted by its length. For (0, 0), (2, 0), (2, 4) that
    // is (1, 0) with 2 and (2, 2) with 4. Fewer than two points add nothing.
    void AddLine(const ZOLPolyline& points)
    {
        for (std::size_t i = 1; i < points.size(); ++i)
            Add(points[i - 1].Towards(points[i], 0.5), points[i - 1].DistanceTo(points[i]));
    }

    // Splits a convex outline into triangles that share the first corner; each adds its centroid,
    // weighted by its area. A square of side 2 gives two triangles of area 2 whose centroids
    // average to its middle.
    void AddArea(const ZOLPolyline& corners)
    {
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const ZOLMathVector a = corners[i - 1] - corners[0];
            const ZOLMathVector b = corners[i] - corners[0];
            Add(corners[0] + (a + b) / 3, a.Cross(b).Norm() / 2);
        }
    }

    // Some weight must have been added before, since the sum is divided by it.
    ZOLMathPoint Get() const { return ZOLMathO + _Sum / _Weight; }

private:
    ZOLMathVector _Sum;
    double _Weight = 0.0;
};

} // namespace

namespace ZOLGeoQueries {

std::optional<ZOLMathPoint> AsPoint(const ZOLBody& body)
{
    const auto* point = OnlyGeometry<ZOLPoint>(body);
    return point ? std::optional(point->GetMathPoint()) : std::nullopt;
}

std::optional<ZOLMathLine> AsLine(const ZOLBody& body)
{
    const auto* line = OnlyGeometry<ZOLLine>(body);
    return line ? std::optional(line->GetMathLine()) : std::nullopt;
}

// Points into the body's own geometry, where the neighbouring queries return values, so it must
// not be used after the body is gone.
const ZOLCircle* AsCircle(const ZOLBody& body)
{
    return OnlyGeometry<ZOLCircle>(body);
}

std::optional<ZOLMathPlane> AsPlane(const ZOLBody& body)
{
    const auto* plane = OnlyGeometry<ZOLPlane>(body);
    return plane ? std::optional(plane->GetMathPlane()) : std::nullopt;
}

Place Nearest(const ZOLBody& body, const ZOLMathPoint& point)
{
    Place best;
    for (ZOLCell* cell : CarriersOf(body)) {
        const ZOLMathPoint nearest = cell->GetGeometry()->GetNearest(point);
        // The first cell is taken without a comparison, because `best.point` means nothing until
        // then. At equal distances the earlier cell stays.
        if (!best.cell || point.DistanceTo(nearest) < point.DistanceTo(best.point))
            best = {nearest, cell};
    }
    Require(best.cell, "The body is empty.");
    return best;
}

bool IsOn(const ZOLBody& body, const ZOLMathPoint& point)
{
    // Nearest refuses an empty body, so the count is tested first and the answer is false.
    return body.GetNbDomains() > 0 && Coincide(point, Nearest(body, point).point);
}

std::vector<ZOLMathPoint> Intersect(const ZOLBody& body, const ZOLMathLine& line)
{
    std::vector<ZOLMathPoint> points;
    for (const ZOLCell* cell : CarriersOf(body)) {
        for (const ZOLMathPoint& point : cell->GetGeometry()->Intersect(line))
            AddDistinct(points, point);
    }
    // Callers get the points in the order in which the line meets them, whatever the order of the
    // cells.
    std::ranges::sort(points, {}, [&](const ZOLMathPoint& point) { return line.ParameterOf(point); });
    return points;
}

std::vector<ZOLMathPoint> Project(const ZOLBody& body, const ZOLMathPoint& point, const ZOLMathDirection* direction)
{
    std::vector<ZOLMathPoint> points = direction ? Intersect(body, {point, *direction}) : FeetOf(body, point);
    // With no candidates this stays infinite, nothing is erased and the result is empty.
    double least = HUGE_VAL;
    for (const ZOLMathPoint& candidate : points)
        least = std::min(least, point.DistanceTo(candidate));
    // Candidates that tie for the least distance all stay: the centre of a circle keeps both feet
    // that FeetOf found, while feet at distances 4 and 6 leave the one at 4.
    std::erase_if(points, [&](const ZOLMathPoint& other) { return point.DistanceTo(other) > least + kResolution; });
    return points;
}

ZOLMathDirection NormalAt(const ZOLBody& sheet, const ZOLMathPoint& point)
{
    const Place place = Nearest(sheet, point);
    return SurfaceOf(*place.cell).GetNormalAt(place.point);
}

ZOLGeodesic Geodesic(const ZOLBody& sheet, const ZOLMathPoint& from, const ZOLMathPoint& to)
{
    const ZOLMathPoint start = Nearest(sheet, from).point;
    const ZOLMathPoint end = Nearest(sheet, to).point;
    // Looks through the faces again rather than using the cells that Nearest found: a point on a
    // shared edge is credited to one face there, while the other end may lie on its neighbour.
    for (const ZOLCell* cell : CarriersOf(sheet)) {
        const ZOLSurface& surface = SurfaceOf(*cell);
        if (Carries(surface, start) && Carries(surface, end))
            return surface.GetGeodesic(start, end);
    }
    RaiseNotComputed("a length over several faces");
}

ZOLMathPoint Walk(const ZOLBody& sheet, const ZOLMathPoint& from, const ZOLMathVector& direction, double length)
{
    RequireInModel(length);
    const ZOLMathPoint start = Nearest(sheet, from).point;
    // Holds the reason for the latest failure, and is raised once no face has given an end point.
    const char* obstacle = "The direction is normal to the surface.";
    // A start on an edge belongs to both of its faces.
    for (const ZOLCell* cell : CarriersOf(sheet)) {
        const ZOLSurface& surface = SurfaceOf(*cell);
        // A walk of no length needs no direction, so it ends before the direction is tested
        // against the normal.
        if (std::abs(length) < kNoise)
            return start;
        const ZOLMathDirection normal = surface.GetNormalAt(start);
        if (!Carries(surface, start) || direction.IsParallel(normal))
            continue;
        // Across leaves the part of the direction that lies in the tangent plane at the start.
        const ZOLMathPoint end = surface.Walk(start, direction.Across(normal), length);
        if (Carries(surface, end))
            return end;
        obstacle = "The point falls beyond the edge of the face.";
    }
    ZOLError::Raise(obstacle);
}

// A volume is weighed by the area of its faces, not by what they enclose.
ZOLMathPoint CenterOfGravity(const ZOLDomain& domain)
{
    WeightedMean mean;
    for (const ZOLCell* cell : CarriersOf(domain)) {
        if (const auto* edge = ZOLSysDynamicCast<ZOLEdge>(cell)) {
            mean.AddLine(edge->GetCurve().GetPolyline());
        } else if (const auto* face = ZOLSysDynamicCast<ZOLFace>(cell)) {
            for (const ZOLFacet& facet : face->GetSurface().GetFacets())
                mean.AddArea(facet.corners);
        } else {
            // Vertices count equally.
            mean.Add(cell->EstimateCenter(), 1.0);
        }
    }
    return mean.Get();
}

} // namespace ZOLGeoQueries

ZOLWire::ZOLWire(const ZOLBody& body)
{
    // The other methods rely on this check: they take the first and last edge without asking, and
    // treat the edges as following each other in list order.
    Require(IsWire(body), "The element is not one connected curve.");
    for (const ZOLCell* edge : body.GetAllCells(1))
        _Edges.emplace_back(static_cast<const ZOLEdge*>(edge));
}

double ZOLWire::GetLength() const
{
    double length = 0.0;
    for (const ZOLEdge_var& edge : _Edges)
        length += edge->GetCurve().GetLength();
    return length;
}

bool ZOLWire::IsClosed() const
{
    // Compares the bounding vertices, not coordinates, so a closed wire has to begin and end at a
    // shared vertex.
    return _Edges.front()->GetBoundary().front() == _Edges.back()->GetBoundary().back();
}

ZOLMathLine ZOLWire::EvalTangent(double abscissa) const
{
    RequireInModel(abscissa);
    // Brings the abscissa into one turn: with a length of 10, 23 becomes 3 and -3 becomes 7.
    if (IsClosed())
        abscissa -= GetLength() * std::floor(abscissa / GetLength());

    auto edge = _Edges.begin();
    // Stops at the last edge at the latest, so any excess stays in `abscissa`. With edges of 4 and
    // 6, an abscissa of 5 lies 1 into the second edge, and exactly 4 is still the end of the
    // first.
    for (; edge + 1 != _Edges.end() && abscissa > (*edge)->GetCurve().GetLength(); ++edge)
        abscissa -= (*edge)->GetCurve().GetLength();

    const ZOLCurve& curve = (*edge)->GetCurve();
    const double within = std::clamp(abscissa, 0.0, curve.GetLength());
    const ZOLMathDirection tangent = curve.EvalTangent(within);
    // Beyond the ends of an open wire the point goes on straight along the end tangent. An
    // abscissa of 12 on a wire of 10 lies 2 past its end.
    return {curve.EvalPoint(within) + (abscissa - within) * tangent, tangent};
}

double ZOLWire::AbscissaOf(const ZOLMathPoint& point) const
{
    double best = 0.0;
    double least = HUGE_VAL;
    double before = 0.0;
    for (const ZOLEdge_var& edge : _Edges) {
        const ZOLCurve& curve = edge->GetCurve();
        const double abscissa = curve.AbscissaOf(point);
        const double distance = point.DistanceTo(curve.EvalPoint(abscissa));
        // On a tie the earlier edge wins, so the shared vertex of a closed wire gives its start
        // and not its full length.
        if (distance < least) {
            least = distance;
            best = before + abscissa;
        }
        before += curve.GetLength();
    }
    return best;
}
