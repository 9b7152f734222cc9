/*
 * Shows a direction as a red arrow of fixed size from a given origin, with an optional text. The
 * arrow is built and displayed on construction.
 */
#include "feedback/ZOLGuiDirectionSymbol.h"

#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"

ZOLGuiDirectionSymbol::ZOLGuiDirectionSymbol(ZOLCommand* father, const ZOLMathDirection& direction,
                                             const ZOLMathPoint& origin)
    : ZOLGuiFeedbackSymbol(father)
{
    constexpr int kLength = 15;
    constexpr int kHeadSize = 5;
    _Arrow = MakeComponent<ZOL3DFixedArrowGP>(origin, direction, kLength, kHeadSize);
    Display(ZOL3DCustomRep::CreateRep(_Arrow, ZOLGraphicAttributeSet().SetColour(ZOLColour::Red)));
}

void ZOLGuiDirectionSymbol::AssociateText(const ZOLUnicodeString& text)
{
    // Destroy drops the arrow, so a text that arrives afterwards is ignored.
    if (_Arrow)
        _Arrow->AssociateText(text);
}

void ZOLGuiDirectionSymbol::Destroy()
{
    _Arrow = nullptr;
    ZOLGuiFeedbackSymbol::Destroy();
}
