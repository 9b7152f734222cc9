#pragma once

#include "platform/geometry/ZOLBody.h"

#include <optional>
#include <vector>

/// Measures bodies. What cannot be computed raises the platform's error, whose text says why.
namespace ZOLGeoQueries {

/// What a body is, when it is just that: one vertex, one straight edge, one arc, one planar face.
ZOL_API std::optional<ZOLMathPoint> AsPoint(const ZOLBody& body);
ZOL_API std::optional<ZOLMathLine> AsLine(const ZOLBody& body);
ZOL_API const ZOLCircle* AsCircle(const ZOLBody& body);
ZOL_API std::optional<ZOLMathPlane> AsPlane(const ZOLBody& body);

/// A point of a body, with the vertex, edge or face that carries it.
struct Place
{
    ZOLMathPoint point;
    ZOLCell* cell = nullptr;
};

/// Of a volume, the nearest place on its faces.
ZOL_API Place Nearest(const ZOLBody& body, const ZOLMathPoint& point);
/// Within the length resolution.
ZOL_API bool IsOn(const ZOLBody& body, const ZOLMathPoint& point);
/// The distinct points where an unbounded line meets the body, in the line's order.
ZOL_API std::vector<ZOLMathPoint> Intersect(const ZOLBody& body, const ZOLMathLine& line);
/// The projections of a point that are nearest to it, along the direction (either way) or else along a normal of the
/// body: none when it falls beside the body, several when they are equally near.
ZOL_API std::vector<ZOLMathPoint> Project(const ZOLBody& body, const ZOLMathPoint& point,
                                          const ZOLMathDirection* direction = nullptr);

/// The normal of a sheet, at its place nearest to the point.
ZOL_API ZOLMathDirection NormalAt(const ZOLBody& sheet, const ZOLMathPoint& point);
/// Over a sheet, between its places nearest to the two points, which must share a face.
ZOL_API ZOLGeodesic Geodesic(const ZOLBody& sheet, const ZOLMathPoint& from, const ZOLMathPoint& to);
/// The end of the geodesic of that length, which sets out along the tangent part of `direction` and must not leave
/// the sheet.
ZOL_API ZOLMathPoint Walk(const ZOLBody& sheet, const ZOLMathPoint& from, const ZOLMathVector& direction,
                          double length);

/// Weighted by length or area, from the facets; for a lump, that of its faces.
ZOL_API ZOLMathPoint CenterOfGravity(const ZOLDomain& domain);

} // namespace ZOLGeoQueries

/// A body of one wire, seen as a single curve. An abscissa is a length along it, from its start.
class ZOL_API ZOLWire
{
public:
    /// Raises the platform's error for any other body.
    explicit ZOLWire(const ZOLBody& body);
    static bool IsWire(const ZOLBody& body) { return body.GetNbDomains() == 1 && body.GetDimension() == 1; }

    double GetLength() const;
    bool IsClosed() const;
    /// A closed wire goes round; an open one goes on straight beyond its ends.
    ZOLMathPoint EvalPoint(double abscissa) const { return EvalTangent(abscissa).GetOrigin(); }
    ZOLMathLine EvalTangent(double abscissa) const;
    /// Of the wire's point that is nearest to `point`.
    double AbscissaOf(const ZOLMathPoint& point) const;

private:
    std::vector<ZOLEdge_var> _Edges;
};
