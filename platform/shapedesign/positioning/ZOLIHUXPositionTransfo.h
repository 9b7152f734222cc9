#pragma once

#include "platform/math/ZOLMathAxis.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

enum class ZOLHUXPositionMode {
    Off = 0,           ///< the default axis systems apply
    BothEdited = 1,    ///< the target axis system is edited in full, the initial one by its elements
    InitialEdited = 2, ///< the initial axis system is edited in full, the target one by its origin
};

/// Two bits: 2 inverts X, 1 inverts Y.
enum class ZOLHUXAxisInversionMode { None = 0, Y = 1, X = 2, XY = 3 };

/// `axis` is `X` or `Y`.
constexpr bool Inverts(ZOLHUXAxisInversionMode mode, ZOLHUXAxisInversionMode axis)
{
    return mode == axis || mode == ZOLHUXAxisInversionMode::XY;
}

/// Offered by a feature that places a profile: the two axis systems as they are before any positioning.
class ZOL_API ZOLIHUXDefaultPositioner : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXDefaultPositioner, ZOLBaseUnknown);

    virtual ZOLStatus GetInitialAxis(ZOLMathAxis& axis) const = 0;
    virtual ZOLStatus GetTargetAxis(ZOLMathAxis& axis) const = 0;
};
ZOL_HANDLE(ZOLIHUXDefaultPositioner);

/// Moves a flat profile from an initial axis system (number 1) onto a target one (number 2); its result is the moved
/// profile. It is an internal element of the feature that refers to it, and a `ZOLIHUXDefaultPositioner` too.
///
/// By default the initial system lies in the profile's plane, at the centre of an arc or else at the profile's start,
/// and the target system is that of the target plane. While positioning is on, each is moved within its own plane: to
/// its origin element or else by X and Y; along its direction or else by its angle; and then its axes are inverted.
class ZOL_API ZOLIHUXPositionTransfo : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXPositionTransfo, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetProfile() const = 0;
    virtual void SetProfile(const ZOLISpecObject_var& profile) = 0;
    virtual ZOLISpecObject_var GetTargetPlane() const = 0;
    virtual void SetTargetPlane(const ZOLISpecObject_var& plane) = 0;

    virtual ZOLHUXPositionMode GetPositionMode() const = 0;
    virtual void SetPositionMode(ZOLHUXPositionMode mode) = 0;

    /// X and Y of system 1 have the indices 1 and 2, those of system 2 have 3 and 4. A missing literal counts as 0.
    virtual ZOLICkeParm_var GetCoordinateLiteral(int index) const = 0;
    virtual void SetCoordinateLiteral(const ZOLICkeParm_var& literal, int index) = 0;
    virtual ZOLICkeParm_var GetAngleLiteral(int system) const = 0;
    virtual void SetAngleLiteral(const ZOLICkeParm_var& literal, int system) = 0;
    virtual ZOLHUXAxisInversionMode GetAxisInversion(int system) const = 0;
    virtual void SetAxisInversion(ZOLHUXAxisInversionMode mode, int system) = 0;
    virtual ZOLISpecObject_var GetOriginElement(int system) const = 0;
    virtual void SetOriginElement(const ZOLISpecObject_var& point, int system) = 0;
    virtual ZOLIHUXDirection_var GetPositionDirection(int system) const = 0;
    virtual void SetPositionDirection(const ZOLIHUXDirection_var& direction, int system) = 0;

    /// The systems as they are now placed. Both fail, and write nothing, when an input is missing or does not serve.
    virtual ZOLStatus ComputeFirstAxis(ZOLMathAxis& axis) const = 0;
    virtual ZOLStatus ComputeSecondAxis(ZOLMathAxis& axis) const = 0;
};
ZOL_HANDLE(ZOLIHUXPositionTransfo);

/// Its late type.
inline constexpr const char* strHUXPositionTransfo = "HUXPositionTransfo";
