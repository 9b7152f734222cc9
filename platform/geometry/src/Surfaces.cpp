/*
 * Computes planes, bounded or infinite, and cylinders, which are an arc swept along a vector. Most
 * work on a cylinder is brought down to its base: a point is slid back along the sweep, handled as
 * an abscissa on the arc, and lifted again by its height, a fraction of the sweep. The side a
 * surface faces follows from the plane's two directions or from the arc's tangent and the sweep,
 * so reversing and mirroring must keep these consistent with the outline. Lengths on a cylinder
 * are measured as if it were unrolled.
 */
#include "platform/geometry/ZOLGeometry.h"

#include "platform/geometry/src/Limits.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLSurface, ZOLGeometry);
ZOL_IMPLEMENT_CLASS(ZOLPlane, ZOLSurface);
ZOL_IMPLEMENT_CLASS(ZOLCylinder, ZOLSurface);

namespace {

constexpr double kHalfSymbol = 15.0;

ZOLMathPoint NearestOnSegment(const ZOLMathPoint& start, const ZOLMathVector& span, const ZOLMathPoint& point)
{
    // The parameter is a fraction of the span, which must not be null since its squared length
    // divides. For a span of 10 along X and a point at 25 it is 250 / 100 = 2.5, clamped to 1, the
    // end.
    return start + std::clamp((point - start).Dot(span) / span.SquareNorm(), 0.0, 1.0) * span;
}

/// Where a smooth function of few minima is least in [0, length]: by sampling, ever more closely around the best.
template <class Function>
double Minimise(Function function, double length)
{
    constexpr int kSamples = 32;
    constexpr int kRounds = 10;
    double low = 0.0;
    double high = length;
    double best = 0.0;
    // Each round keeps one step to either side of the best sample, so the interval shrinks at
    // least 16 times. For a length of 320 the first step is 10; a best of 100 leaves 90 to 110,
    // sampled next every 0.625.
    for (int round = 0; round < kRounds; ++round) {
        const double step = (high - low) / kSamples;
        for (int i = 0; i <= kSamples; ++i) {
            if (function(low + i * step) < function(best))
                best = low + i * step;
        }
        low = std::max(0.0, best - step);
        high = std::min(length, best + step);
    }
    return best;
}

/// The image of a surface faces the image of the side that the surface faced. Its normal is a cross product of mapped
/// directions, which a mirror turns round, so a mirrored image is turned back.
ZOLGeometry_var FacingAsBefore(const ZOLGeometry_var& image, const ZOLMathTransformation& transformation)
{
    return transformation.ReversesOrientation() ? image->Reversed() : image;
}

ZOLMathVector UnitOrNull(const ZOLMathVector& vector)
{
    return vector.Norm() > kNoise ? vector / vector.Norm() : ZOLMathVector();
}

} // namespace

ZOLPlane::ZOLPlane(const ZOLMathPlane& plane)
    : ZOLPlane(plane, {plane.EvalPoint(-kHalfSymbol, -kHalfSymbol), plane.EvalPoint(kHalfSymbol, -kHalfSymbol),
                       plane.EvalPoint(kHalfSymbol, kHalfSymbol), plane.EvalPoint(-kHalfSymbol, kHalfSymbol)})
{
    // Set here because a constructor that delegates to another cannot also initialise members.
    _Infinite = true;
}

ZOLPlane::ZOLPlane(const ZOLMathPlane& plane, ZOLPolyline outline) : _Plane(plane), _Outline(std::move(outline))
{
    RequireInModel(plane.GetOrigin().DistanceTo(ZOLMathO));
}

ZOLMathPoint ZOLPlane::GetMiddle() const
{
    ZOLMathVector sum;
    for (const ZOLMathPoint& corner : _Outline)
        sum = sum + (corner - _Plane.GetOrigin());
    return _Plane.GetOrigin() + sum / static_cast<double>(_Outline.size());
}

ZOLMathPoint ZOLPlane::GetNearest(const ZOLMathPoint& point) const
{
    const ZOLMathPoint foot = _Plane.Project(point);
    if (_Infinite)
        return foot;

    // In a counter-clockwise outline, a foot on the right of a side is outside. Only such sides
    // offer a candidate, and without one the foot is inside and is the answer. For a square from 0
    // to 10 and a foot at (12, 5), the side at x = 10 offers (10, 5).
    std::optional<ZOLMathPoint> onOutline;
    // Starting from the last corner includes the side that closes the outline.
    const ZOLMathPoint* previous = &_Outline.back();
    for (const ZOLMathPoint& corner : _Outline) {
        const ZOLMathVector side = corner - *previous;
        const bool outside = side.Cross(foot - corner).Dot(_Plane.GetNormal()) < 0.0;
        const ZOLMathPoint nearest = NearestOnSegment(*previous, side, foot);
        if (outside && (!onOutline || foot.DistanceTo(nearest) < foot.DistanceTo(*onOutline)))
            onOutline = nearest;
        previous = &corner;
    }
    return onOutline.value_or(foot);
}

std::vector<ZOLMathPoint> ZOLPlane::Intersect(const ZOLMathLine& line) const
{
    const auto point = ::Intersect(_Plane, line);
    // The member hides the free function of the same name, hence the qualified call above.
    // Comparing with the nearest point keeps hits within the resolution of the outline.
    if (point && Coincide(*point, GetNearest(*point)))
        return {*point};
    return {};
}

ZOLGeometry_var ZOLPlane::Transformed(const ZOLMathTransformation& transformation) const
{
    ZOLGeometry_var image;
    if (_Infinite) {
        // The outline is not mapped here: the constructor draws a new square, so scaling leaves
        // the symbol's size unchanged.
        image = MakeComponent<ZOLPlane>(transformation * _Plane);
    } else {
        ZOLPolyline outline;
        for (const ZOLMathPoint& corner : _Outline)
            outline.push_back(transformation * corner);
        image = MakeComponent<ZOLPlane>(transformation * _Plane, std::move(outline));
    }
    return FacingAsBefore(image, transformation);
}

ZOLGeometry_var ZOLPlane::Reversed() const
{
    const ZOLMathPlane plane(_Plane.GetOrigin(), _Plane.GetFirstDirection(), -_Plane.GetSecondDirection());
    if (_Infinite)
        return MakeComponent<ZOLPlane>(plane);
    // Negating one direction flips the normal, so the corners must be listed backwards to stay
    // counter-clockwise about it. Otherwise `GetNearest` would take the inside for the outside.
    return MakeComponent<ZOLPlane>(plane, ZOLPolyline(_Outline.rbegin(), _Outline.rend()));
}

ZOLGeodesic ZOLPlane::GetGeodesic(const ZOLMathPoint& from, const ZOLMathPoint& to) const
{
    return {to, UnitOrNull(to - from), from.DistanceTo(to)};
}

ZOLMathPoint ZOLPlane::Walk(const ZOLMathPoint& from, const ZOLMathDirection& direction, double length) const
{
    return from + length * direction;
}

ZOLCylinder::ZOLCylinder(ZOLCircle_var base, const ZOLMathVector& sweep) : _Base(std::move(base)), _Sweep(sweep)
{
    // `HeightOf` divides by this product.
    Require(std::abs(sweep.Dot(_Base->GetPlane().GetNormal())) >= kResolution,
            "The direction lies in the plane of the arc.");
}

double ZOLCylinder::HeightOf(const ZOLMathPoint& point) const
{
    const ZOLMathPlane& plane = _Base->GetPlane();
    // The ratio also holds for an oblique sweep. With the base at z = 0, a sweep of (5, 0, 10) and
    // the point (7, 0, 4), the height is 0.4, and `AbscissaOf` slides the point back to (5, 0, 0).
    return plane.SignedDistanceTo(point) / _Sweep.Dot(plane.GetNormal());
}

double ZOLCylinder::AbscissaOf(const ZOLMathPoint& point) const
{
    return _Base->AbscissaOf(point - HeightOf(point) * _Sweep);
}

ZOLMathPoint ZOLCylinder::NearestOnRuling(double abscissa, const ZOLMathPoint& point) const
{
    return NearestOnSegment(_Base->EvalPoint(abscissa), _Sweep, point);
}

ZOLMathPoint ZOLCylinder::GetNearest(const ZOLMathPoint& point) const
{
    if (IsRight())
        return NearestOnRuling(AbscissaOf(point), point);
    // On a closed base the search goes past the seam, which may lie next to the answer.
    const double range = _Base->GetLength() * (_Base->IsClosed() ? 1.5 : 1.0);
    // The range is centred on a first estimate: on a base of length 100, an estimate of 5 is
    // searched from -70 to 80. Values outside the base are valid, as `EvalPoint` runs on around
    // the circle.
    const double start = _Base->IsClosed() ? AbscissaOf(point) - range / 2 : 0.0;
    const auto distance = [&](double along) { return point.DistanceTo(NearestOnRuling(start + along, point)); };
    return NearestOnRuling(start + Minimise(distance, range), point);
}

std::vector<ZOLMathPoint> ZOLCylinder::Intersect(const ZOLMathLine& line) const
{
    // Such a line would shrink to a single point in the plane of the base, and no shadow could be
    // made of it.
    if (line.GetDirection().IsParallel(_Sweep))
        return {};
    // Seen along the sweep, the cylinder is its base and the line is a line in the plane of the base.
    const auto flattened = [&](const ZOLMathPoint& point) { return point - HeightOf(point) * _Sweep; };
    const ZOLMathLine shadow(flattened(line.EvalPoint(0.0)), flattened(line.EvalPoint(1.0)));

    std::vector<ZOLMathPoint> points;
    for (const ZOLMathPoint& foot : _Base->Intersect(shadow)) {
        // Each foot stands for a whole ruling. The place on the line nearest to that ruling is
        // compared with the ruling's bounded part, which drops crossings below the base or above
        // the top.
        const ZOLMathPoint onLine = line.EvalPoint(line.ParameterNearest({foot, _Sweep}).value_or(0.0));
        const ZOLMathPoint point = NearestOnSegment(foot, _Sweep, onLine);
        if (Coincide(point, onLine))
            points.push_back(point);
    }
    return points;
}

ZOLGeometry_var ZOLCylinder::Transformed(const ZOLMathTransformation& transformation) const
{
    // The base raises the error for a transformation that is not a similitude, so stretching a
    // cylinder along its axis alone is refused too.
    return FacingAsBefore(MakeComponent<ZOLCylinder>(_Base->Transformed(transformation), transformation * _Sweep),
                          transformation);
}

ZOLGeometry_var ZOLCylinder::Reversed() const
{
    // Turning the tangent round is enough to flip the normal, which is tangent cross sweep. The
    // sweep stays, so heights keep their meaning.
    return MakeComponent<ZOLCylinder>(_Base->Reversed(), _Sweep);
}

ZOLMathDirection ZOLCylinder::GetNormalAt(const ZOLMathPoint& point) const
{
    return _Base->EvalTangent(AbscissaOf(point)).Cross(_Sweep);
}

std::vector<ZOLFacet> ZOLCylinder::GetFacets() const
{
    const ZOLPolyline base = _Base->GetPolyline();
    std::vector<ZOLFacet> facets;
    for (std::size_t i = 1; i < base.size(); ++i) {
        const ZOLMathPoint& a = base[i - 1];
        const ZOLMathPoint& b = base[i];
        facets.push_back({{a, b, b + _Sweep, a + _Sweep}, (b - a).Cross(_Sweep)});
    }
    return facets;
}

ZOLGeodesic ZOLCylinder::GetGeodesic(const ZOLMathPoint& from, const ZOLMathPoint& to) const
{
    if (!IsRight())
        RaiseNotComputed("a length on an oblique cylinder");
    // Unrolled, the cylinder is flat and the geodesic straight.
    const double start = AbscissaOf(from);
    double around = AbscissaOf(to) - start;
    // Takes the shorter way round: on a base of length 100, going from 10 to 95 is 85 forwards but
    // becomes -15. An open arc has no way across its gap, so its difference is kept.
    if (_Base->IsClosed())
        around = std::remainder(around, _Base->GetLength());
    const ZOLMathVector unrolled = around * _Base->EvalTangent(start) + (HeightOf(to) - HeightOf(from)) * _Sweep;
    return {to, UnitOrNull(unrolled), unrolled.Norm()};
}

ZOLMathPoint ZOLCylinder::Walk(const ZOLMathPoint& from, const ZOLMathDirection& direction, double length) const
{
    if (!IsRight())
        RaiseNotComputed("a length on an oblique cylinder");
    const double start = AbscissaOf(from);
    const ZOLMathVector step = length * direction;
    // Dividing by the squared length turns the step into a fraction of the sweep: 20 along a sweep
    // of 40 gives 800 / 1600 = 0.5. The rest of the step goes around the base, without a bound.
    const double height = HeightOf(from) + step.Dot(_Sweep) / _Sweep.SquareNorm();
    return _Base->EvalPoint(start + step.Dot(_Base->EvalTangent(start))) + height * _Sweep;
}
