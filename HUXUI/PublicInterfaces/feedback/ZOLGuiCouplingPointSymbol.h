#pragma once

#include "feedback/ZOLGuiFeedbackSymbol.h"

#include "platform/geometry/ZOLBody.h"

/// The coupling points on one element: its edges, dashed, and a marker on each point. It shows once it has a body.
class QUILLON_API ZOLGuiCouplingPointSymbol : public ZOLGuiNumberedSymbol
{
public:
    explicit ZOLGuiCouplingPointSymbol(ZOLCommand* father = nullptr) : ZOLGuiNumberedSymbol(father) {}

    /// Kind 1 is marked by a square, 2 by a ring and 3 by a diamond; a point without one of these gets no marker.
    ZOLStatus SetPoints(const ZOLListValZOLMathPoint& points, const ZOLRawCollint& kinds);
    ZOLStatus SetBody(const ZOLBody_var& body);
    void SetNoPick(ZOLPickMode mode);

protected:
    /// Takes the symbol off the screen, and forgets its editor, id, body and pick mode.
    void Init();
    ZOLStatus UpdateRep();

private:
    ZOLListValZOLMathPoint _Points;
    ZOLRawCollint _Kinds;
    ZOLBody_var _Body;
    ZOLPickMode _PickMode = ZOLPickMode::Pickable;
};
