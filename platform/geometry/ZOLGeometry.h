#pragma once

#include "platform/geometry/ZOLGeoFactory.h"
#include "platform/math/ZOLMathTransformation.h"

#include <vector>

// The geometry under the cells of a body. None of it changes once it is made.

ZOL_HANDLE(ZOLGeometry);
ZOL_HANDLE(ZOLPoint);
ZOL_HANDLE(ZOLCurve);
ZOL_HANDLE(ZOLCircle);
ZOL_HANDLE(ZOLSurface);
ZOL_HANDLE(ZOLPlane);

using ZOLPolyline = std::vector<ZOLMathPoint>;

/// A flat, convex piece of a surface, for drawing and picking.
struct ZOLFacet
{
    ZOLPolyline corners;
    ZOLMathDirection normal;
};

/// The shortest way over a surface from one point to another.
struct ZOLGeodesic
{
    ZOLMathPoint end;
    ZOLMathVector direction; ///< in which it sets out; null when it has no length
    double length = 0.0;
};

class ZOL_API ZOLGeometry : public ZOLGeoObject
{
    ZOL_DECLARE_CLASS(ZOLGeometry);

    /// A point in the middle of the geometry, and on it.
    virtual ZOLMathPoint GetMiddle() const = 0;
    virtual ZOLMathPoint GetNearest(const ZOLMathPoint& point) const = 0;
    /// The isolated points where a line meets the geometry; none where the line runs along it.
    virtual std::vector<ZOLMathPoint> Intersect(const ZOLMathLine& line) const = 0;
    virtual ZOLGeometry_var Transformed(const ZOLMathTransformation& transformation) const = 0;
    /// The same points, with the opposite tangent or normal.
    virtual ZOLGeometry_var Reversed() const = 0;
};

class ZOL_API ZOLPoint : public ZOLGeometry
{
    ZOL_DECLARE_CLASS(ZOLPoint);

    /// Raises the platform's error for a position outside the model space, which ends 1,000 km from the origin.
    explicit ZOLPoint(const ZOLMathPoint& position);

    const ZOLMathPoint& GetMathPoint() const { return _Position; }

    ZOLMathPoint GetMiddle() const override { return _Position; }
    ZOLMathPoint GetNearest(const ZOLMathPoint&) const override { return _Position; }
    std::vector<ZOLMathPoint> Intersect(const ZOLMathLine& line) const override;
    ZOLGeometry_var Transformed(const ZOLMathTransformation& transformation) const override;
    ZOLGeometry_var Reversed() const override;

private:
    ZOLMathPoint _Position;
};

/// A bounded curve. An abscissa is a length along it, from its start.
class ZOL_API ZOLCurve : public ZOLGeometry
{
    ZOL_DECLARE_CLASS(ZOLCurve);

    virtual double GetLength() const = 0;
    virtual ZOLMathPoint EvalPoint(double abscissa) const = 0;
    virtual ZOLMathDirection EvalTangent(double abscissa) const = 0;
    /// Of the curve's point that is nearest to `point`.
    virtual double AbscissaOf(const ZOLMathPoint& point) const = 0;
    /// From start to end, finely enough for drawing.
    virtual ZOLPolyline GetPolyline() const = 0;

    ZOLMathPoint GetMiddle() const override { return EvalPoint(GetLength() / 2); }
    ZOLMathPoint GetNearest(const ZOLMathPoint& point) const override { return EvalPoint(AbscissaOf(point)); }
};

/// A straight segment.
class ZOL_API ZOLLine : public ZOLCurve
{
    ZOL_DECLARE_CLASS(ZOLLine);

    ZOLLine(const ZOLMathPoint& start, const ZOLMathPoint& end);

    const ZOLMathLine& GetMathLine() const { return _Line; }

    double GetLength() const override { return _Length; }
    ZOLMathPoint EvalPoint(double abscissa) const override { return _Line.EvalPoint(abscissa); }
    ZOLMathDirection EvalTangent(double) const override { return _Line.GetDirection(); }
    double AbscissaOf(const ZOLMathPoint& point) const override;
    ZOLPolyline GetPolyline() const override { return {EvalPoint(0.0), EvalPoint(_Length)}; }
    std::vector<ZOLMathPoint> Intersect(const ZOLMathLine& line) const override;
    ZOLGeometry_var Transformed(const ZOLMathTransformation& transformation) const override;
    ZOLGeometry_var Reversed() const override;

private:
    ZOLMathLine _Line;
    double _Length;
};

/// An arc around the origin of a plane, which starts on the plane's first direction and turns towards its second.
class ZOL_API ZOLCircle : public ZOLCurve
{
    ZOL_DECLARE_CLASS(ZOLCircle);

    ZOLCircle(const ZOLMathPlane& plane, double radius, double angle);

    const ZOLMathPlane& GetPlane() const { return _Plane; }
    double GetRadius() const { return _Radius; }
    double GetAngle() const { return _Angle; }
    bool IsClosed() const;

    double GetLength() const override { return _Radius * _Angle; }
    ZOLMathPoint EvalPoint(double abscissa) const override;
    ZOLMathDirection EvalTangent(double abscissa) const override;
    double AbscissaOf(const ZOLMathPoint& point) const override;
    ZOLPolyline GetPolyline() const override;
    std::vector<ZOLMathPoint> Intersect(const ZOLMathLine& line) const override;
    ZOLGeometry_var Transformed(const ZOLMathTransformation& transformation) const override;
    ZOLGeometry_var Reversed() const override;

private:
    ZOLMathPlane _Plane;
    double _Radius;
    double _Angle;
};

/// A bounded piece of surface, or an infinite plane. The points given to the operations below lie on it.
class ZOL_API ZOLSurface : public ZOLGeometry
{
    ZOL_DECLARE_CLASS(ZOLSurface);

    virtual ZOLMathDirection GetNormalAt(const ZOLMathPoint& point) const = 0;
    virtual std::vector<ZOLFacet> GetFacets() const = 0;
    virtual ZOLGeodesic GetGeodesic(const ZOLMathPoint& from, const ZOLMathPoint& to) const = 0;
    /// The end of the geodesic that sets out in a tangent direction. It may lie beyond the surface's bounds.
    virtual ZOLMathPoint Walk(const ZOLMathPoint& from, const ZOLMathDirection& direction, double length) const = 0;
};

class ZOL_API ZOLPlane : public ZOLSurface
{
    ZOL_DECLARE_CLASS(ZOLPlane);

    /// An infinite plane; its one facet is the small square by which it is drawn.
    explicit ZOLPlane(const ZOLMathPlane& plane);
    /// The piece inside a convex outline, which turns counter-clockwise about the plane's normal.
    ZOLPlane(const ZOLMathPlane& plane, ZOLPolyline outline);

    const ZOLMathPlane& GetMathPlane() const { return _Plane; }
    bool IsInfinite() const { return _Infinite; }

    ZOLMathPoint GetMiddle() const override;
    ZOLMathPoint GetNearest(const ZOLMathPoint& point) const override;
    std::vector<ZOLMathPoint> Intersect(const ZOLMathLine& line) const override;
    ZOLGeometry_var Transformed(const ZOLMathTransformation& transformation) const override;
    ZOLGeometry_var Reversed() const override;
    ZOLMathDirection GetNormalAt(const ZOLMathPoint&) const override { return _Plane.GetNormal(); }
    std::vector<ZOLFacet> GetFacets() const override { return {{_Outline, _Plane.GetNormal()}}; }
    ZOLGeodesic GetGeodesic(const ZOLMathPoint& from, const ZOLMathPoint& to) const override;
    ZOLMathPoint Walk(const ZOLMathPoint& from, const ZOLMathDirection& direction, double length) const override;

private:
    ZOLMathPlane _Plane;
    ZOLPolyline _Outline;
    bool _Infinite = false;
};

/// An arc swept along a vector. Geodesics are computed only on a right cylinder, swept along the arc's axis.
class ZOL_API ZOLCylinder : public ZOLSurface
{
    ZOL_DECLARE_CLASS(ZOLCylinder);

    ZOLCylinder(ZOLCircle_var base, const ZOLMathVector& sweep);

    const ZOLCircle& GetBase() const { return *_Base; }
    const ZOLMathVector& GetSweep() const { return _Sweep; }
    bool IsRight() const { return _Sweep.IsParallel(_Base->GetPlane().GetNormal()); }

    ZOLMathPoint GetMiddle() const override { return _Base->GetMiddle() + _Sweep / 2; }
    ZOLMathPoint GetNearest(const ZOLMathPoint& point) const override;
    std::vector<ZOLMathPoint> Intersect(const ZOLMathLine& line) const override;
    ZOLGeometry_var Transformed(const ZOLMathTransformation& transformation) const override;
    ZOLGeometry_var Reversed() const override;
    ZOLMathDirection GetNormalAt(const ZOLMathPoint& point) const override;
    std::vector<ZOLFacet> GetFacets() const override;
    ZOLGeodesic GetGeodesic(const ZOLMathPoint& from, const ZOLMathPoint& to) const override;
    ZOLMathPoint Walk(const ZOLMathPoint& from, const ZOLMathDirection& direction, double length) const override;

private:
    /// How far a point lies along the sweep: 0 in the plane of the base, 1 at the top.
    double HeightOf(const ZOLMathPoint& point) const;
    double AbscissaOf(const ZOLMathPoint& point) const;
    ZOLMathPoint NearestOnRuling(double abscissa, const ZOLMathPoint& point) const;

    ZOLCircle_var _Base;
    ZOLMathVector _Sweep;
};
