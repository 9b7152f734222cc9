#pragma once

#include "feedback/ZOLGuiFeedbackSymbol.h"

ZOL_HANDLE(ZOL3DFixedArrowGP);

/// An arrow that keeps its size on the screen. It shows from construction on, and sends nothing.
class QUILLON_API ZOLGuiDirectionSymbol : public ZOLGuiFeedbackSymbol
{
public:
    ZOLGuiDirectionSymbol(ZOLCommand* father, const ZOLMathDirection& direction, const ZOLMathPoint& origin);

    /// The text appears when the viewer next draws.
    void AssociateText(const ZOLUnicodeString& text);

protected:
    void Destroy() override;

private:
    ZOL3DFixedArrowGP_var _Arrow;
};
