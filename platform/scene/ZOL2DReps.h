#pragma once

#include "platform/core/ZOLString.h"
#include "platform/math/ZOLMathPoint2Df.h"
#include "platform/scene/ZOLBagRep.h"

#include <utility>

// Representations of one shape each, drawn with their own attribute set.

class ZOL_API ZOL2DPointRep : public ZOL2DRep
{
    ZOL_DECLARE_CLASS(ZOL2DPointRep);

    ZOL2DPointRep(const ZOLMathPoint2Df& point, ZOLSymbolType symbol) : _Point(point), _Symbol(symbol) {}
    void DrawShading(ZOLRender& render) override;

private:
    ZOLMathPoint2Df _Point;
    ZOLSymbolType _Symbol;
};

class ZOL_API ZOL2DLineRep : public ZOL2DRep
{
    ZOL_DECLARE_CLASS(ZOL2DLineRep);

    ZOL2DLineRep(const ZOLMathPoint2Df& from, const ZOLMathPoint2Df& to) : _Ends{from, to} {}
    void DrawShading(ZOLRender& render) override;

private:
    ZOLMathPoint2Df _Ends[2];
};

/// A text that keeps its size on the screen.
class ZOL_API ZOL2DAnnotationTextRep : public ZOL2DRep
{
    ZOL_DECLARE_CLASS(ZOL2DAnnotationTextRep);

    ZOL2DAnnotationTextRep(const ZOLMathPoint2Df& point, ZOLUnicodeString text, ZOLAnchorPoint anchor)
        : _Point(point), _Text(std::move(text)), _Anchor(anchor)
    {}
    void DrawShading(ZOLRender& render) override;

private:
    ZOLMathPoint2Df _Point;
    ZOLUnicodeString _Text;
    ZOLAnchorPoint _Anchor;
};

/// An arrow head that keeps its size on the screen.
class ZOL_API ZOL2DArrowSymbolRep : public ZOL2DRep
{
    ZOL_DECLARE_CLASS(ZOL2DArrowSymbolRep);

    /// The length is in millimetres on the screen, and `halfAngle` is the one between a barb and the shaft, in radians.
    /// Any symbol but `OpenArrow` gives a filled head.
    ZOL2DArrowSymbolRep(const ZOLMathPoint2Df& tip, const ZOLMathPoint2Df& direction, float length, float halfAngle,
                        ZOLSymbolType symbol)
        : _Tip(tip), _Direction(direction), _Length(length), _HalfAngle(halfAngle), _Symbol(symbol)
    {}
    void DrawShading(ZOLRender& render) override;

private:
    ZOLMathPoint2Df _Tip;
    ZOLMathPoint2Df _Direction;
    float _Length;
    float _HalfAngle;
    ZOLSymbolType _Symbol;
};
