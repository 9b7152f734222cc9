/*
 * Computes where a flat profile goes when its initial axis system is laid on a target one.
 * DefaultAxis derives each system from the inputs, PlacedAxis then moves, turns and inverts it if
 * positioning is on, and BuildPlacedProfile applies the resulting transformation. These helpers
 * raise ZOLError on unsuitable input; the interface methods go through TryAxis, which turns that
 * into a status. The extensions hold no data of their own: settings live in the feature's
 * attributes, so the build and the queries read the same values.
 */
#include "platform/shapedesign/positioning/ZOLIHUXPositionTransfo.h"

#include "platform/core/ZOLError.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/model/ZOLFeature.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kInitial = 1;
constexpr int kTarget = 2;

// Makes the attribute name for a system or coordinate: "Origin" and 2 give "Origin2". Readers and
// writers must both use it to reach the same attribute.
std::string Numbered(const char* attribute, int number)
{
    return attribute + std::to_string(number);
}

std::vector<ZOLMathPoint> PointsOf(const ZOLBody& wires)
{
    std::vector<ZOLMathPoint> points;
    // Cells of dimension 1 are edges, which is what makes the cast below valid.
    for (const ZOLCell* cell : wires.GetAllCells(1))
        std::ranges::copy(static_cast<const ZOLEdge*>(cell)->GetCurve().GetPolyline(), std::back_inserter(points));
    return points;
}

ZOLMathPlane PlaneOfProfile(const ZOLBody& profile)
{
    if (profile.GetDimension() != 1)
        ZOLError::Raise("The profile is not a curve.");
    // An arc supplies its own plane, so only other curves need one worked out from their points.
    if (const ZOLCircle* arc = ZOLGeoQueries::AsCircle(profile))
        return arc->GetPlane();

    const std::vector<ZOLMathPoint> points = PointsOf(profile);
    const double resolution = kDefaultTolerance.ResolutionForLengthTest();
    const ZOLMathLine start(points[0], points[1]);
    // The first point off the starting line fixes the plane. For (0,0,0), (1,0,0), (1,1,0) the
    // line runs along X and the third point, 1 away from it, is chosen. A straight profile has no
    // such point and lies in many planes, so an arbitrary orthogonal direction settles it.
    const auto aside =
        std::ranges::find_if(points, [&](const auto& point) { return start.DistanceTo(point) > resolution; });
    const ZOLMathPlane plane(points[0], start.GetDirection(),
                             aside != points.end() ? *aside - points[0] : start.GetDirection().AnyOrthogonal());
    // The plane rests on a few points only; the rest must be checked against it, or a twisted
    // curve would pass for a flat one.
    if (std::ranges::any_of(points,
                            [&](const auto& point) { return std::abs(plane.SignedDistanceTo(point)) > resolution; }))
        ZOLError::Raise("The profile is not flat.");
    return plane;
}

ZOLMathAxis DefaultAxis(const ZOLFeature& transfo, int system)
{
    if (system == kInitial)
        return ZOLMathAxis(PlaneOfProfile(transfo.RequireBody("Profile")));
    const auto plane = ZOLGeoQueries::AsPlane(transfo.RequireBody("TargetPlane"));
    if (!plane)
        ZOLError::Raise("The target is not a plane.");
    return ZOLMathAxis(*plane);
}

ZOLMathPoint PlacedOrigin(const ZOLFeature& transfo, int system, const ZOLMathPlane& plane)
{
    // System 1 reads coordinates 1 and 2, system 2 reads 3 and 4. They are measured along the
    // default plane's directions, so turning the system by its angle does not shift its origin.
    if (!transfo.GetInput(Numbered("Origin", system)))
        return plane.EvalPoint(transfo.GetValue(Numbered("Coordinate", 2 * system - 1)),
                               transfo.GetValue(Numbered("Coordinate", 2 * system)));
    const auto point = ZOLGeoQueries::AsPoint(transfo.RequireBody(Numbered("Origin", system)));
    if (!point)
        ZOLError::Raise("The origin is not a single point.");
    // An origin element may lie off the plane; projecting it keeps the system within its own
    // plane.
    return plane.Project(*point);
}

ZOLMathVector PlacedDirection(const ZOLFeature& transfo, int system, const ZOLMathPlane& plane)
{
    const ZOLIHUXDirection_var given = transfo.GetInput(Numbered("Direction", system));
    // A direction that is present but not yet defined also falls back on the angle. The angle is
    // in degrees: 0 gives the plane's first direction, 90 its second.
    if (!given || !given->IsDirectionDefined()) {
        const double angle = transfo.GetValue(Numbered("Angle", system)) * kRadiansPerDegree;
        return std::cos(angle) * plane.GetFirstDirection() + std::sin(angle) * plane.GetSecondDirection();
    }
    ZOLMathDirection direction;
    // A direction along the normal has no part in the plane to serve as X.
    if (Failed(given->GetMathDirection(direction)) || direction.IsParallel(plane.GetNormal()))
        ZOLError::Raise("The direction must not be normal to the plane of its axis system.");
    return direction.Across(plane.GetNormal());
}

ZOLMathAxis PlacedAxis(const ZOLFeature& transfo, int system)
{
    const ZOLMathAxis axis = DefaultAxis(transfo, system);
    // Only Off matters here: the other modes place both systems in the same way.
    if (ZOLHUXPositionMode{transfo.GetInteger("Mode")} == ZOLHUXPositionMode::Off)
        return axis;
    const ZOLHUXAxisInversionMode inversion{transfo.GetInteger(Numbered("Inversion", system))};
    const auto sign = [&](ZOLHUXAxisInversionMode inverted) { return Inverts(inversion, inverted) ? -1.0 : 1.0; };
    const ZOLMathVector x = PlacedDirection(transfo, system, axis.GetPlane());
    // Y is taken from X before any inversion, so each sign acts on its own axis. The third
    // direction is never flipped: inverting both axes is a half turn about it, while inverting
    // just one makes the system left-handed.
    const ZOLMathVector y = axis.GetThirdDirection().Cross(x);
    return {PlacedOrigin(transfo, system, axis.GetPlane()), sign(ZOLHUXAxisInversionMode::X) * x,
            sign(ZOLHUXAxisInversionMode::Y) * y, axis.GetThirdDirection()};
}

ZOLBody_var BuildPlacedProfile(ZOLFeature& transfo)
{
    const auto initial = ZOLMathTransformation::Placement(PlacedAxis(transfo, kInitial));
    const auto target = ZOLMathTransformation::Placement(PlacedAxis(transfo, kTarget));
    // The inverse of the initial placement, applied first, expresses the profile in its own
    // system; the target placement then sets it in space. With parallel axes, an initial origin
    // (5,0,0) and a target origin (0,0,10), the point (6,0,0) becomes (1,0,0) and then (1,0,10).
    return ZOLShapes::Transformed(transfo.RequireBody("Profile"), target * initial.Inverse());
}

ZOLStatus TryAxis(ZOLMathAxis (*compute)(const ZOLFeature&, int), const ZOLFeature& transfo, int system,
                  ZOLMathAxis& axis)
{
    try {
        // The assignment happens only once compute has returned, so a failure leaves the caller's
        // axis as it was. Exceptions other than ZOLError pass through.
        axis = compute(transfo, system);
        return kOk;
    } catch (const ZOLError&) {
        return kFail;
    }
}

// Gives typed access to the feature's attributes. The names written here must match those read by
// the computing functions above, or a setting would have no effect on the result.
class PositionTransfo : public ZOLExtension<ZOLIHUXPositionTransfo, ZOLFeature>
{
public:
    ZOLISpecObject_var GetProfile() const override { return Self().GetInput("Profile"); }
    void SetProfile(const ZOLISpecObject_var& profile) override { Self().Set("Profile", profile); }
    ZOLISpecObject_var GetTargetPlane() const override { return Self().GetInput("TargetPlane"); }
    void SetTargetPlane(const ZOLISpecObject_var& plane) override { Self().Set("TargetPlane", plane); }

    ZOLHUXPositionMode GetPositionMode() const override { return ZOLHUXPositionMode{Self().GetInteger("Mode")}; }
    void SetPositionMode(ZOLHUXPositionMode mode) override { Self().Set("Mode", static_cast<int>(mode)); }

    ZOLICkeParm_var GetCoordinateLiteral(int index) const override { return Input("Coordinate", index); }
    void SetCoordinateLiteral(const ZOLICkeParm_var& literal, int index) override { Set("Coordinate", index, literal); }
    ZOLICkeParm_var GetAngleLiteral(int system) const override { return Input("Angle", system); }
    void SetAngleLiteral(const ZOLICkeParm_var& literal, int system) override { Set("Angle", system, literal); }
    ZOLISpecObject_var GetOriginElement(int system) const override { return Input("Origin", system); }
    void SetOriginElement(const ZOLISpecObject_var& point, int system) override { Set("Origin", system, point); }
    ZOLIHUXDirection_var GetPositionDirection(int system) const override { return Input("Direction", system); }
    void SetPositionDirection(const ZOLIHUXDirection_var& direction, int system) override
    {
        Set("Direction", system, direction);
    }

    ZOLHUXAxisInversionMode GetAxisInversion(int system) const override
    {
        return ZOLHUXAxisInversionMode{Self().GetInteger(Numbered("Inversion", system))};
    }

    void SetAxisInversion(ZOLHUXAxisInversionMode mode, int system) override
    {
        Self().Set(Numbered("Inversion", system), static_cast<int>(mode));
    }

    // Computed afresh on each call, with the function that the build uses, so the answer agrees
    // with the placement of the profile.
    ZOLStatus ComputeFirstAxis(ZOLMathAxis& axis) const override { return TryAxis(PlacedAxis, Self(), kInitial, axis); }
    ZOLStatus ComputeSecondAxis(ZOLMathAxis& axis) const override { return TryAxis(PlacedAxis, Self(), kTarget, axis); }

private:
    ZOLISpecObject_var Input(const char* attribute, int number) const
    {
        return Self().GetInput(Numbered(attribute, number));
    }

    void Set(const char* attribute, int number, const ZOLISpecObject_var& input)
    {
        Self().Set(Numbered(attribute, number), input);
    }
};

// Calls DefaultAxis directly, so its answers ignore mode, coordinates, angles, directions and
// inversions even while positioning is on.
class DefaultPositioner : public ZOLExtension<ZOLIHUXDefaultPositioner, ZOLFeature>
{
public:
    ZOLStatus GetInitialAxis(ZOLMathAxis& axis) const override { return TryAxis(DefaultAxis, Self(), kInitial, axis); }
    ZOLStatus GetTargetAxis(ZOLMathAxis& axis) const override { return TryAxis(DefaultAxis, Self(), kTarget, axis); }
};

// The build function is not wrapped in TryAxis, so an unsuitable input leaves it as a ZOLError
// with its message.
const ZOLFeatureType transfoType({.name = strHUXPositionTransfo,
                                  .parent = ZOLBaseTypes::kSpecObject,
                                  .stem = "Positioning",
                                  .build = BuildPlacedProfile,
                                  .internal = true});
// Both rows name the same type, so one feature answers to both interfaces.
const ZOLExtensionRow<PositionTransfo> transfoRow{strHUXPositionTransfo};
const ZOLExtensionRow<DefaultPositioner> positionerRow{strHUXPositionTransfo};

} // namespace
