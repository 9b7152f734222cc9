#include "ZOLHUXUIPreviewSite.h"

#include "LabelDirection.h"
#include "preview/ZOLHUXUIActivateSiteNotification.h"

#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <string>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIPreviewSite, ZOLHUXUIObjectAgent);
ZOL_IMPLEMENT_CLASS(ZOLHUXUIActivateSiteNotification, ZOLNotification);

ZOLHUXUIPreviewSite::ZOLHUXUIPreviewSite(const ZOLString& name, ManipulationStyle first, ManipulationStyle second)
    : ZOLHUXUIObjectAgent(first, second, name)
{}

void ZOLHUXUIPreviewSite::SetBody(ZOLBody* body, int number)
{
    _Body = body;
    _SolutionNumber = number;
}

void ZOLHUXUIPreviewSite::GetBodyAndNumber(ZOLBody*& body, int& number) const
{
    body = _Body.Get();
    number = _SolutionNumber;
}

void ZOLHUXUIPreviewSite::ActivateMan(ZOLCommand*, ZOLNotification*, void*)
{
    // The command looks for the activated site while the notification is being delivered.
    _Activated = true;
    if (GetFather())
        Send(new ZOLHUXUIActivateSiteNotification(this));
}

void ZOLHUXUIPreviewSite::Context(ZOLCommand* sender, ZOLNotification* notification, void* data)
{
    const auto* context = ZOLSysDynamicCast<ZOLContext>(notification);
    if (const ZOLDlgContextualMenu* menu = context ? context->GetContextualMenu() : nullptr) {
        for (ZOLDialog* entry : std::vector(menu->GetChildren())) {
            if (entry->GetName() != "ZOLAfrReframeOnPSOHdr" && entry->GetName() != "ReframeOnHSO")
                entry->RequestDelayedDestruction();
        }
    }
    ZOLHUXUIObjectAgent::Context(sender, notification, data);
}

ZOL3DRep_var ZOLHUXUIPreviewSite::BuildSpec3DRep()
{
    constexpr int kFaces = 2;
    constexpr int kEdges = 1;
    _SiteRep = ZOL3DBagRep::CreateRep();
    RefreshColour(false);
    _SiteRep->SetInheritanceMode(ZOLInheritance::Everything);
    const bool hasFaces = AddCells(kFaces) > 0;
    AddCells(kEdges);
    AddLabel();
    _SiteRep->SetLineType(ZOLLineType::Solid);
    _SiteRep->SetThickness(hasFaces ? 1 : 2);
    return _SiteRep;
}

int ZOLHUXUIPreviewSite::AddCells(int dimension)
{
    const ZOLListPtrZOLCell cells = _Body ? _Body->GetAllCells(dimension) : ZOLListPtrZOLCell();
    for (const ZOLI3DGeoVisu_var visu : cells) {
        if (visu)
            _SiteRep->AddChild(visu->BuildRep());
    }
    return cells.Size();
}

void ZOLHUXUIPreviewSite::AddLabel()
{
    constexpr int kLeaderLength = 6;
    constexpr int kLedgeLength = 3;
    ZOLMathPoint centre;
    ZOLMathDirection normal;
    ZOLGmoUtilitiesBody::GetFirstCellCenterAndNormal(_Body.Get(), centre, normal);
    _Label = MakeComponent<ZOLGuiTextSymbolGP>(centre, TurnedAcross(ZOLMathK, normal), kLeaderLength, kLedgeLength);
    RefreshLabel(false);
    _SiteRep->AddChild(ZOL3DCustomRep::CreateRep(_Label, ZOLGraphicAttributeSet()));
}

void ZOLHUXUIPreviewSite::RefreshColour(bool redraw)
{
    if (!_SiteRep)
        return;
    _SiteRep->SetColor(_IsOther ? ZOLColour::Blue : ZOLColour::Highlight);
    if (redraw)
        Redraw();
}

void ZOLHUXUIPreviewSite::RefreshLabel(bool redraw)
{
    if (!_SiteRep || !_Label)
        return;
    const std::string number = std::to_string(_SolutionNumber);
    _Label->AssociateText(_IsOther ? "(" + number + ")" : number);
    if (redraw)
        Redraw();
}

void ZOLHUXUIPreviewSite::Redraw()
{
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor(); editor && !_InteractiveSet)
        _InteractiveSet = editor->GetISO();
    if (!_InteractiveSet)
        return;
    _InteractiveSet->Init3DViewerList();
    while (ZOLViewer* viewer = _InteractiveSet->GetNext3DViewer())
        viewer->Draw();
}
