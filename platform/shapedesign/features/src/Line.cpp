/*
 * Builds the body of a line feature and offers the feature through interfaces that depend on its
 * type. A table pairs each type with its input slots and a build function. That function works out
 * a carrier line, Bounded cuts a segment from it, and LaidOnSupport fits the segment to a support
 * where the type takes one. Table, interfaces and build functions meet only in the feature's named
 * attributes, so a name has to be the same everywhere. LineIgnores repeats the choices of Bounded,
 * and the two must change together.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXLine.h"
#include "platform/shapedesign/features/src/Constructions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using Type = ZOLHUXLineType;
using LengthType = ZOLHUXLineLengthType;

constexpr const char* kSupport = "Support";
// An element here takes the place of the start length, and one under the next name that of the end
// length.
constexpr const char* kStartUpTo = "Up-to 1";
constexpr const char* kEndUpTo = "Up-to 2";
/// How far an infinite end reaches.
constexpr double kInfiniteLength = 1000.0;

// Returns a parameter on the carrier, so that Bounded can use it in place of a length. `near` is
// also a parameter: that of the end from which the line is being extended.
double AbscissaUpTo(const ZOLFeature& line, const char* attribute, const ZOLMathLine& carrier, double near)
{
    const ZOLBody& limit = line.RequireBody(attribute);
    // A point needs no intersection: its own parameter on the carrier is the answer.
    if (const auto point = ZOLGeoQueries::AsPoint(limit))
        return carrier.ParameterOf(*point);
    const std::vector<ZOLMathPoint> crossings = ZOLGeoQueries::Intersect(limit, carrier);
    if (crossings.empty())
        RaiseImpossible("UpToNotMet", {line.GetInput(attribute)->GetDisplayName()});
    // A limit may cross the carrier more than once, and the crossing closest to `near` wins. With
    // crossings at 30 and 90 and `near` at 100, the line stops at 90.
    const auto distance = [&](const ZOLMathPoint& crossing) { return crossing.DistanceTo(carrier.EvalPoint(near)); };
    return carrier.ParameterOf(std::ranges::min(crossings, {}, distance));
}

/// The piece of the carrier that the lengths and up-to elements leave. `span` separates the line's two points, and is
/// nothing for a line that has only one.
ZOLBody_var Bounded(const ZOLFeature& line, const ZOLMathLine& carrier, std::optional<double> span = {})
{
    // Each end is settled in the same order: an infinite type first, then an up-to element, then
    // the length. LineIgnores relies on that order.
    const auto lengthType = GetOption<LengthType>(line, "LengthType");
    const double last = span.value_or(0.0);
    // The carrier has its parameter 0 at the first point and `last` at the second, so the end
    // length counts on from the second. With points 100 apart and an end length of 20, `to` is
    // 120.
    double to = last + line.GetValue("End");
    if (lengthType == LengthType::Infinite || lengthType == LengthType::InfiniteEnd)
        to = last + kInfiniteLength;
    else if (line.GetInput(kEndUpTo))
        to = AbscissaUpTo(line, kEndUpTo, carrier, last);

    // Between two points a positive start length extends the line backwards; from a single point
    // it is a position along the direction. A start of 10 therefore gives -10 in the first case
    // and 10 in the second.
    double from = span ? -line.GetValue("Start") : line.GetValue("Start");
    // Symmetry comes last and only with the plain length type. It mirrors the end, so `to` has to
    // be known by now, up-to element included: with points 100 apart and `to` at 120, `from` is
    // 100 - 120 = -20, which adds 20 at both ends.
    if (lengthType == LengthType::Infinite || lengthType == LengthType::InfiniteStart)
        from = -kInfiniteLength;
    else if (line.GetInput(kStartUpTo))
        from = AbscissaUpTo(line, kStartUpTo, carrier, 0.0);
    else if (lengthType == LengthType::Length && GetOption<bool>(line, kSymmetric))
        from = last - to;
    return ZOLShapes::Segment(carrier.EvalPoint(from), carrier.EvalPoint(to));
}

// Answers whether an attribute has no influence on the body as the other options stand. Attributes
// that are not named here count as used.
bool LineIgnores(ZOLFeature& line, std::string_view attribute)
{
    using enum ZOLHUXLineLengthType;
    const auto lengthType = GetOption<LengthType>(line, "LengthType");
    if (attribute == "End")
        return lengthType == Infinite || lengthType == InfiniteEnd || line.GetInput(kEndUpTo);
    if (attribute == "Start")
        return lengthType == Infinite || lengthType == InfiniteStart || line.GetInput(kStartUpTo) ||
               (lengthType == Length && GetOption<bool>(line, kSymmetric));
    // The angle interface is offered only while the type is Angle, so asking the feature for it
    // serves as the type test.
    return attribute == "Angle" && !ZOLIHUXLineAngle_var(&line);
}

// For lines with a single point. The orientation is applied to the direction and not to the
// lengths, so both ends turn round together.
ZOLBody_var BoundedFrom(const ZOLFeature& line, const ZOLMathPoint& point, const ZOLMathVector& direction)
{
    return Bounded(line, ZOLMathLine(point, direction * SignOf(line)));
}

/// On a support, a line is a geodesic; the stand-in has the straight ones, on a plane or along a ruling.
ZOLBody_var LaidOnSupport(const ZOLFeature& line, const ZOLBody_var& segment)
{
    // A missing support is no error, which lets the build functions call this without checking.
    if (!line.GetInput(kSupport))
        return segment;
    const ZOLBody& support = line.RequireBody(kSupport);
    const ZOLWire wire(*segment);
    // On a plane it is enough to project the two ends, since the segment stays straight. It may
    // become shorter: a segment of 30 at 60 degrees to the plane leaves one of 15.
    if (const auto plane = ZOLGeoQueries::AsPlane(support))
        return ZOLShapes::Segment(plane->Project(wire.EvalPoint(0.0)),
                                  plane->Project(wire.EvalPoint(wire.GetLength())));
    // The ends alone would not do. A chord across a cylinder of radius 10 that spans 90 degrees
    // has both ends on the surface, but its middle is only about 7.07 from the axis, so the middle
    // sample rejects it.
    for (const double ratio : {0.0, 0.5, 1.0})
        if (!ZOLGeoQueries::IsOn(support, wire.EvalPoint(ratio * wire.GetLength())))
            RaiseUncomputedCase("GeodesicLineNotComputed");
    return segment;
}

// The tangent is taken at the abscissa that the curve gives for the point.
ZOLMathDirection TangentNear(const ZOLFeature& line, const ZOLMathPoint& point)
{
    const ZOLWire curve(line.RequireBody("Curve"));
    return curve.EvalTangent(curve.AbscissaOf(point)).GetDirection();
}

ZOLBody_var BuildPointPoint(ZOLFeature& line)
{
    const ZOLMathPoint first = RequirePoint(line, "Point 1");
    const ZOLMathPoint second = RequirePoint(line, "Point 2");
    // Coincident points give the carrier no direction, so this has to come before the line is
    // made.
    if (first.DistanceTo(second) < ZOLGetDefaultTolerance().ResolutionForLengthTest())
        RaiseImpossible("SamePoints");
    // Passing the distance as the span is what makes Bounded measure the end length from the
    // second point. The orientation plays no part here: the order of the points sets the
    // direction.
    return LaidOnSupport(line, Bounded(line, ZOLMathLine(first, second), first.DistanceTo(second)));
}

ZOLBody_var BuildPointDirection(ZOLFeature& line)
{
    const ZOLMathPoint point = RequirePoint(line, "Point");
    return LaidOnSupport(line, BoundedFrom(line, point, RequireDirection(line)));
}

/// Without a support, the angle is measured in the plane of the curve.
ZOLMathDirection SupportNormalAt(const ZOLFeature& line, const ZOLMathPoint& point)
{
    // The support comes first, even where the curve is planar and could give a normal itself.
    if (line.GetInput(kSupport))
        return ZOLGeoQueries::NormalAt(line.RequireBody(kSupport), point);
    const ZOLBody& curve = line.RequireBody("Curve");
    if (const ZOLCircle* circle = ZOLGeoQueries::AsCircle(curve))
        return circle->GetPlane().GetNormal();
    // A straight line lies in many planes, so it cannot tell in which of them to measure the
    // angle.
    if (ZOLGeoQueries::AsLine(curve))
        RaiseImpossible("StraightCurveNeedsSupport");
    RaiseUncomputedCase("PlaneOfCurveNotComputed");
}

// Turns the curve's tangent about the normal. The angle is in degrees; at 0 the line follows the
// tangent, and at 90 it follows the normal crossed with the tangent.
ZOLBody_var BuildAngle(ZOLFeature& line)
{
    const ZOLMathPoint point = RequirePoint(line, "Point");
    const ZOLMathDirection normal = SupportNormalAt(line, point);
    // A tangent along the normal has no part across it, and the next step would have no direction
    // to return.
    if (TangentNear(line, point).IsParallel(normal))
        RaiseImpossible("DirectionAlongNormal");
    // Taking the part across the normal makes the tangent and the cross product below
    // perpendicular, which the cosine and sine need.
    const ZOLMathDirection tangent = TangentNear(line, point).Across(normal);
    const double angle = line.GetValue("Angle") * kRadiansPerDegree;
    const ZOLBody_var segment =
        BoundedFrom(line, point, std::cos(angle) * tangent + std::sin(angle) * normal.Cross(tangent));
    // A support may serve only to give the normal. The segment is laid on it just when the option
    // asks for that.
    return GetOption<bool>(line, "OnSupport") ? LaidOnSupport(line, segment) : segment;
}

ZOLBody_var BuildTangent(ZOLFeature& line)
{
    const ZOLMathPoint point = RequirePoint(line, "Element 2");
    return LaidOnSupport(line, BoundedFrom(line, point, TangentNear(line, point)));
}

// The type has its row in the table, so its inputs can be set and read, but building it always
// raises.
ZOLBody_var BuildBiTangent(ZOLFeature&)
{
    RaiseUncomputedCase("BiTangentNotComputed");
}

// The surface only gives the direction. The line leaves it, so there is no support to lay the
// segment on.
ZOLBody_var BuildNormal(ZOLFeature& line)
{
    const ZOLMathPoint point = RequirePoint(line, "Point");
    return BoundedFrom(line, point, ZOLGeoQueries::NormalAt(line.RequireBody("Surface"), point));
}

ZOLBody_var BuildBisecting(ZOLFeature& line)
{
    const ZOLMathLine first = RequireLine(line, "Line 1");
    const ZOLMathLine second = RequireLine(line, "Line 2");
    // Parallel lines have no single nearest place and give nothing here. The start of the first
    // line then stands in for it.
    const std::optional<double> nearest = first.ParameterNearest(second);
    const ZOLMathPoint onFirst = first.EvalPoint(nearest.value_or(0.0));
    // Unless a point is given, the line starts halfway between the place on the first line and its
    // projection on the second. For lines that cross, both are the crossing itself.
    const ZOLMathPoint point = OptionalPoint(line, "Point").value_or(onFirst.Towards(second.Project(onFirst), 0.5));
    // Parallel lines have one bisector, which runs midway between them.
    const double side = !nearest ? 0.0 : line.GetInteger("Solution") % 2 == 0 ? 1.0 : -1.0;
    // The sum and the difference of two unit directions are the two bisectors, at right angles to
    // each other. An even solution takes the sum and an odd one the difference. Along x and y,
    // solution 0 gives (1, 1, 0) and solution 1 gives (1, -1, 0).
    return LaidOnSupport(line, BoundedFrom(line, point, first.GetDirection() + side * second.GetDirection()));
}

constexpr Slot kSupportSlot{kSupport, kSurface, true};

/// Every line but an explicit one may have up-to elements.
constexpr Construction Row(Type type, std::array<Slot, 6> slots, ZOLBody_var (*build)(ZOLFeature&))
{
    // Input positions count from 1 and the array from 0, hence the subtraction. Both places are
    // overwritten, so a row must not use them for inputs of its own.
    if (type != Type::Explicit) {
        slots[ZOLHUXLineInput::kStartUpTo - 1] = {kStartUpTo, kPoint | kCurve | kSurface, true};
        slots[ZOLHUXLineInput::kEndUpTo - 1] = {kEndUpTo, kPoint | kCurve | kSurface, true};
    }
    return {static_cast<int>(type), slots, build};
}

// The place of a slot is the input position that callers use, so an empty slot has to stay to keep
// the later ones in place. In the point-direction row it keeps the support third.
constexpr Construction kConstructions[] = {
    Row(Type::PointPoint, {{{"Point 1", kPoint}, {"Point 2", kPoint}, kSupportSlot}}, BuildPointPoint),
    Row(Type::PointDirection, {{{"Point", kPoint}, {}, kSupportSlot}}, BuildPointDirection),
    Row(Type::Angle, {{{"Curve", kCurve}, kSupportSlot, {"Point", kPoint}}}, BuildAngle),
    Row(Type::Tangent, {{{"Curve", kCurve}, {"Element 2", kPoint}, kSupportSlot}}, BuildTangent),
    Row(Type::Normal, {{{"Surface", kSurface}, {"Point", kPoint}}}, BuildNormal),
    Row(Type::BiTangent, {{{"Curve", kCurve}, {"Element 2", kPoint | kCurve}, kSupportSlot}}, BuildBiTangent),
    Row(Type::Bisecting, {{{"Line 1", kLine}, {"Line 2", kLine}, kSupportSlot, {"Point", kPoint, true}}},
        BuildBisecting),
    Row(Type::Explicit, {}, ZOLBuildFrozenBody),
};

/// A line under an interface that is offered for the given types, or for all when none is given.
template <class Interface, Type... types>
class Line : public Oriented<Interface>
{
protected:
    using Oriented<Interface>::Self;

private:
    Constructed Inputs() const { return {Self(), kConstructions}; }

    // The type is read at every call, so the interfaces that a feature offers change when its type
    // does.
    bool IsOffered() const override { return sizeof...(types) == 0 || ((GetLineType() == types) || ...); }
    Type GetLineType() const override { return static_cast<Type>(Inputs().GetConstruction().code); }

    // `combination` may be null; otherwise it must have room for six numbers, since the size
    // passed on is that of the local array.
    void ChangeType(Type type, const ZOLListValZOLISpecObject_var& inputs, int* combination) override
    {
        // Read before the change and written back after it, so that the length type outlasts the
        // change.
        const LengthType lengthType = GetLengthType();
        int unread[6];
        Inputs().ChangeType(static_cast<int>(type), inputs, {combination ? combination : unread, std::size(unread)});
        SetLengthType(lengthType);
    }

    ZOLISpecObject_var GetInput(int position) const override { return Inputs().GetInput(position); }
    void SetInput(int position, const ZOLISpecObject_var& element) override { Inputs().SetInput(position, element); }
    bool Accepts(int position, const ZOLISpecObject_var& element) const override
    {
        return Inputs().Accepts(position, element);
    }

    // The direction is not among the slots, so the check of required inputs does not cover it.
    bool AreInputsSpecified() const override
    {
        return Inputs().HasRequiredInputs() && (GetLineType() != Type::PointDirection || HasDirection(Self()));
    }

    void GetLengths(ZOLICkeParm_var& start, ZOLICkeParm_var& end) const override
    {
        start = Self().GetInput("Start");
        end = Self().GetInput("End");
    }

    void SetLengths(const ZOLICkeParm_var& start, const ZOLICkeParm_var& end) override
    {
        Self().Set("Start", start);
        Self().Set("End", end);
    }

    LengthType GetLengthType() const override { return GetOption<LengthType>(Self(), "LengthType"); }
    void SetLengthType(LengthType type) override { SetOption(Self(), "LengthType", type); }
    bool IsSymmetric() const override { return GetOption<bool>(Self(), kSymmetric); }
    void SetSymmetry(bool symmetric) override { SetOption(Self(), kSymmetric, symmetric); }
    int GetSolution() const override { return Self().GetInteger("Solution"); }
    void SetSolution(int solution) override { SetOption(Self(), "Solution", solution); }
};

class LinePointDirection : public Line<ZOLIHUXLinePtDir, Type::PointDirection>
{
    ZOLIHUXDirection_var GetDirection() const override { return Self().GetInput(kDirection); }
    void SetDirection(const ZOLIHUXDirection_var& direction) override { Self().Set(kDirection, direction); }
};

class LineAngle : public Line<ZOLIHUXLineAngle, Type::Angle>
{
    ZOLICkeParm_var GetAngle() const override { return Self().GetInput("Angle"); }
    void SetAngle(const ZOLICkeParm_var& angle) override { Self().Set("Angle", angle); }
    bool IsOnSupport() const override { return GetOption<bool>(Self(), "OnSupport"); }
    void SetOnSupport(bool onSupport) override { SetOption(Self(), "OnSupport", onSupport); }
};

ZOLBody_var BuildLine(ZOLFeature& line)
{
    return Constructed(line, kConstructions).GetConstruction().build(line);
}

// Objects at namespace scope in one file are constructed from top to bottom, so the order of these
// definitions counts.
const ZOLExtensionRow<Line<ZOLIHUXLinePtPt, Type::PointPoint>> pointPointRow{strHUXLineOpe};
const ZOLExtensionRow<LinePointDirection> pointDirectionRow{strHUXLineOpe};
const ZOLExtensionRow<LineAngle> angleRow{strHUXLineOpe};
const ZOLExtensionRow<Line<ZOLIHUXLineTangency, Type::Tangent, Type::BiTangent>> tangencyRow{strHUXLineOpe};
const ZOLExtensionRow<Line<ZOLIHUXLineNormal, Type::Normal>> normalRow{strHUXLineOpe};
const ZOLExtensionRow<Line<ZOLIHUXLineBisecting, Type::Bisecting>> bisectingRow{strHUXLineOpe};
// Last, so that it is the row which answers for the base interface whatever the type.
const ZOLExtensionRow<Line<ZOLIHUXLine>> lineRow{strHUXLineOpe};

} // namespace

// Gives the place where the dimension of a length attaches, or nothing for another feature type,
// another attribute or a line without a body.
std::optional<ZOLMathPoint> LineDimensionAnchor(const ZOLFeature& line, std::string_view attribute)
{
    const ZOLBody* body = line.GetBody();
    if (&line.GetFeatureType() != &lineType || !body || (attribute != "Start" && attribute != "End"))
        return std::nullopt;
    // The segment runs from the end that the start length reaches to the one that the end length reaches.
    const ZOLListPtrZOLCell ends = body->GetAllCells(0);
    // A body that does not have exactly two end points cannot be matched to a start and an end.
    if (ends.Size() != 2)
        return std::nullopt;
    // The list counts from 1.
    return ends[attribute == "Start" ? 1 : 2]->EstimateCenter();
}

const ZOLFeatureType lineType({.name = strHUXLineOpe, .stem = "Line", .build = BuildLine, .ignores = LineIgnores});
