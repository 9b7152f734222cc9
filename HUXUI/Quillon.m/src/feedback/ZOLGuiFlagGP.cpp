/*
 * Draws a flag that faces the viewer: a triangular head on the anchor, then a leader with up to
 * two lines of text. Lengths are in millimetres and are converted at each draw, so the flag keeps
 * its size when the view is zoomed.
 */
#include "feedback/ZOLGuiFlagGP.h"

#include "platform/scene/ZOLRender.h"

#include <algorithm>
#include <array>

// The leader is never shorter than the head.
ZOLGuiFlagGP::ZOLGuiFlagGP(const ZOLMathPointf& anchor, int length, int headSize, bool headOnly, float offset)
    : _Anchor(anchor), _Offset(offset), _HeadOnly(headOnly), _LeaderLength(std::max(length, headSize)),
      _HeadSize(headSize)
{}

void ZOLGuiFlagGP::ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport*)
{
    if (!viewpoint)
        return;
    const double millimetre = render.GetMMFromModelRatio(_Anchor);
    const ZOLMathVector rise = millimetre * viewpoint->GetUpDirection();
    // Head size 6 gives 2 mm to each side.
    const ZOLMathVector halfWidth = millimetre * _HeadSize / 3 * viewpoint->GetRightDirection();

    const ZOLMathPoint tip = _Anchor.ToDouble() + _Offset * rise;
    const ZOLMathPoint neck = tip + _HeadSize * rise;
    render.Draw3DPolyline(std::array{tip, neck + halfWidth, neck - halfWidth, tip});
    if (_HeadOnly)
        return;

    // A second line hangs below the first, so the leader stops short of it.
    const ZOLMathPoint top = tip + _LeaderLength * rise;
    const ZOLMathVector gap = _LeaderLength / 10.0 * rise;
    // With a leader length of 20, it ends at 18 mm for two texts and at 22 mm otherwise.
    render.Draw3DPolyline(std::array{neck, _Texts.Size() == 2 ? top - gap : top + gap});

    // The texts start to the right of the leader.
    if (_Texts.Size() >= 2)
        render.Draw3DText(top + halfWidth, _Texts[2], ZOLAnchorPoint::TopLeft);
    if (_Texts.Size() >= 1)
        render.Draw3DText(top + halfWidth, _Texts[1], ZOLAnchorPoint::BaseLeft);
}
