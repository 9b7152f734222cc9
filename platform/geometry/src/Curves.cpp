/*
 * Computes points, segments and arcs, where a place on a curve is given by the length from its
 * start. The constructors raise an error for degenerate input, so later steps can divide by a
 * radius untested. Intersections bring a candidate onto the bounded geometry first and keep it
 * only if it still lies within the resolution of the line. Transforming or reversing builds a new
 * object, which passes the constructor's checks again.
 */
#include "platform/geometry/ZOLGeometry.h"

#include "platform/geometry/src/Limits.h"

#include <algorithm>
#include <cmath>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLGeometry, ZOLGeoObject);
ZOL_IMPLEMENT_CLASS(ZOLPoint, ZOLGeometry);
ZOL_IMPLEMENT_CLASS(ZOLCurve, ZOLGeometry);
ZOL_IMPLEMENT_CLASS(ZOLLine, ZOLCurve);
ZOL_IMPLEMENT_CLASS(ZOLCircle, ZOLCurve);

namespace {

constexpr double kTurn = 2 * kPi;
constexpr int kChordsPerTurn = 72;

} // namespace

ZOLPoint::ZOLPoint(const ZOLMathPoint& position) : _Position(position)
{
    RequireInModel(position.DistanceTo(ZOLMathO));
}

std::vector<ZOLMathPoint> ZOLPoint::Intersect(const ZOLMathLine& line) const
{
    if (line.DistanceTo(_Position) < kResolution)
        return {_Position};
    return {};
}

ZOLGeometry_var ZOLPoint::Transformed(const ZOLMathTransformation& transformation) const
{
    return MakeComponent<ZOLPoint>(transformation * _Position);
}

ZOLGeometry_var ZOLPoint::Reversed() const
{
    return MakeComponent<ZOLPoint>(_Position);
}

ZOLLine::ZOLLine(const ZOLMathPoint& start, const ZOLMathPoint& end) : _Line(start, end), _Length(start.DistanceTo(end))
{
    Require(_Length >= kResolution, "The two ends of the line coincide.");
}

double ZOLLine::AbscissaOf(const ZOLMathPoint& point) const
{
    return std::clamp(_Line.ParameterOf(point), 0.0, _Length);
}

std::vector<ZOLMathPoint> ZOLLine::Intersect(const ZOLMathLine& line) const
{
    const auto nearest = _Line.ParameterNearest(line);
    if (!nearest)
        return {};
    // Clamped before the distance test, so a crossing within the resolution of an end still
    // counts. A segment of length 10 crossed at right angles at 12 yields the candidate 10, which
    // is 2 off the line and is dropped.
    const ZOLMathPoint point = EvalPoint(std::clamp(*nearest, 0.0, _Length));
    if (line.DistanceTo(point) < kResolution)
        return {point};
    return {};
}

ZOLGeometry_var ZOLLine::Transformed(const ZOLMathTransformation& transformation) const
{
    return MakeComponent<ZOLLine>(transformation * EvalPoint(0.0), transformation * EvalPoint(_Length));
}

ZOLGeometry_var ZOLLine::Reversed() const
{
    return MakeComponent<ZOLLine>(EvalPoint(_Length), EvalPoint(0.0));
}

ZOLCircle::ZOLCircle(const ZOLMathPlane& plane, double radius, double angle)
    : _Plane(plane), _Radius(radius), _Angle(std::min(angle, kTurn))
{
    Require(radius >= kResolution, "The radius must be greater than zero.");
    RequireInModel(radius + plane.GetOrigin().DistanceTo(ZOLMathO));
    Require(radius * angle >= kResolution, "The two ends of the arc coincide.");
}

bool ZOLCircle::IsClosed() const
{
    return _Radius * (kTurn - _Angle) < kResolution;
}

ZOLMathPoint ZOLCircle::EvalPoint(double abscissa) const
{
    // Not limited to the arc: an abscissa below zero or past the end runs on around the full
    // circle. The nearest-point search and the walk on a cylinder rely on it.
    const double angle = abscissa / _Radius;
    return _Plane.EvalPoint(_Radius * std::cos(angle), _Radius * std::sin(angle));
}

ZOLMathDirection ZOLCircle::EvalTangent(double abscissa) const
{
    const double angle = abscissa / _Radius;
    return std::cos(angle) * _Plane.GetSecondDirection() - std::sin(angle) * _Plane.GetFirstDirection();
}

double ZOLCircle::AbscissaOf(const ZOLMathPoint& point) const
{
    // Measured from the middle of the arc, so that a point in the gap goes to the nearer end.
    const ZOLMathPoint& centre = _Plane.GetOrigin();
    // On an arc of 90 degrees the middle is at 45. A point at 200 is 155 past it, which gives 200
    // and clamps to the end; measured from the start it would be -160 and clamp to the start,
    // which is farther.
    const double fromMiddle = (GetMiddle() - centre).SignedAngleTo(point - centre, _Plane.GetNormal());
    return _Radius * std::clamp(_Angle / 2 + fromMiddle, 0.0, _Angle);
}

ZOLPolyline ZOLCircle::GetPolyline() const
{
    const int chords = static_cast<int>(std::ceil(_Angle / kTurn * kChordsPerTurn));
    ZOLPolyline points;
    for (int i = 0; i <= chords; ++i)
        points.push_back(EvalPoint(GetLength() * i / chords));
    return points;
}

std::vector<ZOLMathPoint> ZOLCircle::Intersect(const ZOLMathLine& line) const
{
    // What is common to both lies on the sphere of the same centre and radius.
    const double middle = line.ParameterOf(_Plane.GetOrigin());
    const double distance = line.DistanceTo(_Plane.GetOrigin());
    const double halfChord = std::sqrt(std::max(0.0, _Radius * _Radius - distance * distance));
    std::vector<ZOLMathPoint> points;
    for (double parameter : {middle - halfChord, middle + halfChord}) {
        const ZOLMathPoint point = GetNearest(line.EvalPoint(parameter));
        if (line.DistanceTo(point) < kResolution)
            points.push_back(point);
    }
    return points;
}

ZOLGeometry_var ZOLCircle::Transformed(const ZOLMathTransformation& transformation) const
{
    if (!transformation.IsSimilitude())
        RaiseNotComputed("the distortion of an arc");
    return MakeComponent<ZOLCircle>(transformation * _Plane, transformation.GetScale() * _Radius, _Angle);
}

ZOLGeometry_var ZOLCircle::Reversed() const
{
    const ZOLMathPoint& centre = _Plane.GetOrigin();
    // The first direction points to the old end, the second against the tangent there. A quarter
    // from X to Y gets the directions Y and X, so it runs back and its normal turns from Z to -Z.
    const ZOLMathPlane plane(centre, EvalPoint(GetLength()) - centre, -EvalTangent(GetLength()));
    return MakeComponent<ZOLCircle>(plane, _Radius, _Angle);
}
