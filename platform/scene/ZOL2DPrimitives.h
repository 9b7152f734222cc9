#pragma once

#include "platform/core/ZOLString.h"
#include "platform/math/ZOLMathPoint2Df.h"
#include "platform/scene/ZOLGraphicAttributeSet.h"
#include "platform/scene/ZOLGraphicPrimitive.h"

#include <utility>
#include <vector>

/// Separate segments, each given by its two ends.
class ZOL_API ZOL2DLineGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL2DLineGP);

    explicit ZOL2DLineGP(std::vector<ZOLMathPoint2Df> ends) : _Ends(std::move(ends)) {}
    void Draw(ZOLRender& render) override;

private:
    std::vector<ZOLMathPoint2Df> _Ends;
};

/// Filled.
class ZOL_API ZOL2DPolygonGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL2DPolygonGP);

    explicit ZOL2DPolygonGP(std::vector<ZOLMathPoint2Df> corners) : _Corners(std::move(corners)) {}
    void Draw(ZOLRender& render) override;

private:
    std::vector<ZOLMathPoint2Df> _Corners;
};

/// An arc, counter-clockwise between two angles in radians; filled, it is the part between the arc and its chord.
class ZOL_API ZOL2DArcCircleGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL2DArcCircleGP);

    ZOL2DArcCircleGP(const ZOLMathPoint2Df& centre, float radius, double start, double end, bool filled);
    void Draw(ZOLRender& render) override;

private:
    std::vector<ZOLMathPoint2Df> _Points;
    bool _Filled;
};

class ZOL_API ZOL2DAnnotationTextGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL2DAnnotationTextGP);

    /// The height is in model units; 0 gives the font's own on the screen.
    ZOL2DAnnotationTextGP(const ZOLMathPoint2Df& point, ZOLUnicodeString text, ZOLAnchorPoint anchor, float height = 0)
        : _Point(point), _Text(std::move(text)), _Anchor(anchor), _Height(height)
    {}
    void Draw(ZOLRender& render) override;

private:
    ZOLMathPoint2Df _Point;
    ZOLUnicodeString _Text;
    ZOLAnchorPoint _Anchor;
    float _Height;
};
