/*
 * Gathers graphic representations in a bag and shows them in the viewer of the current editor.
 * Initialize removes what was shown and opens a new bag, the Append overloads fill it, and Update
 * hands it to the model and adds that to the viewer. Features, bodies and domains are broken down
 * into the cells that the _Topology bits select, and what is drawn ends up in the Append that
 * takes a ZOL3DRep. Appending without an open bag gives kFail, while a null feature, body, domain
 * or cell is skipped with kOk.
 */
#include "feedback/ZOLGuiBagRep.h"

#include "FlagRep.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <utility>

namespace {

/// Applies the step to each item until one fails.
template <class Items, class Step>
ZOLStatus ForEach(const Items& items, Step step)
{
    for (const auto& item : items) {
        if (const ZOLStatus status = step(item); Failed(status))
            return status;
    }
    return kOk;
}

} // namespace

ZOLGuiBagRep::ZOLGuiBagRep()
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    // Without an editor there is no _ISO, so Update gives kFail, and so do Delete and Initialize,
    // which go through it.
    if (!editor)
        return;
    _ISO = editor->GetISO();
    _Matrix = ZOL4x4Matrix(editor->GetModelMatrix());
    _Model = MakeComponent<ZOLModelForRep3D>();
}

ZOLGuiBagRep::~ZOLGuiBagRep()
{
    Delete();
}

ZOLStatus ZOLGuiBagRep::Initialize()
{
    if (const ZOLStatus status = Delete(); Failed(status))
        return status;
    _Bag = ZOL3DBagRep::CreateRep();
    _Bag->SetPickMode(ZOLPickMode::NoPick);
    _Bag->SetMatrix(_Matrix);
    _Bag->SetColor(_Colour);
    _Bag->SetLineType(_LineType);
    _Bag->SetThickness(_Thickness);
    _Bag->SetInheritanceMode(ZOLInheritance::Everything);
    if (_Attributes)
        _Bag->SetGraphicAttributeSet(*_Attributes);
    return kOk;
}

ZOLStatus ZOLGuiBagRep::Update()
{
    if (!_ISO)
        return kFail;
    if (_Bag) {
        // The exchange closes the bag: a second Update adds nothing, and Append fails until
        // Initialize opens another.
        _Model->SetRep(std::exchange(_Bag, nullptr));
        _ISO->AddElement(_Model);
    }
    return kOk;
}

ZOLStatus ZOLGuiBagRep::Delete()
{
    // A bag that is still open is handed over first, so that removing the model takes its contents
    // out too and no open bag is left behind.
    if (const ZOLStatus status = Update(); Failed(status))
        return status;
    _ISO->RemoveElement(_Model);
    return kOk;
}

void ZOLGuiBagRep::SetBoundingElement(const ZOL3DBoundingSphere& sphere)
{
    if (_Bag)
        _Bag->SetBoundingElement(sphere);
}

ZOLStatus ZOLGuiBagRep::Append(ZOL3DRep* rep)
{
    if (!_Bag)
        return kFail;
    _Bag->AddChild(rep);
    return kOk;
}

ZOLStatus ZOLGuiBagRep::Append(const ZOLMathPoint& point, const ZOLUnicodeString& text)
{
    return Append(CreateFlagRep(point, {text}));
}

ZOLStatus ZOLGuiBagRep::Append(ZOLISpecObject* feature, Text text)
{
    if (!_Bag)
        return kFail;
    if (!feature)
        return kOk;
    ZOLBody* body = nullptr;
    const ZOLStatus status = ZOLGmoTopologicalTools::GetBody(feature, body);
    return Succeeded(status) ? Append(body, text) : status;
}

ZOLStatus ZOLGuiBagRep::Append(ZOLBody* body, Text text)
{
    if (!_Bag)
        return kFail;
    if (!body)
        return kOk;
    ZOLStatus status = _Topology & WholeBody ? AppendOwnRep(*body) : kOk;
    if (Succeeded(status))
        status = AppendCellsOf(*body, ZOLGmoUtilitiesBody::GetHigherDimFromBody(body), body);
    if (Failed(status))
        return status;
    return ForEach(body->GetDomains(), [&](const ZOLDomain_var& domain) { return AppendFlag(*domain, text); });
}

ZOLStatus ZOLGuiBagRep::Append(const ZOLListPtrZOLBody& bodies, Text text)
{
    return _Bag ? ForEach(bodies, [&](ZOLBody* body) { return Append(body, text); }) : kFail;
}

ZOLStatus ZOLGuiBagRep::Append(ZOLDomain* domain, ZOLBody* context, Text text)
{
    if (!_Bag)
        return kFail;
    if (!domain)
        return kOk;
    const ZOLStatus status = AppendCellsOf(*domain, domain->GetDimension(), context);
    return Succeeded(status) ? AppendFlag(*domain, text) : status;
}

ZOLStatus ZOLGuiBagRep::Append(ZOLCell* cell, ZOLBody* context, Text text)
{
    if (!_Bag)
        return kFail;
    // With Border set, a cell that bounds several cells of the context is inside it and is
    // skipped. An edge shared by two faces counts 2 and is left out; a free edge counts 1 and is
    // drawn.
    if (!cell || (context && _Topology & Border && cell->CountBoundedCells(*context) > 1))
        return kOk;

    ZOLStatus status = kOk;
    if (cell->GetDimension() == 0) {
        ZOLMathPoint point;
        status = ZOLHUXUtilitiesBody::GetMathPointFromVertex(cell, point);
        if (Succeeded(status))
            status = Append(ZOL3DPointRep::CreateRep(point, _PointType));
    } else {
        status = AppendOwnRep(*cell);
    }
    return Succeeded(status) && text ? Append(cell->EstimateCenter(), *text) : status;
}

ZOLStatus ZOLGuiBagRep::Append(const ZOLListPtrZOLCell& cells, ZOLBody* context, Text text)
{
    return _Bag ? ForEach(cells, [&](ZOLCell* cell) { return Append(cell, context, text); }) : kFail;
}

ZOLStatus ZOLGuiBagRep::AppendOwnRep(ZOLBaseUnknown& object)
{
    const ZOLI3DGeoVisu_var visu = &object;
    if (!visu)
        return kFail;
    // A representation that the object already has is used before a new one is built.
    ZOL3DRep_var rep = visu->GiveRep();
    if (!rep)
        rep = visu->BuildRep();
    return rep ? Append(rep) : kFail;
}

template <class Owner>
ZOLStatus ZOLGuiBagRep::AppendCellsOf(const Owner& owner, int dimension, ZOLBody* context)
{
    // The border is one dimension below the owner: edges (1) for a surface of dimension 2. For an
    // owner of dimension 0 it would be -1, which the test on cellDimension leaves out.
    const std::pair<Topology, int> cellDimensions[] = {
        {Volumes, 3}, {Faces, 2}, {Edges, 1}, {Vertices, 0}, {Border, dimension - 1}};
    return ForEach(cellDimensions, [&](const std::pair<Topology, int>& kind) {
        const auto [bit, cellDimension] = kind;
        return _Topology & bit && cellDimension >= 0 ? Append(owner.GetAllCells(cellDimension), context) : kOk;
    });
}

ZOLStatus ZOLGuiBagRep::AppendFlag(const ZOLDomain& domain, Text text)
{
    if (!text)
        return kOk;
    ZOLMathPoint centre;
    const ZOLStatus status = ZOLGmoTopologicalTools::EstimateCenter(&domain, centre);
    return Succeeded(status) ? Append(centre, *text) : status;
}
