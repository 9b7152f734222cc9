/*
 * Base for symbols that show one element in the current viewer, with a variant that also carries
 * an optional number. The viewer is taken on construction, Display creates or updates the element,
 * and Destroy removes it.
 */
#include "feedback/ZOLGuiFeedbackSymbol.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/geometry/ZOLBody.h"

ZOLGuiFeedbackSymbol::ZOLGuiFeedbackSymbol(ZOLCommand* father) : ZOLCommand(father)
{
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        _ISO = editor->GetISO();
}

ZOLGuiFeedbackSymbol::~ZOLGuiFeedbackSymbol()
{
    ZOLGuiFeedbackSymbol::Destroy();
}

void ZOLGuiFeedbackSymbol::RequestDelayedDestruction()
{
    Destroy();
    ZOLCommand::RequestDelayedDestruction();
}

void ZOLGuiFeedbackSymbol::Destroy()
{
    if (_ISO)
        _ISO->RemoveElement(_Element);
    _Element = nullptr;
    // Once the viewer is forgotten, a later Display does nothing.
    _ISO = {};
}

void ZOLGuiFeedbackSymbol::Display(const ZOL3DRep_var& rep)
{
    if (!_ISO)
        return;
    // An existing element takes the new representation, so the symbol never has two elements.
    if (_Element)
        _Element->SetRep(rep);
    else
        _Element = MakeComponent<ZOLSt3DISO>(rep);
    _ISO->AddElement(_Element);
}

ZOLStatus ZOLGuiNumberedSymbol::SetId(int id)
{
    _Id = id;
    return kOk;
}

ZOLStatus ZOLGuiNumberedSymbol::GetId(int& id) const
{
    // An unset number reads as 0, so only the status tells it from a real 0.
    id = _Id.value_or(0);
    return _Id ? kOk : kFail;
}

ZOL3DRep_var ZOLGuiNumberedSymbol::DashedRepOf(ZOLCell* cell, unsigned thickness)
{
    const ZOLI3DGeoVisu_var visu = cell;
    const ZOL3DRep_var rep = visu ? visu->BuildRep() : nullptr;
    if (rep) {
        rep->SetLineType(ZOLLineType::Dashed);
        rep->SetThickness(thickness);
    }
    return rep;
}
