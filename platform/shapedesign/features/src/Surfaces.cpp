/*
 * Builds extrusions, cylinders and offsets, and offers each through an interface of its own.
 * Extrusions and cylinders share their limits: ReachOf turns either limit into a signed distance
 * along the oriented direction, and the build functions sweep between the two. SweepIgnores,
 * AreInputsSpecified and SweptDimensionAnchor follow the same rules for limits, so a change in
 * ReachOf concerns them as well.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"
#include "platform/shapedesign/features/src/Constructions.h"

#include <string_view>

namespace {

using Context = ZOLHUXFeatureContextType;
using LimitType = ZOLHUXFeatureLimitType;

constexpr const char* kProfile = "Profile";

/// The attributes of one limit.
struct Limit
{
    const char* length;
    const char* type;
    const char* upTo;
    // Used only for an up-to limit of a volume.
    const char* offset;
    // The sign that makes a positive length or offset point outwards from the profile: 1 along the
    // direction, -1 against it.
    double side;
};

constexpr Limit kFirst{"Length1", "LimitType1", "Up-to 1", "Offset1", 1.0};
// Code below recognises the second limit by its address, so limits must be passed by reference and
// never copied.
constexpr Limit kSecond{"Length2", "LimitType2", "Up-to 2", "Offset2", -1.0};

// Every number except 2 means the first limit.
const Limit& LimitNumbered(int limit)
{
    return limit == 2 ? kSecond : kFirst;
}

bool IsUpTo(const ZOLFeature& swept, const Limit& limit)
{
    // A limit whose type was never set counts as a dimension. SetLimitType passes the same
    // default.
    return GetOption(swept, limit.type, LimitType::Dimension) == LimitType::UpToElement;
}

bool IsVolume(const ZOLFeature& swept)
{
    return GetOption<Context>(swept, "Context") == Context::Volume;
}

/// The one height, along the direction, of a profile that lies across it.
double HeightOf(const ZOLBody& profile, const ZOLMathLine& axis)
{
    // The first cell gives the height, and the centres of all vertices and edges must agree with
    // it within the tolerance. A tilted profile has no single height from which to measure an
    // up-to limit.
    const double height = axis.ParameterOf(profile.GetFirstCell()->EstimateCenter());
    for (const int dimension : {0, 1})
        for (const ZOLCell* cell : profile.GetAllCells(dimension))
            if (std::abs(axis.ParameterOf(cell->EstimateCenter()) - height) >
                kDefaultTolerance.ResolutionForLengthTest())
                RaiseUncomputedCase("UpToNotComputed");
    return height;
}

/// The signed distance from the profile to one end of the sweep.
double ReachOf(const ZOLFeature& swept, const Limit& limit, const ZOLMathDirection& direction)
{
    // A symmetric sweep mirrors the first reach, whether that comes from a length or from an
    // element. The second limit's own attributes are not read.
    if (&limit == &kSecond && GetOption<bool>(swept, kSymmetric))
        return -ReachOf(swept, kFirst, direction);
    // Lengths of 20 and 5 give 20 for the first limit and -5 for the second.
    if (!IsUpTo(swept, limit))
        return limit.side * swept.GetValue(limit.length);

    const ZOLBody& upTo = swept.RequireBody(limit.upTo);
    // Only a plane across the direction or a point stands at one height. A tilted plane would be
    // reached at different distances over the profile.
    const auto plane = ZOLGeoQueries::AsPlane(upTo);
    const auto end =
        plane && plane->GetNormal().IsParallel(direction) ? plane->GetOrigin() : ZOLGeoQueries::AsPoint(upTo);
    if (!end)
        RaiseUncomputedCase("UpToNotComputed");
    // Both heights are measured on one axis through the origin, so the choice of the origin
    // cancels out in the difference.
    const ZOLMathLine axis(ZOLMathO, direction);
    // A positive offset goes beyond the element. For the first limit of a volume, an element at
    // height 50, a profile at 10 and an offset of 3 give 50 - 10 + 3 = 43.
    const double beyond = IsVolume(swept) ? limit.side * swept.GetValue(limit.offset) : 0.0;
    return axis.ParameterOf(*end) - HeightOf(swept.RequireBody(kProfile), axis) + beyond;
}

bool SweepIgnores(ZOLFeature& swept, std::string_view attribute)
{
    // Any other name falls to the first limit, matches neither test below and so counts as used.
    const Limit& limit = attribute == kSecond.length || attribute == kSecond.offset ? kSecond : kFirst;
    if (&limit == &kSecond && GetOption<bool>(swept, kSymmetric))
        return true;
    // An offset matters only where ReachOf adds it, which takes both an up-to limit and a volume.
    if (attribute == limit.offset)
        return !IsUpTo(swept, limit) || !IsVolume(swept);
    return attribute == limit.length && IsUpTo(swept, limit);
}

ZOLBody_var BuildExtrude(ZOLFeature& extrude)
{
    const ZOLBody& profile = extrude.RequireBody(kProfile);
    // The orientation is applied before the limits are measured, so up-to distances already refer
    // to the reversed direction.
    const ZOLMathDirection direction = RequireDirection(extrude) * SignOf(extrude);
    const double to = ReachOf(extrude, kFirst, direction);
    const double from = ReachOf(extrude, kSecond, direction);
    return (IsVolume(extrude) ? ZOLShapes::SolidExtrusion : ZOLShapes::Extrusion)(profile, direction, from, to);
}

// The profile is the centre point here, and the circle is made from it and the radius.
ZOLBody_var BuildCylinder(ZOLFeature& cylinder)
{
    const ZOLMathPoint center = RequirePoint(cylinder, kProfile);
    const ZOLMathDirection direction = RequireDirection(cylinder) * SignOf(cylinder);
    const double radius = cylinder.RequireValue("Radius");
    const double to = ReachOf(cylinder, kFirst, direction);
    const double from = ReachOf(cylinder, kSecond, direction);
    // A volume sweeps the full circle as a solid. Otherwise the cylinder is made directly from its
    // axis.
    if (IsVolume(cylinder))
        return ZOLShapes::SolidExtrusion(*ZOLShapes::Arc({center, direction}, radius), direction, from, to);
    return ZOLShapes::Cylinder(ZOLMathLine(center, direction), radius, from, to);
}

// The orientation chooses the side by changing the sign of the distance.
ZOLBody_var BuildOffset(ZOLFeature& offset)
{
    const ZOLBody& surface = offset.RequireBody("Surface");
    const double distance = offset.RequireValue("Distance") * SignOf(offset);
    // A point has no normal to follow.
    if (surface.GetDimension() == 0)
        return ZOLShapes::Transformed(surface, ZOLMathTransformation::Translation(ZOLMathK * distance));
    return ZOLShapes::Offset(surface, distance);
}

template <class Interface>
class Swept : public Oriented<Interface>
{
protected:
    using Oriented<Interface>::Self;

private:
    ZOLISpecObject_var GetProfile() const override { return Self().GetInput(kProfile); }
    void SetProfile(const ZOLISpecObject_var& profile) override { Self().Set(kProfile, profile); }
    ZOLIHUXDirection_var GetDirection() const override { return Self().GetInput(kDirection); }
    void SetDirection(const ZOLIHUXDirection_var& direction) override { Self().Set(kDirection, direction); }
    ZOLICkeParm_var GetFirstLength() const override { return Self().GetInput(kFirst.length); }
    ZOLICkeParm_var GetSecondLength() const override { return Self().GetInput(kSecond.length); }
    bool IsSymmetric() const override { return GetOption<bool>(Self(), kSymmetric); }
    void SetSymmetry(bool symmetric) override { SetOption(Self(), kSymmetric, symmetric); }
    Context GetContext() const override { return GetOption<Context>(Self(), "Context"); }
    void SetContext(Context context) override { SetOption(Self(), "Context", context); }

    // An element is required only for an up-to limit, and for the second limit only without
    // symmetry, because ReachOf does not look at it otherwise.
    bool AreInputsSpecified() const override
    {
        const auto isSet = [&](const Limit& limit) { return !IsUpTo(Self(), limit) || Self().GetInput(limit.upTo); };
        return GetProfile() && HasDirection(Self()) && isSet(kFirst) && (IsSymmetric() || isSet(kSecond));
    }
};

class Extrude : public Swept<ZOLIHUXExtrude>
{
    LimitType GetLimitType(int limit) const override
    {
        return GetOption(Self(), LimitNumbered(limit).type, LimitType::Dimension);
    }

    void SetLimitType(int limit, LimitType type) override
    {
        SetOption(Self(), LimitNumbered(limit).type, type, LimitType::Dimension);
    }

    ZOLISpecObject_var GetUpToElement(int limit) const override { return Self().GetInput(LimitNumbered(limit).upTo); }
    void SetUpToElement(int limit, const ZOLISpecObject_var& element) override
    {
        Self().Set(LimitNumbered(limit).upTo, element);
    }

    // Creates the parameter on first use, which is why this getter is not const. Later calls
    // return the one already stored.
    ZOLICkeParm_var GetUpToOffset(int limit) override
    {
        const char* name = LimitNumbered(limit).offset;
        if (!Self().GetInput(name))
            Self().Set(name, ZOLCreateParameter(Self().GetFeatContainer(), ZOLCke::Magnitude::Length, name));
        return Self().GetInput(name);
    }
};

class Cylinder : public Swept<ZOLIHUXCylinder>
{
    ZOLICkeParm_var GetRadius() const override { return Self().GetInput("Radius"); }
};

class Offset : public Oriented<ZOLIHUXOffset>
{
    ZOLISpecObject_var GetSurface() const override { return Self().GetInput("Surface"); }
    void SetSurface(const ZOLISpecObject_var& surface) override { Self().Set("Surface", surface); }
    ZOLICkeParm_var GetDistance() const override { return Self().GetInput("Distance"); }
};

const ZOLExtensionRow<Extrude> extrudeRow{strHUXExtrude};
const ZOLExtensionRow<Cylinder> cylinderRow{strHUXCylinder};
const ZOLExtensionRow<Offset> offsetRow{strHUXOffsetOpe};

} // namespace

// Gives the centre of the profile moved to the end that the length controls. It works from the
// inputs and does not need a finished body.
std::optional<ZOLMathPoint> SweptDimensionAnchor(const ZOLFeature& swept, std::string_view attribute)
{
    const bool isSwept = &swept.GetFeatureType() == &extrudeType || &swept.GetFeatureType() == &cylinderType;
    const Limit* limit = attribute == kFirst.length ? &kFirst : attribute == kSecond.length ? &kSecond : nullptr;
    if (!isSwept || !limit)
        return std::nullopt;
    // Missing inputs and limits that cannot be computed raise errors. A dimension without a place
    // is no failure, so they become an empty result.
    try {
        const ZOLMathDirection direction = RequireDirection(swept) * SignOf(swept);
        const ZOLCell* profile = swept.RequireBody(kProfile).GetFirstCell();
        if (!profile)
            return std::nullopt;
        return profile->EstimateCenter() + ReachOf(swept, *limit, direction) * direction;
    } catch (const ZOLError&) {
        return std::nullopt;
    }
}

// Both swept types share SweepIgnores, as their limits use the same attribute names.
const ZOLFeatureType
    extrudeType({.name = strHUXExtrude, .stem = "Extrude", .build = BuildExtrude, .ignores = SweepIgnores});
const ZOLFeatureType
    cylinderType({.name = strHUXCylinder, .stem = "Cylinder", .build = BuildCylinder, .ignores = SweepIgnores});
const ZOLFeatureType offsetType({.name = strHUXOffsetOpe, .stem = "Offset", .build = BuildOffset});
