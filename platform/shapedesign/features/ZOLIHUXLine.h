#pragma once

#include "platform/shapedesign/features/ZOLIHUXDirection.h"

/// Each with its inputs, by position. A support is optional.
enum class ZOLHUXLineType {
    PointPoint = 0,     ///< point, point, support
    PointDirection = 1, ///< point, none (the direction stands there), support
    Angle = 2,          ///< curve, support, point
    Tangent = 3,        ///< curve, point, support
    Normal = 4,         ///< surface, point
    BiTangent = 5,      ///< curve, curve or point, support
    Bisecting = 6,      ///< line, line, support, optional point
    Explicit = 30,
};

namespace ZOLHUXLineInput {
inline constexpr int kStartUpTo = 5;
inline constexpr int kEndUpTo = 6;
} // namespace ZOLHUXLineInput

enum class ZOLHUXLineLengthType { Length = 0, Infinite = 1, InfiniteStart = 2, InfiniteEnd = 3 };

/// A line of any type. It stays the same feature when its type changes, and offers the interface of its type only.
///
/// The start and end lengths of a line through two points prolong it beyond them; those of any other line are
/// abscissae from its point. An up-to element takes the place of a length.
class ZOL_API ZOLIHUXLine : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXLine, ZOLBaseUnknown);

    virtual ZOLHUXLineType GetLineType() const = 0;
    /// Drops the parameters, direction, up-to elements and options other than the length type, and keeps those of
    /// `inputs` that suit the new type. Entry i of `combination`, which has six, becomes the position in `inputs` of
    /// the new input i + 1, or 0.
    virtual void ChangeType(ZOLHUXLineType type, const ZOLListValZOLISpecObject_var& inputs, int* combination) = 0;

    virtual ZOLISpecObject_var GetInput(int position) const = 0;
    virtual void SetInput(int position, const ZOLISpecObject_var& element) = 0;
    /// Whether the present type can take the element there.
    virtual bool Accepts(int position, const ZOLISpecObject_var& element) const = 0;
    /// Whether every input that the type cannot do without is there.
    virtual bool AreInputsSpecified() const = 0;

    virtual void GetLengths(ZOLICkeParm_var& start, ZOLICkeParm_var& end) const = 0;
    virtual void SetLengths(const ZOLICkeParm_var& start, const ZOLICkeParm_var& end) = 0;
    virtual ZOLHUXLineLengthType GetLengthType() const = 0;
    virtual void SetLengthType(ZOLHUXLineLengthType type) = 0;
    /// The end length then serves on both sides.
    virtual bool IsSymmetric() const = 0;
    virtual void SetSymmetry(bool symmetric) = 0;
    virtual ZOLHUXOrientation GetOrientation() const = 0;
    virtual void SetOrientation(ZOLHUXOrientation orientation) = 0;
    /// Which of the solutions of a bisecting line, from 0; the count goes round.
    virtual int GetSolution() const = 0;
    virtual void SetSolution(int solution) = 0;
};
ZOL_HANDLE(ZOLIHUXLine);

class ZOL_API ZOLIHUXLinePtPt : public ZOLIHUXLine
{
    ZOL_INTERFACE(ZOLIHUXLinePtPt, ZOLIHUXLine);
};
ZOL_HANDLE(ZOLIHUXLinePtPt);

class ZOL_API ZOLIHUXLinePtDir : public ZOLIHUXLine
{
    ZOL_INTERFACE(ZOLIHUXLinePtDir, ZOLIHUXLine);

    virtual ZOLIHUXDirection_var GetDirection() const = 0;
    virtual void SetDirection(const ZOLIHUXDirection_var& direction) = 0;
};
ZOL_HANDLE(ZOLIHUXLinePtDir);

class ZOL_API ZOLIHUXLineAngle : public ZOLIHUXLine
{
    ZOL_INTERFACE(ZOLIHUXLineAngle, ZOLIHUXLine);

    virtual ZOLICkeParm_var GetAngle() const = 0;
    virtual void SetAngle(const ZOLICkeParm_var& angle) = 0;
    /// Whether the line is to lie on the support, and not only to set out along it.
    virtual bool IsOnSupport() const = 0;
    virtual void SetOnSupport(bool onSupport) = 0;
};
ZOL_HANDLE(ZOLIHUXLineAngle);

/// Offered by tangent and bi-tangent lines.
class ZOL_API ZOLIHUXLineTangency : public ZOLIHUXLine
{
    ZOL_INTERFACE(ZOLIHUXLineTangency, ZOLIHUXLine);
};
ZOL_HANDLE(ZOLIHUXLineTangency);

class ZOL_API ZOLIHUXLineNormal : public ZOLIHUXLine
{
    ZOL_INTERFACE(ZOLIHUXLineNormal, ZOLIHUXLine);

    void SetPoint(const ZOLISpecObject_var& point) { SetInput(2, point); }
};
ZOL_HANDLE(ZOLIHUXLineNormal);

class ZOL_API ZOLIHUXLineBisecting : public ZOLIHUXLine
{
    ZOL_INTERFACE(ZOLIHUXLineBisecting, ZOLIHUXLine);
};
ZOL_HANDLE(ZOLIHUXLineBisecting);
