/*
 * Computes the position of a point feature from its inputs and offers the feature through
 * interfaces that depend on its type. BuildPoint looks up the type's row in a table, and the row's
 * function returns a position, which BodyAt turns into a body. Failures are raised and not
 * returned. The interfaces write the same named attributes that the position functions read, and
 * AreInputsSpecified has to agree with those functions on when a direction is needed.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/features/src/Constructions.h"

#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <variant>
#include <vector>

namespace {

using Type = ZOLHUXPointType;

constexpr const char* kReference = "Reference";
constexpr const char* kSupport = "Support";
constexpr const char* kAxisSystemInput = "Axis system";
constexpr const char* kParameters[] = {"Value1", "Value2", "Value3"};
// The slack allowed at the ends of an open curve.
constexpr double kResolution = kDefaultTolerance.ResolutionForLengthTest();

// `index` counts from 1 to 3 and is not checked here; GetParameter and SetParameter check theirs.
double ValueOf(const ZOLFeature& point, int index)
{
    return point.GetValue(kParameters[index - 1]);
}

// Without an axis system the default axis applies.
ZOLMathAxis AxisOf(const ZOLFeature& point)
{
    const ZOLIMf3DAxisSystem_var axisSystem = point.GetInput(kAxisSystemInput);
    return axisSystem ? axisSystem->GetMathAxis() : ZOLMathAxis();
}

ZOLMathPoint ByCoordinates(const ZOLFeature& point)
{
    ZOLMathAxis axis = AxisOf(point);
    // A reference point moves the origin but keeps the directions of the axis system. With axes
    // along x, y and z and a reference at (10, 0, 0), the values 1, 2 and 3 give (11, 2, 3).
    axis.SetOrigin(OptionalPoint(point, kReference).value_or(axis.GetOrigin()));
    return axis.ToAbsolute({ValueOf(point, 1), ValueOf(point, 2), ValueOf(point, 3)});
}

// The two values are distances along h and v, two perpendicular directions in the plane.
ZOLMathPoint OnPlane(const ZOLFeature& point)
{
    const ZOLMathPlane plane = RequirePlane(point, "Plane");
    const ZOLMathDirection normal = plane.GetNormal();
    ZOLMathDirection h = plane.GetFirstDirection();
    // A given direction replaces the plane's own first direction. Only its part across the normal
    // counts, so it need not lie in the plane, but it must not run along the normal.
    if (HasDirection(point)) {
        if (RequireDirection(point).IsParallel(normal))
            RaiseImpossible("DirectionAlongNormal");
        h = RequireDirection(point).Across(normal);
    }
    ZOLMathVector v = normal.Cross(h);
    // The stored vector only chooses between v and its opposite; its exact direction and length do
    // not matter. With v along y, a stored (0.3, -1, 0) gives a product of -1 and turns v round.
    // Without three stored numbers v stays as it is.
    if (const ZOLRawColldouble& side = point.GetReals("SideOfV");
        side.Size() == 3 && v.Dot({side[1], side[2], side[3]}) < 0)
        v = -v;

    // The reference may lie off the plane, so it is projected first. Without one, the absolute
    // origin is projected.
    const ZOLMathPoint origin = plane.Project(OptionalPoint(point, kReference).value_or(ZOLMathO));
    const ZOLMathPoint position = origin + ValueOf(point, 1) * h + ValueOf(point, 2) * v;
    // With a support, the position in the plane is only an intermediate result, which is then
    // projected onto the support.
    if (!point.GetInput(kSupport))
        return position;
    const std::vector<ZOLMathPoint> projections = ZOLGeoQueries::Project(point.RequireBody(kSupport), position);
    if (projections.empty())
        RaiseImpossible("NoProjection");
    // Where there are several projections, the first in the list is taken.
    return projections.front();
}

ZOLMathPoint OnSurface(const ZOLFeature& point)
{
    const ZOLBody& surface = point.RequireBody("Surface");
    const ZOLMathPoint reference = OptionalPoint(point, kReference).value_or(surface.GetFirstCell()->EstimateCenter());
    // Neither a given reference nor the estimated centre has to lie on the surface, and the walk
    // has to start on it.
    const ZOLMathPoint start = ZOLGeoQueries::Nearest(surface, reference).point;
    const double length = ValueOf(point, 1);
    // Returning here means that a length of 0 needs no direction, which AreInputsSpecified counts
    // on.
    if (length == 0.0)
        return start;
    // The walk gets a length without sign, so a negative value reverses the direction: -5 walks 5
    // the other way.
    return ZOLGeoQueries::Walk(surface, start, RequireDirection(point) * std::copysign(1.0, length), std::abs(length));
}

/// The first abscissa, on the way from one to the other, where the function is 0.
std::optional<double> FindRoot(const std::function<double(double)>& function, double from, double to)
{
    constexpr int kSamples = 512;
    constexpr int kHalvings = 60;
    // Steps through 512 equal intervals and then narrows down the first one in which the sign
    // changes. `to` may be less than `from`; the search then runs backwards, which is how callers
    // choose the root they want.
    double low = from;
    for (int sample = 0; sample <= kSamples; ++sample) {
        double high = std::lerp(from, to, static_cast<double>(sample) / kSamples);
        // Catches a root that falls on a sample, where the product below might be 0 and not
        // negative. At the first sample `low` equals `high`, so this is the only test that can
        // succeed there.
        if (std::abs(function(high)) < kDefaultTolerance.EpsgForLengthTest())
            return high;
        if (function(low) * function(high) < 0.0) {
            for (int halving = 0; halving < kHalvings; ++halving) {
                // The root stays between `low` and `high`: the half that still holds the change of
                // sign is kept. If the middle is itself a root, it becomes `high` and stays the
                // answer.
                const double middle = std::midpoint(low, high);
                (function(low) * function(middle) <= 0.0 ? high : low) = middle;
            }
            return high;
        }
        low = high;
    }
    return std::nullopt;
}

// Finds where the curve reaches a given distance from the reference, measured along the direction
// only. In effect this meets the curve with a plane across the direction.
std::optional<double> AbscissaAlongDirection(const ZOLFeature& point, const ZOLWire& wire)
{
    const bool swapped = point.GetInteger("ExtremitiesSwapped") != 0;
    // Swapping the extremities starts the search at the far end. It therefore changes which root
    // comes first and also, where the reference is an extremity, the place from which the distance
    // counts.
    const double start = swapped ? wire.GetLength() : 0.0;
    const bool fromExtremity = GetOption<ZOLHUXReferenceKind>(point, "ReferenceKind") == ZOLHUXReferenceKind::Extremity;
    // A reference point wins over the reference kind, which only decides what stands in for a
    // missing one.
    const ZOLMathPoint reference =
        OptionalPoint(point, kReference).value_or(fromExtremity ? wire.EvalPoint(start) : AxisOf(point).GetOrigin());
    const ZOLMathVector direction = RequireDirection(point) * SignOf(point);
    const double offset = ValueOf(point, 1);
    // The second bound is the opposite end: on a wire of length 80, a start of 80 gives 0 and a
    // start of 0 gives 80.
    return FindRoot([&](double abscissa) { return (wire.EvalPoint(abscissa) - reference).Dot(direction) - offset; },
                    start, wire.GetLength() - start);
}

std::optional<double> AbscissaByLength(const ZOLFeature& point, const ZOLWire& wire, double length)
{
    const std::optional<ZOLMathPoint> reference = OptionalPoint(point, kReference);
    // Without a reference, the orientation chooses the end to start from, and the next line makes
    // the length run inwards. On a wire of 100 with a reversed orientation, a length of 30 gives
    // 100 - 30 = 70.
    const double start = reference ? wire.AbscissaOf(*reference) : SignOf(point) < 0 ? wire.GetLength() : 0.0;
    length *= SignOf(point);
    if (GetOption<ZOLHUXCurveMeasure>(point, "Measure") == ZOLHUXCurveMeasure::Geodesic)
        return start + length;
    // Any other measure is the straight distance from the start, which has no direct formula on a
    // curve and so is searched for.
    const ZOLMathPoint from = wire.EvalPoint(start);
    // The search covers one full wire length from the start, towards the side that the sign gives.
    // It can pass the end of an open wire, and OnCurve judges the result.
    return FindRoot([&](double abscissa) { return wire.EvalPoint(abscissa).DistanceTo(from) - std::abs(length); },
                    start, start + std::copysign(wire.GetLength(), length));
}

ZOLMathPoint OnCurve(const ZOLFeature& point)
{
    const ZOLWire wire(point.RequireBody("Curve"));
    const auto lengthType = GetOption<ZOLHUXCurveLengthType>(point, "LengthType");
    // A ratio is a share of the whole length: 0.25 on a wire of 200 becomes 50.
    const double unit = lengthType == ZOLHUXCurveLengthType::Ratio ? wire.GetLength() : 1.0;
    const std::optional<double> abscissa = lengthType == ZOLHUXCurveLengthType::AlongDirection
                                               ? AbscissaAlongDirection(point, wire)
                                               : AbscissaByLength(point, wire, ValueOf(point, 1) * unit);
    // Nothing found and a place past an end raise the same error. A closed wire has no end to
    // pass, so its abscissa is not limited.
    if (!abscissa || (!wire.IsClosed() && (*abscissa < -kResolution || *abscissa > wire.GetLength() + kResolution)))
        RaiseImpossible("BeyondCurve");
    return wire.EvalPoint(*abscissa);
}

// The circle may be given as an arc: the centre comes from the circle's plane, not from the body's
// points.
ZOLMathPoint AtCenter(const ZOLFeature& point)
{
    const ZOLCircle* circle = ZOLGeoQueries::AsCircle(point.RequireBody("Circle"));
    if (!circle)
        RaiseImpossible("NotACircle", {point.GetInput("Circle")->GetDisplayName()});
    return circle->GetPlane().GetOrigin();
}

// The tangent of a circle follows the direction where the radius is perpendicular to it, which
// happens on two opposite sides.
ZOLMathPoint AtTangency(const ZOLFeature& point)
{
    const ZOLBody& curve = point.RequireBody("Curve");
    const ZOLMathDirection direction = RequireDirection(point);
    const ZOLCircle* circle = ZOLGeoQueries::AsCircle(curve);
    if (!circle)
        RaiseUncomputedCase("TangentPointNotComputed");
    // Across a direction that leaves the circle's plane, this falls short of the circle.
    const ZOLMathVector radius = direction.Cross(circle->GetPlane().GetNormal()) * circle->GetRadius() * SignOf(point);
    // An arc may hold only one of the sides, so both are tried, the one that the orientation
    // prefers first. For radius 5 in the xy plane and a direction along x, that is (0, -5, 0) from
    // the centre, and then (0, 5, 0).
    for (const ZOLMathVector& side : {radius, -radius})
        if (ZOLGeoQueries::IsOn(curve, circle->GetPlane().GetOrigin() + side))
            return circle->GetPlane().GetOrigin() + side;
    RaiseImpossible("NoTangency");
}

ZOLMathPoint Between(const ZOLFeature& point)
{
    ZOLMathPoint from = RequirePoint(point, "Point 1");
    ZOLMathPoint to = RequirePoint(point, "Point 2");
    // A reversed orientation counts the ratio from the second point. Between x = 0 and x = 100, a
    // ratio of 0.25 then gives 75.
    if (SignOf(point) < 0)
        std::swap(from, to);
    const double ratio = ValueOf(point, 1);
    if (!point.GetInput(kSupport))
        return from.Towards(to, ratio);

    const ZOLBody& support = point.RequireBody(kSupport);
    // On a support the ratio applies to the length of the way over the surface, not to the
    // straight distance.
    const ZOLGeodesic way = ZOLGeoQueries::Geodesic(support, from, to);
    const ZOLMathPoint start = ZOLGeoQueries::Nearest(support, from).point;
    // Covers a ratio of 0 and points that coincide, where there is no way to walk.
    if (way.length * ratio == 0.0)
        return start;
    // A negative ratio walks away from the second point.
    return ZOLGeoQueries::Walk(support, start, way.direction * std::copysign(1.0, ratio), way.length * std::abs(ratio));
}

ZOLMathPoint ByFormula(const ZOLFeature& point)
{
    return RequirePoint(point, "Formula");
}

// Makes a build function out of a position function, so that the table can hold them all under one
// signature.
template <ZOLMathPoint (*position)(const ZOLFeature&)>
ZOLBody_var BodyAt(ZOLFeature& point)
{
    return ZOLShapes::Point(position(point));
}

constexpr Slot kReferenceSlot{kReference, kPoint, true};
constexpr Slot kSupportSlot{kSupport, kSurface, true};
constexpr Slot kAxisSystemSlot{kAxisSystemInput, kAxisSystem, true};

constexpr Construction Row(Type type, std::array<Slot, 6> slots, ZOLBody_var (*build)(ZOLFeature&))
{
    return {static_cast<int>(type), slots, build};
}

// In the rows that have them, the reference is input 2, the support 4 and the axis system 5. The
// empty slots keep these positions.
constexpr Construction kConstructions[] = {
    Row(Type::Coordinates, {{{}, kReferenceSlot, {}, {}, kAxisSystemSlot}}, BodyAt<ByCoordinates>),
    Row(Type::OnSurface, {{{"Surface", kSurface}, kReferenceSlot}}, BodyAt<OnSurface>),
    Row(Type::OnCurve, {{{"Curve", kCurve}, kReferenceSlot, {}, {}, kAxisSystemSlot}}, BodyAt<OnCurve>),
    Row(Type::OnPlane, {{{"Plane", kPlane}, kReferenceSlot, {}, kSupportSlot}}, BodyAt<OnPlane>),
    Row(Type::Center, {{{"Circle", kCircle}}}, BodyAt<AtCenter>),
    Row(Type::Tangent, {{{"Curve", kCurve}}}, BodyAt<AtTangency>),
    Row(Type::Between, {{{"Point 1", kPoint}, {"Point 2", kPoint}, {}, kSupportSlot}}, BodyAt<Between>),
    Row(Type::Formula, {{{"Formula", kPoint}}}, BodyAt<ByFormula>),
    Row(Type::Explicit, {}, ZOLBuildFrozenBody),
};

// Reads the type from the table row, whose code Row made from the same enumeration, so the cast
// back is exact.
Type TypeOf(ZOLFeature& point)
{
    return static_cast<Type>(Constructed(point, kConstructions).GetConstruction().code);
}

/// A point under an interface that is offered for the given types, or for all when none is given.
template <class Interface, Type... types>
class Point : public Oriented<Interface>
{
protected:
    using Oriented<Interface>::Self;

private:
    Constructed Inputs() const { return {Self(), kConstructions}; }

    bool IsOffered() const override { return sizeof...(types) == 0 || ((GetPointType() == types) || ...); }
    Type GetPointType() const override { return TypeOf(Self()); }

    // `combination` may be null; otherwise it must have room for four numbers.
    void ChangeType(Type type, const ZOLListValZOLISpecObject_var& inputs, int* combination) override
    {
        int unread[4];
        Inputs().ChangeType(static_cast<int>(type), inputs, {combination ? combination : unread, std::size(unread)});
    }

    ZOLISpecObject_var GetInput(int position) const override { return Inputs().GetInput(position); }
    void SetInput(int position, const ZOLISpecObject_var& element) override { Inputs().SetInput(position, element); }
    bool Accepts(int position, const ZOLISpecObject_var& element) const override
    {
        return Inputs().Accepts(position, element);
    }

    bool AreInputsSpecified() const override
    {
        const Type type = GetPointType();
        const bool isAlong =
            GetOption<ZOLHUXCurveLengthType>(Self(), "LengthType") == ZOLHUXCurveLengthType::AlongDirection;
        // Repeats the cases in which the position functions require a direction. On a plane it is
        // optional and so not listed.
        const bool needsDirection = type == Type::Tangent || (type == Type::OnCurve && isAlong) ||
                                    (type == Type::OnSurface && ValueOf(Self(), 1) != 0.0);
        return Inputs().HasRequiredInputs() && (!needsDirection || HasDirection(Self()));
    }

    // An index outside 1 to 3 gives null here and is ignored by SetParameter.
    ZOLICkeParm_var GetParameter(int index) const override
    {
        return index >= 1 && index <= 3 ? Self().GetInput(kParameters[index - 1]) : nullptr;
    }

    void SetParameter(int index, const ZOLICkeParm_var& parameter) override
    {
        if (index >= 1 && index <= 3)
            Self().Set(kParameters[index - 1], parameter);
    }

    ZOLIHUXDirection_var GetDirection() const override { return Self().GetInput(kDirection); }
    void SetDirection(const ZOLIHUXDirection_var& direction) override { Self().Set(kDirection, direction); }
};

class PointOnPlane : public Point<ZOLIHUXPointOnPlane, Type::OnPlane>
{
    // Stores the vector as three numbers, the size that OnPlane tests for before it uses them.
    void SetSecondDirection(const ZOLMathDirection& direction) override
    {
        Self().Set("SideOfV", ZOLRawColldouble{direction.GetX(), direction.GetY(), direction.GetZ()});
    }
};

class PointOnCurve : public Point<ZOLIHUXPointOnCurve, Type::OnCurve>
{
    ZOLHUXCurveLengthType GetLengthType() const override
    {
        return GetOption<ZOLHUXCurveLengthType>(Self(), "LengthType");
    }
    void SetLengthType(ZOLHUXCurveLengthType type) override { SetOption(Self(), "LengthType", type); }
    ZOLHUXCurveMeasure GetMeasure() const override { return GetOption<ZOLHUXCurveMeasure>(Self(), "Measure"); }
    void SetMeasure(ZOLHUXCurveMeasure measure) override { SetOption(Self(), "Measure", measure); }
};

// Offered for every point on a curve, whatever its length type, so the reference can be set before
// the length type is.
class AlongDirection : public ZOLExtension<ZOLIHUXPointOnCurveAlongDirectionType, ZOLFeature>
{
    bool IsOffered() const override { return TypeOf(Self()) == Type::OnCurve; }

    ZOLHUXReferenceKind GetReferenceKind() const override
    {
        return GetOption<ZOLHUXReferenceKind>(Self(), "ReferenceKind");
    }
    void SetReferenceKind(ZOLHUXReferenceKind kind) override { SetOption(Self(), "ReferenceKind", kind); }
    void SetExtremitiesSwapped(bool swapped) override { Self().Set("ExtremitiesSwapped", swapped ? 1 : 0); }

    ZOLStatus GetExtremitiesSwapped(bool& swapped) const override
    {
        // An attribute that holds no integer is reported as a failure, and `swapped` keeps the
        // caller's value.
        const int* value = std::get_if<int>(&Self().Get("ExtremitiesSwapped"));
        if (!value)
            return kFail;
        swapped = *value != 0;
        return kOk;
    }
};

ZOLBody_var BuildPoint(ZOLFeature& point)
{
    return Constructed(point, kConstructions).GetConstruction().build(point);
}

// The rows are constructed in the order in which they are written here.
const ZOLExtensionRow<PointOnPlane> onPlaneRow{strHUXPoint};
const ZOLExtensionRow<PointOnCurve> onCurveRow{strHUXPoint};
const ZOLExtensionRow<AlongDirection> alongDirectionRow{strHUXPoint};
const ZOLExtensionRow<Point<ZOLIHUXPointOnSurface, Type::OnSurface>> onSurfaceRow{strHUXPoint};
const ZOLExtensionRow<Point<ZOLIHUXPointBetween, Type::Between>> betweenRow{strHUXPoint};
// Last, so that it is the row which answers for the base interface whatever the type.
const ZOLExtensionRow<Point<ZOLIHUXPoint>> pointRow{strHUXPoint};

} // namespace

const ZOLFeatureType pointType({.name = strHUXPoint, .stem = "Point", .build = BuildPoint});
