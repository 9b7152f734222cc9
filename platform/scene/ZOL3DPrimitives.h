#pragma once

#include "platform/core/ZOLString.h"
#include "platform/math/ZOLMathPointf.h"
#include "platform/scene/ZOLGraphicAttributeSet.h"
#include "platform/scene/ZOLGraphicPrimitive.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZOLRep;

class ZOL_API ZOL3DMarkerGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL3DMarkerGP);

    ZOL3DMarkerGP(const ZOLMathPointf& point, ZOLSymbolType symbol) : _Point(point), _Symbol(symbol) {}
    void Draw(ZOLRender& render) override;

    ZOLSymbolType GetSymbol() const { return _Symbol; }
    void SetSymbol(ZOLSymbolType symbol)
    {
        _Symbol = symbol;
        NoteChange();
    }

private:
    ZOLMathPointf _Point;
    ZOLSymbolType _Symbol;
};

/// Changes a marker that a representation already holds.
class ZOL3DMarkerGPEditHelper
{
public:
    /// Fails for a primitive that is no marker. The stand-in caches nothing, so it has no use for the representation.
    ZOLStatus Reset(ZOLGraphicPrimitive* primitive, const ZOLRep* /*rep*/)
    {
        _Marker = ZOLSysDynamicCast<ZOL3DMarkerGP>(primitive);
        return _Marker ? kOk : kFail;
    }
    void SetSymbol(ZOLSymbolType symbol) { _Marker->SetSymbol(symbol); }

private:
    ZOLVar<ZOL3DMarkerGP> _Marker;
};

class ZOL_API ZOL3DPolylineGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL3DPolylineGP);

    explicit ZOL3DPolylineGP(std::vector<ZOLMathPoint> points) : _Points(std::move(points)) {}
    void Draw(ZOLRender& render) override;

private:
    std::vector<ZOLMathPoint> _Points;
};

/// A shaded surface made of flat facets.
class ZOL_API ZOL3DFaceGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL3DFaceGP);

    using Facet = std::vector<ZOLMathPoint>;

    explicit ZOL3DFaceGP(std::vector<Facet> facets) : _Facets(std::move(facets)) {}
    void Draw(ZOLRender& render) override;

private:
    std::vector<Facet> _Facets;
};

/// A text that faces the user and keeps its size.
class ZOL_API ZOL3DAnnotationTextGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL3DAnnotationTextGP);

    ZOL3DAnnotationTextGP(const ZOLMathPointf& point, ZOLUnicodeString text,
                          ZOLAnchorPoint anchor = ZOLAnchorPoint::BaseLeft)
        : _Point(point), _Text(std::move(text)), _Anchor(anchor)
    {}
    void Draw(ZOLRender& render) override;

private:
    ZOLMathPointf _Point;
    ZOLUnicodeString _Text;
    ZOLAnchorPoint _Anchor;
};

/// An arrow that keeps its size on the screen, with an optional text at its tip.
class ZOL_API ZOL3DFixedArrowGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL3DFixedArrowGP);

    /// The sizes are millimetres on the screen; `gap` is left between the origin and the foot.
    ZOL3DFixedArrowGP(const ZOLMathPointf& origin, const ZOLMathVectorf& direction, int length, int headSize,
                      int gap = 0)
        : _Origin(origin), _Direction(direction.ToDouble()), _Length(length), _HeadSize(headSize), _Gap(gap)
    {}
    void Draw(ZOLRender& render) override;

    void AssociateText(std::string_view text)
    {
        _Text = text;
        NoteChange();
    }

private:
    ZOLMathPointf _Origin;
    ZOLMathDirection _Direction;
    int _Length;
    int _HeadSize;
    int _Gap;
    std::string _Text;
};

/// The square that stands for an unbounded plane; it keeps its size on the screen.
class ZOL_API ZOL3DFixedPlanGP : public ZOLGraphicPrimitive
{
    ZOL_DECLARE_CLASS(ZOL3DFixedPlanGP);

    /// The side is in millimetres on the screen.
    ZOL3DFixedPlanGP(const ZOLMathPointf& centre, const ZOLMathVectorf& first, const ZOLMathVectorf& second, int side)
        : _Centre(centre), _First(first), _Second(second), _Side(side)
    {}
    void Draw(ZOLRender& render) override;

private:
    ZOLMathPointf _Centre;
    ZOLMathVectorf _First;
    ZOLMathVectorf _Second;
    int _Side;
};

/// A label: a leader that starts at a point, and a text at its end.
class ZOL_API ZOLGuiTextSymbolGP : public ZOLDynamicGP
{
    ZOL_DECLARE_CLASS(ZOLGuiTextSymbolGP);

    /// The leader and the line under the start of the text are that many millimetres long on the screen.
    ZOLGuiTextSymbolGP(const ZOLMathPointf& point, const ZOLMathVectorf& direction, int leaderLength, int ledgeLength)
        : _Point(point), _Direction(direction.ToDouble()), _LeaderLength(leaderLength), _LedgeLength(ledgeLength)
    {}
    void ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport* viewport) override;

    void AssociateText(ZOLUnicodeString text)
    {
        _Text = std::move(text);
        NoteChange();
    }

private:
    ZOLMathPointf _Point;
    ZOLMathDirection _Direction;
    int _LeaderLength;
    int _LedgeLength;
    ZOLUnicodeString _Text;
};
