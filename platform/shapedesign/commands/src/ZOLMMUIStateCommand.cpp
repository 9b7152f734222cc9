#include "platform/shapedesign/commands/ZOLMMUIStateCommand.h"

#include "platform/core/ZOLError.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/ZOLPathElementAgent.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLMMUIStateCommand, ZOLStateCommand);

namespace {

ZOLPathElement_var CopyOf(const ZOLPathElement* path)
{
    return path ? path->Clone() : nullptr;
}

ZOLPathElement_var AddTo(ZOLSO* set, const ZOLBaseUnknown_var& element)
{
    const ZOLPathElement_var path = ZOLPathTo(element.Get());
    if (set && path)
        set->AddElement(path.Get());
    return path;
}

} // namespace

ZOLMMUIStateCommand::ZOLMMUIStateCommand(ZOLString name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode, bool creation,
                                         const ZOLPathElement* workingPath, const ZOLPathElement* activeObject)
    : ZOLStateCommand(std::move(name), behavior, mode), _Editor(ZOLFrmEditor::GetCurrentEditor()),
      _WorkingPath(CopyOf(workingPath)), _ActiveObject(CopyOf(activeObject)), _Creation(creation)
{}

ZOLISpecObject_var ZOLMMUIStateCommand::GiveMyFeature()
{
    return nullptr;
}

ZOLListValZOLISpecObject_var ZOLMMUIStateCommand::GiveMyFeatures()
{
    const ZOLISpecObject_var feature = GiveMyFeature();
    return feature ? ZOLListValZOLISpecObject_var{feature} : ZOLListValZOLISpecObject_var();
}

ZOLFrmEditor* ZOLMMUIStateCommand::GetEditor() const
{
    return static_cast<ZOLFrmEditor*>(_Editor.Get());
}

ZOLISO* ZOLMMUIStateCommand::GetISO() const
{
    return _Editor ? GetEditor()->GetISO() : nullptr;
}

ZOLCSO* ZOLMMUIStateCommand::GetCSO() const
{
    return _Editor ? GetEditor()->GetCSO() : nullptr;
}

ZOLHSO* ZOLMMUIStateCommand::GetHSO() const
{
    return _Editor ? GetEditor()->GetHSO() : nullptr;
}

ZOLPathElement_var ZOLMMUIStateCommand::GetWorkingPath() const
{
    return _WorkingPath || !_Editor ? _WorkingPath : GetEditor()->GetWorkingPath();
}

ZOLPathElement_var ZOLMMUIStateCommand::GetActiveObject() const
{
    return _ActiveObject || !_Editor ? _ActiveObject : GetEditor()->GetUIActiveObject().Clone();
}

void ZOLMMUIStateCommand::SetActiveObject(const ZOLISpecObject_var& feature)
{
    _ActiveObject = nullptr;
    if (_Editor && feature)
        GetEditor()->SetUIActiveObject(*GivePathElementFrom(feature));
}

ZOLISpecObject_var ZOLMMUIStateCommand::GetCurrentFeature() const
{
    const ZOLIPrtPart_var part = QuillonServices::GetCurrentPart();
    return part ? part->GetCurrentFeature() : nullptr;
}

void ZOLMMUIStateCommand::SetCurrentFeature(const ZOLISpecObject_var& feature)
{
    const ZOLIPrtPart_var part = QuillonServices::GetCurrentPart();
    if (part && feature)
        part->SetCurrentFeature(feature);
}

ZOLPathElement_var ZOLMMUIStateCommand::GivePathElementFrom(const ZOLISpecObject_var& feature) const
{
    ZOL_ASSERT(feature);
    return ZOLPathTo(feature.Get());
}

void ZOLMMUIStateCommand::EmptySO()
{
    if (!_Editor)
        return;
    GetCSO()->Empty();
    GetHSO()->Empty();
}

ZOLPathElement_var ZOLMMUIStateCommand::AddInCSO(const ZOLBaseUnknown_var& element)
{
    return AddTo(GetCSO(), element);
}

ZOLPathElement_var ZOLMMUIStateCommand::AddInHSO(const ZOLBaseUnknown_var& element)
{
    return AddTo(GetHSO(), element);
}

void ZOLMMUIStateCommand::AddCSOClient(ZOLPathElementAgent* agent)
{
    if (agent)
        agent->SetCSOClient(true);
}
