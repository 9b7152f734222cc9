#pragma once

#include "platform/geometry/ZOLBody.h"
#include "platform/scene/ZOLRep.h"

/// How the cells of a body are drawn.
struct BodyLook
{
    ZOLGraphicAttributeSet faces = ZOLGraphicAttributeSet().SetColour(ZOLColour::Grey);
    ZOLGraphicAttributeSet edges;
    ZOLGraphicAttributeSet lines;
    ZOLGraphicAttributeSet points;
    ZOLSymbolType symbol = ZOLSymbolType::Cross;
};

ZOL3DRep_var BuildBodyRep(const ZOLBody& body, const BodyLook& look = {});
ZOL3DRep_var BuildCellRep(ZOLCell& cell, const BodyLook& look = {});

/// The cell that the body's representation draws under this pick id, or null.
ZOLCell* CellOfPickId(const ZOLBody& body, int pickId);
