#pragma once

#include "platform/math/ZOLMathPoint.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

enum class ZOLHUXPointType {
    Coordinates = 0,
    OnSurface = 1,
    OnCurve = 2,
    OnPlane = 3,
    Center = 4,
    Tangent = 5,
    Between = 6,
    Formula = 29,
    Explicit = 30,
};

/// The positions of a point's inputs. Position 3 is that of its direction's element.
namespace ZOLHUXPointInput {
inline constexpr int kMain = 1;       ///< the curve, plane, surface, circle or first point; a formula's source
inline constexpr int kReference = 2;  ///< the reference point, or the second point
inline constexpr int kSupport = 4;    ///< the surface on which a point on plane or between is projected
inline constexpr int kAxisSystem = 5; ///< of the coordinates, or whose origin a point on curve is measured from
} // namespace ZOLHUXPointInput

/// A point of any type. It stays the same feature when its type changes, and offers the interface of its type only.
class ZOL_API ZOLIHUXPoint : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXPoint, ZOLBaseUnknown);

    virtual ZOLHUXPointType GetPointType() const = 0;
    /// Drops the parameters, direction and options, and keeps those of `inputs` that suit the new type. Entry i of
    /// `combination`, which has four, becomes the position in `inputs` of the new input i + 1, or 0.
    virtual void ChangeType(ZOLHUXPointType type, const ZOLListValZOLISpecObject_var& inputs, int* combination) = 0;

    virtual ZOLISpecObject_var GetInput(int position) const = 0;
    virtual void SetInput(int position, const ZOLISpecObject_var& element) = 0;
    /// Whether the present type can take the element there.
    virtual bool Accepts(int position, const ZOLISpecObject_var& element) const = 0;
    /// Whether every input that the type cannot do without is there.
    virtual bool AreInputsSpecified() const = 0;

    /// From 1: X, Y and Z; H and V; or the one distance or ratio.
    virtual ZOLICkeParm_var GetParameter(int index) const = 0;
    virtual void SetParameter(int index, const ZOLICkeParm_var& parameter) = 0;

    /// Of the tangent, of the way over a surface or along a curve, or of H on a plane.
    virtual ZOLIHUXDirection_var GetDirection() const = 0;
    virtual void SetDirection(const ZOLIHUXDirection_var& direction) = 0;

    /// Which way a point on curve or between is measured.
    virtual ZOLHUXOrientation GetOrientation() const = 0;
    virtual void SetOrientation(ZOLHUXOrientation orientation) = 0;

    ZOLISpecObject_var GetReferencePoint() const { return GetInput(ZOLHUXPointInput::kReference); }
};
ZOL_HANDLE(ZOLIHUXPoint);

class ZOL_API ZOLIHUXPointOnPlane : public ZOLIHUXPoint
{
    ZOL_INTERFACE(ZOLIHUXPointOnPlane, ZOLIHUXPoint);

    ZOLISpecObject_var GetPlane() const { return GetInput(ZOLHUXPointInput::kMain); }
    ZOLICkeParm_var GetH() const { return GetParameter(1); }
    ZOLICkeParm_var GetV() const { return GetParameter(2); }
    /// V runs across H, on the side of this direction.
    virtual void SetSecondDirection(const ZOLMathDirection& direction) = 0;
};
ZOL_HANDLE(ZOLIHUXPointOnPlane);

/// Without a reference point it is measured from the middle of the surface.
class ZOL_API ZOLIHUXPointOnSurface : public ZOLIHUXPoint
{
    ZOL_INTERFACE(ZOLIHUXPointOnSurface, ZOLIHUXPoint);

    ZOLISpecObject_var GetSurface() const { return GetInput(ZOLHUXPointInput::kMain); }
    ZOLICkeParm_var GetLength() const { return GetParameter(1); }
};
ZOL_HANDLE(ZOLIHUXPointOnSurface);

enum class ZOLHUXCurveLengthType { Distance = 0, AlongDirection = 1, Ratio = 2 };
enum class ZOLHUXCurveMeasure { Geodesic = 0, Euclidean = 1 };

/// Without a reference point it is measured from an extremity of the curve: its start, or its end when inverted.
class ZOL_API ZOLIHUXPointOnCurve : public ZOLIHUXPoint
{
    ZOL_INTERFACE(ZOLIHUXPointOnCurve, ZOLIHUXPoint);

    ZOLISpecObject_var GetCurve() const { return GetInput(ZOLHUXPointInput::kMain); }
    virtual ZOLHUXCurveLengthType GetLengthType() const = 0;
    virtual void SetLengthType(ZOLHUXCurveLengthType type) = 0;
    virtual ZOLHUXCurveMeasure GetMeasure() const = 0;
    virtual void SetMeasure(ZOLHUXCurveMeasure measure) = 0;
};
ZOL_HANDLE(ZOLIHUXPointOnCurve);

/// What a point on curve along a direction is measured from when it has no reference point.
enum class ZOLHUXReferenceKind { Origin = 0, Extremity = 1 };

/// Offered by every point on curve.
class ZOL_API ZOLIHUXPointOnCurveAlongDirectionType : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXPointOnCurveAlongDirectionType, ZOLBaseUnknown);

    virtual ZOLHUXReferenceKind GetReferenceKind() const = 0;
    virtual void SetReferenceKind(ZOLHUXReferenceKind kind) = 0;
    /// Whether the extremity is the curve's end; fails until that has been set.
    virtual ZOLStatus GetExtremitiesSwapped(bool& swapped) const = 0;
    virtual void SetExtremitiesSwapped(bool swapped) = 0;
};
ZOL_HANDLE(ZOLIHUXPointOnCurveAlongDirectionType);

class ZOL_API ZOLIHUXPointBetween : public ZOLIHUXPoint
{
    ZOL_INTERFACE(ZOLIHUXPointBetween, ZOLIHUXPoint);

    void SetRatio(const ZOLICkeParm_var& ratio) { SetParameter(1, ratio); }
};
ZOL_HANDLE(ZOLIHUXPointBetween);
