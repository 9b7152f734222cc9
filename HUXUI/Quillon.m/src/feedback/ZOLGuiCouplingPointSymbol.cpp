/*
 * Draws the edges of a body in dashed cyan, with a marker on each coupling point of a known kind.
 * Each setter stores its value and rebuilds the whole representation, so the setters may be called
 * in either order: points given before the body are drawn once it arrives.
 */
#include "feedback/ZOLGuiCouplingPointSymbol.h"

#include "platform/editor/viewer/ZOLISO.h"
#include "platform/scene/ZOL3DReps.h"

#include <algorithm>

void ZOLGuiCouplingPointSymbol::Init()
{
    ZOLGuiFeedbackSymbol::Destroy();
    ForgetId();
    _Body = nullptr;
    _PickMode = ZOLPickMode::Pickable;
}

ZOLStatus ZOLGuiCouplingPointSymbol::SetPoints(const ZOLListValZOLMathPoint& points, const ZOLRawCollint& kinds)
{
    _Points = points;
    _Kinds = kinds;
    return UpdateRep();
}

ZOLStatus ZOLGuiCouplingPointSymbol::SetBody(const ZOLBody_var& body)
{
    _Body = body;
    return UpdateRep();
}

void ZOLGuiCouplingPointSymbol::SetNoPick(ZOLPickMode mode)
{
    _PickMode = mode;
    UpdateRep();
}

ZOLStatus ZOLGuiCouplingPointSymbol::UpdateRep()
{
    if (!_Body || !_ISO)
        return kOk;
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->SetInheritanceMode(ZOLInheritance::AllColours);
    bag->SetColor(ZOLColour::Cyan);
    bag->SetPickMode(_PickMode);
    for (ZOLCell* edge : _Body->GetAllCells(1))
        bag->AddChild(DashedRepOf(edge, 1));

    const ZOLList<ZOLSymbolType> symbols{ZOLSymbolType::FullSquare, ZOLSymbolType::Coincident, ZOLSymbolType::Diamond};
    // Lists count from 1, and a surplus in the longer one is ignored. Kind 2 gives Coincident;
    // kinds 0 and 4 draw no marker.
    for (int i = 1; i <= std::min(_Points.Size(), _Kinds.Size()); ++i) {
        if (_Kinds[i] >= 1 && _Kinds[i] <= symbols.Size())
            bag->AddChild(ZOL3DPointRep::CreateRep(_Points[i], symbols[_Kinds[i]]));
    }
    Display(bag);
    return kOk;
}
