#pragma once

#include "Quillon.h"

#include "platform/core/ZOLString.h"
#include "platform/math/ZOLMathPointf.h"
#include "platform/scene/ZOLGraphicPrimitive.h"

/// A flag on a point: a triangular head, a leader rising from it, and up to two lines of text at the leader's end.
/// It keeps its size on the screen. Show it by putting it into a `ZOL3DCustomRep`.
class QUILLON_API ZOLGuiFlagGP : public ZOLDynamicGP
{
public:
    /// The sizes are millimetres on the screen. `length` runs from the tip of the head to the text and is at least
    /// `headSize`; `offset` is left free between the anchor and the tip.
    explicit ZOLGuiFlagGP(const ZOLMathPointf& anchor, int length = kLength, int headSize = kHeadSize,
                          bool headOnly = false, float offset = kOffset);

    /// The sizes of all the library's own flags.
    static constexpr int kLength = 14;
    static constexpr int kHeadSize = 3;
    static constexpr float kOffset = 1.5F;

    /// Only the first two are drawn.
    void AssociateTexts(const ZOLListValZOLUnicodeString& texts)
    {
        _Texts = texts;
        NoteChange();
    }

    void ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport* viewport) override;

private:
    ZOLMathPointf _Anchor;
    float _Offset;
    bool _HeadOnly;
    ZOLListValZOLUnicodeString _Texts;
    int _LeaderLength;
    int _HeadSize;
};
