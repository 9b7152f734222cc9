/*
 * Turns stored geometry into calls on ZOLRender. Plain shapes hand their points straight on, while
 * arrows, planes and text symbols first ask the render how many model units make a millimetre, so
 * that they keep their size on the screen. Points stay in the coordinates of the primitive, and
 * the render applies the placement.
 */
#include "platform/scene/ZOL2DPrimitives.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOLRender.h"

#include <array>
#include <cmath>
#include <span>

ZOL_IMPLEMENT_CLASS(ZOLGraphicPrimitive, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLDynamicGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOLGuiTextSymbolGP, ZOLDynamicGP);
ZOL_IMPLEMENT_CLASS(ZOL3DMarkerGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL3DPolylineGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL3DFaceGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL3DAnnotationTextGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL3DFixedArrowGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL3DFixedPlanGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL2DLineGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL2DPolygonGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL2DArcCircleGP, ZOLGraphicPrimitive);
ZOL_IMPLEMENT_CLASS(ZOL2DAnnotationTextGP, ZOLGraphicPrimitive);

// Under a placement the points are local, so ImmediateDraw gets a viewpoint whose camera is mapped
// back into the same coordinates. That viewpoint ends with this call, so its pointer must not be
// kept.
void ZOLDynamicGP::Draw(ZOLRender& render)
{
    render.MarkAsAnnotation();
    const ZOLViewpoint& viewpoint = render.GetViewpoint();
    if (!render.IsPlaced())
        return ImmediateDraw(render, &viewpoint, &viewpoint.GetViewport());

    ZOL3DViewpoint local;
    local.SetViewport(viewpoint.GetViewport());
    local.SetCamera(render.GetLocalCamera());
    ImmediateDraw(render, &local, &local.GetViewport());
}

void ZOLGuiTextSymbolGP::ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport*)
{
    if (!viewpoint || _Text.IsEmpty())
        return;
    const double millimetre = render.GetMMFromModelRatio(_Point);
    const bool leansLeft = _Direction.Dot(viewpoint->GetRightDirection()) < 0;
    const ZOLMathPoint elbow = _Point.ToDouble() + _LeaderLength * millimetre * _Direction;
    const ZOLMathVector ledge =
        (leansLeft ? -_LedgeLength : _LedgeLength) * millimetre * viewpoint->GetRightDirection();
    // Comes right before the text, because the render looks for the leader of a text in the last
    // line drawn, and finds it here by the elbow.
    render.Draw3DPolyline(std::array{_Point.ToDouble(), elbow, elbow + ledge});
    render.Draw3DText(elbow, _Text, leansLeft ? ZOLAnchorPoint::BaseRight : ZOLAnchorPoint::BaseLeft);
}

void ZOL3DMarkerGP::Draw(ZOLRender& render)
{
    render.Draw3DMarker(_Point.ToDouble(), _Symbol);
}

void ZOL3DPolylineGP::Draw(ZOLRender& render)
{
    render.Draw3DPolyline(_Points);
}

void ZOL3DFaceGP::Draw(ZOLRender& render)
{
    for (const Facet& facet : _Facets)
        render.Draw3DFacet(facet);
}

void ZOL3DAnnotationTextGP::Draw(ZOLRender& render)
{
    render.Draw3DText(_Point.ToDouble(), _Text, _Anchor);
}

void ZOL3DFixedArrowGP::Draw(ZOLRender& render)
{
    const double millimetre = render.GetMMFromModelRatio(_Origin);
    const ZOLViewpoint::Camera camera = render.GetLocalCamera();
    const ZOLMathVector right = camera.sight.Cross(camera.up);
    // An arrow along the line of sight has no cross product with it to give a direction, so its
    // head is spread to the right instead.
    const ZOLMathDirection across = _Direction.IsParallel(camera.sight) ? right : _Direction.Cross(camera.sight);

    // With a gap of 2, a length of 10 and a head of 4, the foot lies at 2 mm, the neck at 8 and
    // the tip at 12, and the head is 2 mm wide.
    const ZOLMathPoint foot = _Origin.ToDouble() + _Gap * millimetre * _Direction;
    const ZOLMathPoint tip = foot + _Length * millimetre * _Direction;
    const ZOLMathPoint neck = tip - _HeadSize * millimetre * _Direction;
    const ZOLMathVector barb = _HeadSize * millimetre / 4 * across;
    render.Draw3DPolyline(std::array{foot, neck});
    render.Draw3DPolygon(std::array{neck - barb, tip, neck + barb});
    render.Draw3DText(tip + millimetre * _Direction, _Text,
                      _Direction.Dot(right) < 0 ? ZOLAnchorPoint::HalfRight : ZOLAnchorPoint::HalfLeft);
}

void ZOL3DFixedPlanGP::Draw(ZOLRender& render)
{
    const double half = _Side * render.GetMMFromModelRatio(_Centre) / 2;
    const ZOLMathPoint centre = _Centre.ToDouble();
    const ZOLMathVector u = half * _First.ToDouble();
    const ZOLMathVector v = half * _Second.ToDouble();
    const std::array corners{centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    render.Draw3DPane(corners);
    // The first corner is repeated to close the outline, which also keeps the render from taking
    // it for the leader of a text.
    render.Draw3DPolyline(std::array{corners[0], corners[1], corners[2], corners[3], corners[0]});
}

void ZOL2DLineGP::Draw(ZOLRender& render)
{
    // Ends are taken in pairs, so five points give two segments and the fifth is left out. Writing
    // first + 1 avoids an unsigned wrap when there are none.
    for (std::size_t first = 0; first + 1 < _Ends.size(); first += 2)
        render.Draw2DPolyline(std::span(_Ends).subspan(first, 2));
}

void ZOL2DPolygonGP::Draw(ZOLRender& render)
{
    render.Draw2DPolygon(_Corners);
}

// Angles are in radians. The 24 chords need 25 points, both ends included. The centre is not among
// them, so a filled arc covers the area between the arc and its chord, not a wedge.
ZOL2DArcCircleGP::ZOL2DArcCircleGP(const ZOLMathPoint2Df& centre, float radius, double start, double end, bool filled)
    : _Filled(filled)
{
    constexpr int kChords = 24;
    for (int i = 0; i <= kChords; ++i) {
        const auto angle = static_cast<float>(start + (end - start) * i / kChords);
        _Points.push_back(centre + ZOLMathPoint2Df{std::cos(angle), std::sin(angle)} * radius);
    }
}

void ZOL2DArcCircleGP::Draw(ZOLRender& render)
{
    if (_Filled)
        render.Draw2DPolygon(_Points);
    else
        render.Draw2DPolyline(_Points);
}

void ZOL2DAnnotationTextGP::Draw(ZOLRender& render)
{
    render.Draw2DText(_Point, _Text, _Anchor, _Height);
}
