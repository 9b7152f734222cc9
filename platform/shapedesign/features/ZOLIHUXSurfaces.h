#pragma once

#include "platform/shapedesign/features/ZOLIHUXDirection.h"

enum class ZOLHUXFeatureContextType { Surface = 0, Volume = 1 };
enum class ZOLHUXFeatureLimitType { Dimension = 1, UpToElement = 2 };

/// What an extrusion and a cylinder share: an element swept along a direction, by a first length that way and a
/// second the other way.
class ZOL_API ZOLIHUXSweptFeature : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXSweptFeature, ZOLBaseUnknown);

    /// The profile of an extrusion, the centre of a cylinder.
    virtual ZOLISpecObject_var GetProfile() const = 0;
    virtual void SetProfile(const ZOLISpecObject_var& profile) = 0;
    virtual ZOLIHUXDirection_var GetDirection() const = 0;
    virtual void SetDirection(const ZOLIHUXDirection_var& direction) = 0;
    virtual ZOLICkeParm_var GetFirstLength() const = 0;
    virtual ZOLICkeParm_var GetSecondLength() const = 0;

    virtual ZOLHUXOrientation GetOrientation() const = 0;
    virtual void SetOrientation(ZOLHUXOrientation orientation) = 0;
    /// The first length then serves on both sides.
    virtual bool IsSymmetric() const = 0;
    virtual void SetSymmetry(bool symmetric) = 0;
    virtual ZOLHUXFeatureContextType GetContext() const = 0;
    virtual void SetContext(ZOLHUXFeatureContextType context) = 0;

    virtual bool AreInputsSpecified() const = 0;
};
ZOL_HANDLE(ZOLIHUXSweptFeature);

/// Limits are numbered 1 and 2. The stand-in computes up to a point, or a plane across the direction.
class ZOL_API ZOLIHUXExtrude : public ZOLIHUXSweptFeature
{
    ZOL_INTERFACE(ZOLIHUXExtrude, ZOLIHUXSweptFeature);

    virtual ZOLHUXFeatureLimitType GetLimitType(int limit) const = 0;
    virtual void SetLimitType(int limit, ZOLHUXFeatureLimitType type) = 0;
    virtual ZOLISpecObject_var GetUpToElement(int limit) const = 0;
    virtual void SetUpToElement(int limit, const ZOLISpecObject_var& element) = 0;
    /// How far a volume goes on beyond its up-to element; made on demand, as 0.
    virtual ZOLICkeParm_var GetUpToOffset(int limit) = 0;
};
ZOL_HANDLE(ZOLIHUXExtrude);

class ZOL_API ZOLIHUXCylinder : public ZOLIHUXSweptFeature
{
    ZOL_INTERFACE(ZOLIHUXCylinder, ZOLIHUXSweptFeature);

    virtual ZOLICkeParm_var GetRadius() const = 0;
};
ZOL_HANDLE(ZOLIHUXCylinder);

/// Moves a surface along its normal, or a point along Z. Its attributes are "Surface", "Distance" and "Orientation".
class ZOL_API ZOLIHUXOffset : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXOffset, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetSurface() const = 0;
    virtual void SetSurface(const ZOLISpecObject_var& surface) = 0;
    virtual ZOLICkeParm_var GetDistance() const = 0;
    virtual ZOLHUXOrientation GetOrientation() const = 0;
    virtual void SetOrientation(ZOLHUXOrientation orientation) = 0;
};
ZOL_HANDLE(ZOLIHUXOffset);
