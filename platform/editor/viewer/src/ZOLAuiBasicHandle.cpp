/*
 * Gives a handle its place in the editor's set of displayed elements and rebuilds its look
 * whenever its state changes. Initialize finds the set and the model matrix; until it has,
 * refreshing does nothing. Subclasses supply the shape and the drag logic in the coordinates of
 * that matrix, while this code converts view lines into them. Hovering and freezing only set
 * flags, which the next refresh turns into colour, highlight and pick mode.
 */
#include "platform/editor/viewer/ZOLAuiBasicHandle.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLAuiBasicHandle, ZOLVisuHandle);
ZOL_IMPLEMENT_CLASS(ZOLAuiInvertor, ZOLAuiBasicHandle);

void ZOLAuiBasicHandle::Initialize()
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    if (!editor || !editor->GetISO())
        return;
    _ISO = editor->GetISO();
    _ModelMatrix = editor->GetModelMatrix();
    RefreshRep();
}

void ZOLAuiBasicHandle::RefreshRep()
{
    if (!_ISO)
        return;
    ZOLGraphicAttributeSet attributes;
    attributes.SetColour(_Frozen ? ZOLColour::Grey : _Colour).SetThickness(2);
    // A handle that can be used is picked before the geometry it stands on.
    attributes.SetPriority(_Frozen ? 0 : ZOLGraphicAttributeSet::kTopPriority);

    // A new bag is made at each refresh, so changes made directly to the old one are lost.
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->SetMatrix(ZOL4x4Matrix(_ModelMatrix));
    bag->SetHighlightMode(_UnderPointer && !_Frozen);
    bag->SetPickMode(_Frozen ? ZOLPickMode::NoPick : ZOLPickMode::Pickable);
    bag->AddChild(BuildRep(attributes));
    SetRep(bag);
    _ISO->AddElement(this);
}

void ZOLAuiBasicHandle::RequestDelayedDestruction()
{
    // Cleared before the removal, so a later refresh cannot put the handle back into the set.
    if (ZOLISO* set = std::exchange(_ISO, {}).Get())
        set->RemoveElement(this);
    ZOLVisuHandle::RequestDelayedDestruction();
}

void ZOLAuiBasicHandle::SetFrozen(bool frozen, bool refresh)
{
    _Frozen = frozen;
    // Freezing also drops the highlight; unfreezing does not bring it back until the pointer
    // enters again.
    _UnderPointer &= !frozen;
    if (refresh)
        RefreshRep();
}

bool ZOLAuiBasicHandle::AnalyseNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    const bool enters = notification->IsAKindOf(GetZOLPreactivate());
    if (sender == this && (enters || notification->IsAKindOf(GetZOLEndPreactivate()))) {
        _UnderPointer = enters;
        RefreshRep();
    }
    return ZOLVisuHandle::AnalyseNotification(sender, notification);
}

bool ZOLAuiBasicHandle::BeginDrag(const ZOLPointer& pointer)
{
    return Grab(_ModelMatrix.Inverse() * pointer.viewLine);
}

ZOLVar<ZOLManipulate> ZOLAuiBasicHandle::Drag(const ZOLPointer& pointer)
{
    // Null tells the caller that nothing moved, so no ZOLManipulate is sent.
    if (_Frozen || !MoveTo(_ModelMatrix.Inverse() * pointer.viewLine))
        return nullptr;
    return MakeComponent<ZOLManipulate>(pointer);
}

ZOL3DRep_var ZOLAuiInvertor::BuildRep(const ZOLGraphicAttributeSet& attributes) const
{
    constexpr int kLength = 15;
    constexpr int kHeadSize = 5;
    const auto arrow = MakeComponent<ZOL3DFixedArrowGP>(_Origin, _Direction, kLength, kHeadSize);
    arrow->AssociateText(GetLabel());
    return ZOL3DCustomRep::CreateRep(arrow, attributes);
}
