/*
 * Builds feedback as one bag of representations and shows it in the interactive set of the current
 * editor. A subclass empties and refills the bag, then displays it; destruction takes it out
 * again. The set is held weakly: when there was no editor, or the set is gone, the calls still
 * change the bag but show nothing.
 */
#include "platform/shapedesign/symbols/ZOLGuiSymbols.h"

#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLGuiBagSymbol, ZOLCommand);
ZOL_IMPLEMENT_CLASS(ZOLGuiBodyInErrorSymbol, ZOLGuiBagSymbol);
ZOL_IMPLEMENT_CLASS(ZOLGuiTextSymbol, ZOLGuiBagSymbol);
ZOL_IMPLEMENT_CLASS(ZOLHUXUIContextNotification, ZOLNotification);

// Members are initialised in the order of their declaration, so the bag exists before the element
// that wraps it.
ZOLGuiBagSymbol::ZOLGuiBagSymbol(ZOLCommand* father, unsigned colour)
    : ZOLCommand(father), _Bag(ZOL3DBagRep::CreateRep()), _Element(MakeComponent<ZOLSt3DISO>(_Bag))
{
    _Bag->SetColor(colour);
    _Bag->SetInheritanceMode(ZOLInheritance::Everything);
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor()) {
        _ISO = editor->GetISO();
        _Bag->SetMatrix(ZOL4x4Matrix(editor->GetModelMatrix()));
    }
}

ZOLGuiBagSymbol::~ZOLGuiBagSymbol()
{
    Erase();
}

void ZOLGuiBagSymbol::RequestDelayedDestruction()
{
    // The object may outlive this call, so the symbol leaves the viewer now and not in the
    // destructor.
    Erase();
    ZOLCommand::RequestDelayedDestruction();
}

void ZOLGuiBagSymbol::SetColor(unsigned index)
{
    _Bag->SetColor(index);
    if (_ISO)
        _ISO->UpdateElement(_Element);
}

void ZOLGuiBagSymbol::SetNoPick(ZOLPickMode mode)
{
    _Bag->SetPickMode(mode);
}

void ZOLGuiBagSymbol::Display()
{
    if (_ISO)
        _ISO->AddElement(_Element);
}

void ZOLGuiBagSymbol::Erase()
{
    // Clearing the reference first makes a second call, from the destructor after a requested
    // destruction, do nothing.
    if (ZOLISO* set = std::exchange(_ISO, {}).Get())
        set->RemoveElement(_Element);
}

void ZOLGuiBodyInErrorSymbol::SetBodies(const ZOLListPtrZOLBody& bodies)
{
    constexpr unsigned kThickness = 3;
    GetBag().Empty();
    GetBag().SetThickness(kThickness);
    for (ZOLBody* body : bodies) {
        // The handle is null for a null body and for one without this interface, so both are
        // skipped.
        if (const ZOLI3DGeoVisu_var visu = body)
            GetBag().AddChild(visu->BuildRep());
    }
    Display();
}

ZOLGuiTextSymbol::ZOLGuiTextSymbol(ZOLCommand* father) : ZOLGuiBagSymbol(father, ZOLColour::Foreground)
{
    SetNoPick(ZOLPickMode::NoPick);
}

void ZOLGuiTextSymbol::Show()
{
    constexpr int kLeaderLength = 10;
    constexpr int kLedgeLength = 3;
    GetBag().Empty();
    const ZOLBody* body = _Feature ? _Feature->GetBody() : nullptr;
    // Without a feature, a body or a cell the emptied bag is displayed, so a former label
    // disappears.
    if (const ZOLCell* cell = body ? body->GetFirstCell() : nullptr) {
        const auto label =
            MakeComponent<ZOLGuiTextSymbolGP>(cell->EstimateCenter(), ZOLMathK, kLeaderLength, kLedgeLength);
        label->AssociateText(_Text);
        GetBag().AddChild(ZOL3DCustomRep::CreateRep(label, {}));
    }
    Display();
}

ZOLDlgContextualMenu* ZOLHUXUIContextNotification::GetContextualMenu() const
{
    return _Menu.Get();
}

void ZOLHUXUIContextNotification::SetContextualMenu(ZOLDlgContextualMenu* menu)
{
    _Menu = menu;
}
