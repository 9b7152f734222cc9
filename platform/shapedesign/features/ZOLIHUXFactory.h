#pragma once

#include "platform/math/ZOLMathLine.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/features/ZOLIHUXLine.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"

class ZOLMathPlane;
enum class ZOLHUXPositionMode;
ZOL_HANDLE(ZOLIHUXPositionTransfo);

/// Makes the workbench's features; the container offers it. A new feature has no father and is not built, unless it
/// is said to be. Any input may be null and be given later; a null length is 0.
class ZOL_API ZOLIHUXFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXFactory, ZOLBaseUnknown);

    using Element = const ZOLISpecObject_var&;
    using Literal = const ZOLICkeParm_var&;

    virtual ZOLIHUXDirection_var CreateDirection(Element element = nullptr) = 0;

    /// Without inputs or parameters.
    virtual ZOLIHUXPoint_var CreatePoint(ZOLHUXPointType type) = 0;
    /// By coordinates, with the parameters "X", "Y" and "Z".
    virtual ZOLIHUXPoint_var CreatePoint(const ZOLMathPoint& coordinates) = 0;
    virtual ZOLIHUXPointOnPlane_var CreatePointOnPlane(Element plane, Element reference, Literal h, Literal v) = 0;
    virtual ZOLIHUXPointOnSurface_var CreatePointOnSurface(Element surface, Element reference, Literal length,
                                                           const ZOLIHUXDirection_var& direction) = 0;

    /// Without inputs or parameters.
    virtual ZOLIHUXLine_var CreateLine(ZOLHUXLineType type) = 0;
    virtual ZOLIHUXLinePtPt_var CreateLine(Element firstPoint, Element secondPoint) = 0;
    virtual ZOLIHUXLineNormal_var CreateLineNormal(Element surface, Element point, Literal start, Literal end,
                                                   ZOLHUXOrientation orientation) = 0;

    /// Lengths are in millimetres; these make parameters of their own.
    virtual ZOLIHUXExtrude_var CreateExtrude(Element profile, const ZOLIHUXDirection_var& direction, double first,
                                             double second) = 0;
    virtual ZOLIHUXCylinder_var CreateCylinder(Element center, const ZOLIHUXDirection_var& direction, double radius,
                                               double first, double second) = 0;
    virtual ZOLIHUXOffset_var CreateOffset(Element surface, double distance) = 0;
    virtual ZOLIHUXInverse_var CreateInverse(Element element, bool local) = 0;

    /// These are built, and have no history. A datum is named after its geometry: "Point", "Line", "Circle",
    /// "Curve", "Plane", "Surface" or "Volume".
    virtual ZOLISpecObject_var CreateDatum(const ZOLBody& body) = 0;
    virtual ZOLISpecObject_var CreatePlane(const ZOLMathPlane& plane) = 0;
    virtual ZOLISpecObject_var CreateSketch(const ZOLBody& wires) = 0;
    /// Of late type "HUXAxisLine".
    virtual ZOLISpecObject_var CreateAxisLine(const ZOLMathPoint& start, const ZOLMathPoint& end) = 0;
    virtual ZOLIHUXAxisExplicit_var CreateAxisExplicit(ZOLHUXAxisKind kind, const ZOLMathLine& line) = 0;
};
ZOL_HANDLE(ZOLIHUXFactory);

/// Offered by the container too. Values are in millimetres and degrees.
class ZOL_API ZOLIHUXPrivateFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXPrivateFactory, ZOLBaseUnknown);

    virtual ZOLICkeParm_var CreateLengthLiteral(double value, const ZOLUnicodeString& name) = 0;
    virtual ZOLICkeParm_var CreateAngleLiteral(double value, const ZOLUnicodeString& name) = 0;
    virtual ZOLIHUXPositionTransfo_var CreatePositionTransfo(ZOLHUXPositionMode mode) = 0;
};
ZOL_HANDLE(ZOLIHUXPrivateFactory);
