/*
 * Builds bodies from the bottom up: geometry goes into vertices, edges, faces and volumes, these
 * into domains, and domains into a body. Cells that touch share the bounding cell itself, and the
 * closure tests depend on that. Copier and Sweeper keep it so by remembering, under the address of
 * a source cell, what they made of it. A solid extrusion first finds the closed outline of the
 * profile, turns it counter-clockwise about the direction, sweeps its edges into side faces and
 * then caps both ends.
 */
#include "platform/geometry/ZOLShapes.h"

#include "platform/geometry/src/Limits.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<ZOLCell_var>;

// Makes a new vertex at each call. Edges that are to meet must be given the same vertex, not two
// at one position.
ZOLCell_var VertexAt(const ZOLMathPoint& position)
{
    return MakeComponent<ZOLVertex>(MakeComponent<ZOLPoint>(position));
}

// Takes cells and not positions, so that the edge is bounded by the very cells its neighbours use.
ZOLCell_var SegmentBetween(const ZOLCell_var& start, const ZOLCell_var& end)
{
    return MakeComponent<ZOLEdge>(MakeComponent<ZOLLine>(start->EstimateCenter(), end->EstimateCenter()),
                                  Cells{start, end});
}

ZOLBody_var BodyOf(Cells cells)
{
    return MakeComponent<ZOLBody>(std::vector{MakeComponent<ZOLDomain>(std::move(cells))});
}

/// The body that has one domain for each of the source's, made of the cells that `make` gives for it.
template <class Make>
ZOLBody_var MapDomains(const ZOLBody& source, Make make)
{
    std::vector<ZOLDomain_var> domains;
    for (const ZOLDomain_var& domain : source.GetDomains())
        domains.push_back(MakeComponent<ZOLDomain>(make(*domain)));
    return MakeComponent<ZOLBody>(std::move(domains));
}

// The image is taken by reference, so a Copier or Sweeper that is passed in keeps what it
// remembers for the next call. Cells are numbered from 1.
template <class Image>
Cells MapCells(const ZOLDomain& domain, Image&& image)
{
    Cells cells;
    for (int i = 1; i <= domain.GetNbCells(); ++i)
        cells.push_back(image(*domain.GetCell(i)));
    return cells;
}

/// Gives the transformed copy of a cell, the same one each time, so that copies share bounds as their sources do.
class Copier
{
public:
    explicit Copier(const ZOLMathTransformation& transformation) : _Transformation(transformation) {}

    /// Turns cells over where they are.
    static Copier Reversing()
    {
        // The transformation is not used when reversing; the flag makes Copy ask the geometry for
        // its reverse instead.
        Copier copier{ZOLMathTransformation()};
        copier._Reverses = true;
        return copier;
    }

    ZOLCell_var operator()(const ZOLCell& cell)
    {
        // Copy comes back here for the bounds and may add entries meanwhile. The reference
        // survives that, since an unordered_map does not move its elements when it grows. The key
        // is an address, so source cells must live as long as the copier is in use.
        ZOLCell_var& copy = _Copies[&cell];
        if (!copy)
            copy = Copy(cell);
        return copy;
    }

private:
    ZOLCell_var Copy(const ZOLCell& cell)
    {
        Cells boundary;
        // Bounds go through the memory as well, so two edges that meet at a vertex get copies that
        // meet at one copied vertex.
        for (const ZOLCell_var& bound : cell.GetBoundary())
            boundary.push_back((*this)(*bound));
        // A reversed edge starts where its source ended, so its bounds change places too; the
        // edges round a face are likewise listed the other way.
        if (_Reverses)
            std::ranges::reverse(boundary);
        // A volume is made of its faces alone, so it is finished before any geometry is asked for.
        if (cell.GetDimension() == 3)
            return MakeComponent<ZOLVolume>(std::move(boundary));

        const ZOLGeometry_var geometry =
            _Reverses ? cell.GetGeometry()->Reversed() : cell.GetGeometry()->Transformed(_Transformation);
        if (cell.GetDimension() == 2)
            return MakeComponent<ZOLFace>(geometry, std::move(boundary));
        if (cell.GetDimension() == 1)
            return MakeComponent<ZOLEdge>(geometry, std::move(boundary));
        return MakeComponent<ZOLVertex>(geometry);
    }

    ZOLMathTransformation _Transformation;
    bool _Reverses = false;
    std::unordered_map<const ZOLCell*, ZOLCell_var> _Copies;
};

/// The corners of closed edges that follow each other, each once.
ZOLPolyline CornersOf(const Cells& edges)
{
    ZOLPolyline corners;
    for (const ZOLCell_var& edge : edges) {
        const ZOLPolyline points = static_cast<const ZOLEdge&>(*edge).GetCurve().GetPolyline();
        // The last point of an edge is left out because the next edge begins there, and the last
        // edge ends at the first corner. Four straight edges of two points each give four corners.
        corners.insert(corners.end(), points.begin(), points.end() - 1);
    }
    return corners;
}

/// Normal to a flat outline, on the side about which it turns counter-clockwise, and as long as twice its area.
ZOLMathVector AreaOf(const ZOLPolyline& outline)
{
    ZOLMathVector area;
    // The products keep their sign, so parts outside a hollow outline cancel out. A square of side
    // 2 gives 4 + 4 = 8, twice its area.
    for (std::size_t i = 2; i < outline.size(); ++i)
        area = area + (outline[i - 1] - outline[0]).Cross(outline[i] - outline[0]);
    return area;
}

/// The flat face inside closed edges that follow each other, in either direction, facing the given side.
ZOLCell_var CapOf(Cells edges, const ZOLMathVector& facing)
{
    ZOLPolyline outline = CornersOf(edges);
    // Corners and edges are turned together, so that the plane and the boundary of the face run
    // the same way round. The plane's normal, taken afterwards, then points to the given side.
    if (AreaOf(outline).Dot(facing) < 0.0) {
        std::ranges::reverse(outline);
        std::ranges::reverse(edges);
    }
    const ZOLMathPlane plane(outline[0], AreaOf(outline));

    // Tests the corner after each point, with the index wrapping round: of four corners, the last
    // pass tests corner 0 between 3 and 1.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const ZOLMathPoint& corner = outline[(i + 1) % outline.size()];
        const ZOLMathVector turn = (corner - outline[i]).Cross(outline[(i + 2) % outline.size()] - corner);
        Require(std::abs(plane.SignedDistanceTo(corner)) < kResolution, "The profile of a volume must be flat.");
        // The normal belongs to a counter-clockwise outline, so a turn against it is a hollow
        // corner. Corners on a straight stretch turn by nothing and pass.
        if (turn.Dot(plane.GetNormal()) < -kNoise)
            RaiseNotComputed("a volume whose profile is not convex");
    }
    return MakeComponent<ZOLFace>(MakeComponent<ZOLPlane>(plane, std::move(outline)), std::move(edges));
}

/// Gives the cell that a cell sweeps, the same one each time.
class Sweeper
{
public:
    // The limits may come in either order. From 5 to -2, the bottom lies at -2, the top at 5, and
    // the sweep is 7 long in the given direction.
    Sweeper(const ZOLMathDirection& direction, double from, double to)
        : _Sweep(std::abs(to - from) * direction),
          _Bottom(ZOLMathTransformation::Translation(std::min(from, to) * direction)),
          _Top(ZOLMathTransformation::Translation(std::max(from, to) * direction))
    {
        RequireInModel(from);
        RequireInModel(to);
        Require(std::abs(to - from) >= kResolution, "The two limits coincide.");
    }

    ZOLCell_var operator()(const ZOLCell& cell)
    {
        Require(cell.GetDimension() < 2, "The profile of a surface must be a point or a curve.");
        // As in Copier, the reference stays valid while FaceOf comes back here for the ends of the
        // edge. Edges that meet at a vertex thereby share the side edge it sweeps.
        ZOLCell_var& swept = _Swept[&cell];
        if (!swept)
            swept = cell.GetDimension() == 0 ? SegmentBetween(_Bottom(cell), _Top(cell)) : FaceOf(cell);
        return swept;
    }

    /// Its faces face outwards when the wire turns counter-clockwise about the direction of the sweep.
    ZOLCell_var VolumeOf(const ZOLDomain& wire)
    {
        // The side faces come first; the caps then get from `_Bottom` and `_Top` the same edges
        // that the sides are bounded by, which joins the shell.
        Cells faces = MapCells(wire, *this);
        faces.push_back(CapOf(MapCells(wire, _Bottom), -_Sweep));
        faces.push_back(CapOf(MapCells(wire, _Top), _Sweep));
        const ZOLSurface& cap = static_cast<const ZOLFace&>(*faces.back()).GetSurface();
        // The product is the height of the volume over its profile: a sweep of 10 that leans at 30
        // degrees to the plane rises by 5. Without height there is nothing to enclose.
        Require(std::abs(cap.GetNormalAt(cap.GetMiddle()).Dot(_Sweep)) >= kResolution,
                "The direction lies in the plane of the profile.");
        return MakeComponent<ZOLVolume>(std::move(faces));
    }

private:
    ZOLCell_var FaceOf(const ZOLCell& edge)
    {
        const ZOLCell_var bottom = _Bottom(edge);
        const Cells& ends = edge.GetBoundary();
        // The boundary goes round: bottom, side at the end, top, side at the start. A closed edge
        // has one vertex for both ends, so its single side edge is listed twice, as the seam.
        return MakeComponent<ZOLFace>(SurfaceOf(static_cast<const ZOLEdge&>(*bottom).GetCurve()),
                                      Cells{bottom, (*this)(*ends.back()), _Top(edge), (*this)(*ends.front())});
    }

    ZOLSurface_var SurfaceOf(const ZOLCurve& curve) const
    {
        if (const auto* circle = ZOLSysDynamicCast<ZOLCircle>(&curve))
            return MakeComponent<ZOLCylinder>(circle, _Sweep);
        const ZOLMathPoint start = curve.EvalPoint(0.0);
        const ZOLMathPoint end = curve.EvalPoint(curve.GetLength());
        // What is left of the sweep across the segment is the width of the face, which would
        // otherwise collapse into a line.
        Require(_Sweep.Across(end - start).Norm() >= kResolution, "The direction runs along the profile.");
        // For a segment from (0, 0, 0) to (4, 0, 0) swept by (0, 0, 3), the corners run (0, 0, 0),
        // (4, 0, 0), (4, 0, 3), (0, 0, 3).
        return MakeComponent<ZOLPlane>(ZOLMathPlane(start, end - start, _Sweep),
                                       ZOLPolyline{start, end, end + _Sweep, start + _Sweep});
    }

    ZOLMathVector _Sweep;
    Copier _Bottom;
    Copier _Top;
    std::unordered_map<const ZOLCell*, ZOLCell_var> _Swept;
};

/// The same closed wire, turning counter-clockwise about the direction.
ZOLDomain_var CounterClockwise(const ZOLDomain_var& wire, const ZOLMathVector& about)
{
    const Cells edges = MapCells(*wire, [](const ZOLCell& edge) { return ZOLCell_var(&edge); });
    // An outline without area about the direction is passed on as it is; VolumeOf refuses it.
    if (AreaOf(CornersOf(edges)).Dot(about) >= 0.0)
        return wire;
    // Both the edges and their order are reversed, so that they still follow each other: AB, BC,
    // CA become AC, CB, BA.
    Cells reversed = MapCells(*wire, Copier::Reversing());
    std::ranges::reverse(reversed);
    return MakeComponent<ZOLDomain>(std::move(reversed));
}

/// The closed wire that bounds a volume's profile, with edges that follow each other.
ZOLDomain_var OutlineOf(const ZOLDomain& profile)
{
    const ZOLCell& first = *profile.GetCell(1);
    if (profile.GetDimension() == 1) {
        const ZOLCell& last = *profile.GetCell(profile.GetNbCells());
        Require(first.GetBoundary().front() == last.GetBoundary().back(), "The profile of a volume must be closed.");
        return &profile;
    }

    // A profile that is not a curve must be one face on a plane with limits, as an infinite plane
    // has no outline to sweep.
    const auto* plane = ZOLSysDynamicCast<ZOLPlane>(first.GetGeometry());
    Require(profile.GetNbCells() == 1 && plane && !plane->IsInfinite(),
            "The profile of a volume must be a closed curve or one bounded, flat face.");
    // A single edge that bounds the face, such as a full circle, is used itself, so its sides
    // become a true cylinder and not a polygon.
    if (first.GetBoundary().size() == 1)
        return MakeComponent<ZOLDomain>(first.GetBoundary());
    ZOLPolyline corners = plane->GetFacets().front().corners;
    // Repeating the first corner makes Polyline close the wire: four corners become five points
    // and four edges.
    corners.push_back(corners.front());
    return ZOLShapes::Polyline(corners)->GetDomain(1);
}

Cells OffsetOfCylinder(const ZOLCylinder& cylinder, double distance)
{
    const ZOLCircle& base = cylinder.GetBase();
    const ZOLMathVector& sweep = cylinder.GetSweep();
    // The normal of the cylinder points outwards when the sweep runs along the normal of the base
    // plane, and inwards otherwise.
    const bool normalPointsOut = sweep.Dot(base.GetPlane().GetNormal()) > 0.0;
    // A positive distance goes to the side of the normal: radius 10 and distance 2 give 12 if it
    // points outwards, 8 if inwards.
    const double radius = base.GetRadius() + (normalPointsOut ? distance : -distance);
    Require(radius >= kResolution, "The offset is as large as the radius of the surface.");
    const ZOLBody_var arc = ZOLShapes::Arc(base.GetPlane(), radius, base.GetAngle());
    return {Sweeper(sweep, 0.0, sweep.Norm())(*arc->GetFirstCell())};
}

Cells OffsetOf(const ZOLDomain& shell, double distance)
{
    Require(shell.GetDimension() == 2, "Only a surface can be offset.");
    const ZOLSurface& first = static_cast<const ZOLFace*>(shell.GetCell(1))->GetSurface();
    const auto* cylinder = ZOLSysDynamicCast<ZOLCylinder>(&first);
    // A cylinder that leans, or that is one of several faces, goes on to the test for flat faces
    // and is refused there.
    if (cylinder && cylinder->IsRight() && shell.GetNbCells() == 1)
        return OffsetOfCylinder(*cylinder, distance);

    const ZOLMathDirection normal = first.GetNormalAt(first.GetMiddle());
    for (const ZOLCell* face : shell.GetAllCells(2)) {
        const auto* plane = ZOLSysDynamicCast<ZOLPlane>(face->GetGeometry());
        if (!plane || !normal.IsParallel(plane->GetMathPlane().GetNormal()))
            RaiseNotComputed("the offset of a surface that is neither flat nor a right cylinder");
    }
    // With parallel normals throughout, the offset is a plain shift of the whole shell. One copier
    // serves all its faces, so they stay joined.
    return MapCells(shell, Copier(ZOLMathTransformation::Translation(distance * normal)));
}

} // namespace

namespace ZOLShapes {

ZOLBody_var Point(const ZOLMathPoint& position)
{
    return BodyOf({VertexAt(position)});
}

// Each position gets a domain of its own, where Polyline puts its edges into one.
ZOLBody_var Points(const std::vector<ZOLMathPoint>& positions)
{
    std::vector<ZOLBody_var> points;
    for (const ZOLMathPoint& position : positions)
        points.push_back(Point(position));
    return Assembly(points);
}

ZOLBody_var Segment(const ZOLMathPoint& start, const ZOLMathPoint& end)
{
    return Polyline({start, end});
}

ZOLBody_var Polyline(const ZOLPolyline& points)
{
    Require(points.size() >= 2, "A polyline needs two points.");
    const ZOLCell_var first = VertexAt(points.front());
    ZOLCell_var previous = first;
    Cells edges;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Just the last point can close the line. It then reuses the first vertex, which is what
        // ZOLWire::IsClosed and OutlineOf look for.
        const bool closes = i + 1 == points.size() && Coincide(points[i], points.front());
        const ZOLCell_var next = closes ? first : VertexAt(points[i]);
        edges.push_back(SegmentBetween(previous, next));
        previous = next;
    }
    return BodyOf(std::move(edges));
}

ZOLBody_var Arc(const ZOLMathPlane& plane, double radius, double angle)
{
    const auto circle = MakeComponent<ZOLCircle>(plane, radius, angle);
    const ZOLCell_var start = VertexAt(circle->EvalPoint(0.0));
    // A full circle starts and ends at one vertex, so that it counts as closed.
    const ZOLCell_var end = circle->IsClosed() ? start : VertexAt(circle->EvalPoint(circle->GetLength()));
    return BodyOf({MakeComponent<ZOLEdge>(circle, Cells{start, end})});
}

ZOLBody_var Plane(const ZOLMathPlane& plane)
{
    return BodyOf({MakeComponent<ZOLFace>(MakeComponent<ZOLPlane>(plane), Cells{})});
}

// The limits are measured along the axis from its origin, where the circle is laid.
ZOLBody_var Cylinder(const ZOLMathLine& axis, double radius, double from, double to)
{
    return Extrusion(*Arc({axis.GetOrigin(), axis.GetDirection()}, radius), axis.GetDirection(), from, to);
}

ZOLBody_var Extrusion(const ZOLBody& profile, const ZOLMathDirection& direction, double from, double to)
{
    // One sweeper serves the whole profile, so domains that share a vertex also share the edge it
    // sweeps.
    Sweeper sweep(direction, from, to);
    return MapDomains(profile, [&](const ZOLDomain& domain) { return MapCells(domain, sweep); });
}

ZOLBody_var SolidExtrusion(const ZOLBody& profile, const ZOLMathDirection& direction, double from, double to)
{
    return MapDomains(profile, [&](const ZOLDomain& domain) {
        // Each domain gets its own sweeper, because its outline may be made just for this call. A
        // sweeper kept longer would hold addresses of cells that are gone.
        return Cells{Sweeper(direction, from, to).VolumeOf(*CounterClockwise(OutlineOf(domain), direction))};
    });
}

ZOLBody_var Offset(const ZOLBody& sheets, double distance)
{
    RequireInModel(distance);
    return MapDomains(sheets, [&](const ZOLDomain& shell) { return OffsetOf(shell, distance); });
}

ZOLBody_var Transformed(const ZOLBody& body, const ZOLMathTransformation& transformation)
{
    // Shared by the domains, so a cell that two of them use is copied once.
    Copier copy(transformation);
    return MapDomains(body, [&](const ZOLDomain& domain) { return MapCells(domain, copy); });
}

ZOLBody_var Reversed(const ZOLBody& body)
{
    Copier copy = Copier::Reversing();
    return MapDomains(body, [&](const ZOLDomain& domain) {
        Cells cells = MapCells(domain, copy);
        // Edges must still follow each other once each is turned over, so a wire also needs their
        // order reversed.
        if (domain.GetDimension() == 1)
            std::ranges::reverse(cells);
        return cells;
    });
}

ZOLBody_var OfCell(const ZOLCell& cell)
{
    // The body holds the given cell itself, not a copy.
    return BodyOf({&cell});
}

// The new body shares the domains of the given ones, in their order; an empty list gives a body
// without domains.
ZOLBody_var Assembly(const std::vector<ZOLBody_var>& bodies)
{
    std::vector<ZOLDomain_var> domains;
    for (const ZOLBody_var& body : bodies)
        domains.insert(domains.end(), body->GetDomains().begin(), body->GetDomains().end());
    return MakeComponent<ZOLBody>(std::move(domains));
}

} // namespace ZOLShapes
