#include "platform/shapedesign/commands/ZOLSurfacicUIStateCommand.h"

#include "platform/editor/ZOLSO.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

ZOL_IMPLEMENT_CLASS(ZOLSurfacicUIStateCommand, ZOLHUXUIStackStateCommand);

namespace {

void Redraw(const ZOLIRedrawEvent_var& feature)
{
    if (feature)
        feature->Redraw();
}

} // namespace

ZOLStatus ZOLSurfacicUIStateCommand::ZOLHUXUIShow(const ZOLISpecObject_var& feature)
{
    return QuillonServices::SetHidden(feature, false);
}

ZOLStatus ZOLSurfacicUIStateCommand::ZOLHUXUINoShow(const ZOLISpecObject_var& feature, bool)
{
    return QuillonServices::SetHidden(feature, true);
}

bool ZOLSurfacicUIStateCommand::ZOLHUXUIIsInNoShow(const ZOLISpecObject_var& feature)
{
    return QuillonServices::ZOLHUXUIIsInNoShow(feature);
}

void ZOLSurfacicUIStateCommand::ZOLHUXUIHighlight(const ZOLISpecObject_var& feature, bool notify)
{
    if (!feature || !GetHSO())
        return;
    GetHSO()->AddElement(feature.Get(), false);
    if (notify)
        GetHSO()->EndAddElements();
}

void ZOLSurfacicUIStateCommand::ZOLHUXUINoHighlight(const ZOLISpecObject_var& feature, bool notify)
{
    if (feature && GetHSO())
        GetHSO()->RemoveElement(feature.Get(), notify);
}

ZOLStatus ZOLSurfacicUIStateCommand::SetTemporaryPickProperty(const ZOLISpecObject_var& feature, bool pickable)
{
    const ZOLIVisProperties_var properties = feature;
    if (!properties)
        return kFail;
    properties->SetTemporaryPick(pickable);
    _WithTemporaryPick.Append(feature);
    return kOk;
}

ZOLStatus ZOLSurfacicUIStateCommand::SetTemporaryShowProperty(const ZOLISpecObject_var& feature, bool shown)
{
    const ZOLIVisProperties_var properties = feature;
    if (!properties)
        return kFail;
    properties->SetTemporaryShow(shown);
    _WithTemporaryShow.Append(feature);
    return kOk;
}

void ZOLSurfacicUIStateCommand::DisplayFeatureAbsorbedInputsInOGSMode()
{
    ZOLISpecObject_var input;
    if (const ZOLIInputDescription_var description = GiveMyFeature())
        description->GetMainInput(input);
    SetTemporaryShowProperty(input, true);
}

void ZOLSurfacicUIStateCommand::Update3DVisu()
{
    if (const ZOLIModelEvents_var part = QuillonServices::GetCurrentPart())
        part->Dispatch(ZOLModify(part));
}

void ZOLSurfacicUIStateCommand::UpdateIcons()
{
    if (const ZOLISpecObject_var feature = GiveMyFeature()) {
        Redraw(feature);
        Redraw(feature->GetFather());
    }
}

void ZOLSurfacicUIStateCommand::BeforeFirstActivation()
{
    _InputDescriptionModeAtStart = ZOLGmoInputDescriptionSwitch::GetModeOfInputDescription();
    ZOLHUXUIStackStateCommand::BeforeFirstActivation();
}

void ZOLSurfacicUIStateCommand::AfterCancel(bool aborted)
{
    for (const ZOLIVisProperties_var feature : _WithTemporaryPick)
        feature->SetTemporaryPick({});
    for (const ZOLIVisProperties_var feature : _WithTemporaryShow)
        feature->SetTemporaryShow({});
    if (GetHSO())
        GetHSO()->Empty();
    ZOLGmoInputDescriptionSwitch::SetCurrentEditedFeature(nullptr);
    ZOLGmoInputDescriptionSwitch::SetModeOfInputDescription(_InputDescriptionModeAtStart);
    ZOLHUXUIStackStateCommand::AfterCancel(aborted);
}
