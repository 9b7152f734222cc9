#include "platform/shapedesign/commands/ZOLHUXUIStackStateCommand.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/commands/ZOLUpdateUI.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStack.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLPreferences.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIStackStateCommand, ZOLMMUIPanelStateCmd);

bool ZOLHUXUIStackStateCommand::UpdateErrorMS = false;

namespace {

ZOLMfErrUpdate_var ErrorOf(const ZOLIUpdateError_var& feature)
{
    return feature ? feature->GetUpdateError() : nullptr;
}

bool UpdateAndReport(const ZOLISpecObject_var& feature, bool updateAll, bool visualization)
{
    const ZOLUpdateUI_var update = ZOLUpdateUI::CreateUpdateUI();
    update->SetUpdateAllArg(updateAll);
    update->SetUpdateVisuArg(visualization);
    update->SetAction(ZOLUpdateUI::Action::Update);
    update->AddElement(feature);
    update->Run();
    update->CreateReport(ZOLUpdateUI::ReportMode::InCommand);
    return feature->IsUpToDate();
}

} // namespace

ZOLHUXUIStackStateCommand::ZOLHUXUIStackStateCommand(ZOLString name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode,
                                                     bool creation, const ZOLPathElement* workingPath,
                                                     const ZOLPathElement* activeObject, ZOLHUXUIStateCmdInfo* info)
    : ZOLMMUIPanelStateCmd(std::move(name), behavior, mode, creation, workingPath, activeObject), _CmdInfo(info)
{
    ZOLGuiCommandStack::Serve(*this);
    // It is still set when a command was given up under its update-error command.
    UpdateErrorMS = false;
}

bool ZOLHUXUIStackStateCommand::IsShapeFeatureModeOn() const
{
    return _CmdInfo && _CmdInfo->IsShapeFeatureModeOn() == ShapeFeatureMode::On;
}

bool ZOLHUXUIStackStateCommand::IsDatumModeOn() const
{
    if (IsEditModeOn())
        return false;
    if (_CmdInfo && _CmdInfo->GetDatumMode() != ZOLHUXUIStateCmdDatumMode::Default)
        return _CmdInfo->GetDatumMode() == ZOLHUXUIStateCmdDatumMode::On;
    const ZOLIMmiPartInfrastructurePreferencesAtt_var preferences =
        ZOLInstantiateComponent(kPartInfrastructurePreferences);
    bool on = false;
    preferences->GetPreference(ZOLIMmiPartInfrastructurePreferencesAtt::Preference::CreateDatums, on);
    return on;
}

ZOLISpecObject_var ZOLHUXUIStackStateCommand::GetResultFeature()
{
    return _ResultFeature ? _ResultFeature : GiveMyFeature();
}

StatusChange ZOLHUXUIStackStateCommand::Activate(ZOLCommand* from, ZOLNotification* why)
{
    const auto* activation = ZOLSysDynamicCast<ZOLStateActivateNotification>(why);
    const bool resumes = activation && activation->GetType() == ZOLStateActivateNotification::Type::Resume;
    if (resumes && !std::exchange(UpdateErrorMS, false) && !IsValidated())
        ActivateCommand();
    return ZOLMMUIPanelStateCmd::Activate(from, why);
}

StatusChange ZOLHUXUIStackStateCommand::Desactivate(ZOLCommand* from, ZOLNotification* why)
{
    DesactivateCommand();
    return ZOLMMUIPanelStateCmd::Desactivate(from, why);
}

void ZOLHUXUIStackStateCommand::AfterActivation()
{
    ZOLMMUIPanelStateCmd::AfterActivation();
    if (_WaitingAgent)
        _WaitingAgent->Accept();
}

void ZOLHUXUIStackStateCommand::AfterCancel(bool aborted)
{
    if (_Superseded)
        QuillonServices::Remove(_Superseded);
    ZOLMMUIPanelStateCmd::AfterCancel(aborted);
}

bool ZOLHUXUIStackStateCommand::UpdateWithRerouteAction(void*)
{
    _WaitingAgent = nullptr;
    return true;
}

bool ZOLHUXUIStackStateCommand::PreviewAction(void*)
{
    UpdateCurrentFeature(nullptr, false, true);
    return true;
}

bool ZOLHUXUIStackStateCommand::RunOkActionAndUpdate()
{
    const ZOLMfErrUpdate_var earlierError = ErrorOf(GiveMyFeature());
    if (!OkAction(nullptr))
        return false;
    const ZOLISpecObject_var feature = GiveMyFeature();
    if (!feature)
        return true;
    // A new error is the action's refusal, or comes of its own update, which the user has been told about.
    if (const ZOLMfErrUpdate_var error = ErrorOf(feature); error && error != earlierError)
        return false;

    if (Failed(UpdateCurrentFeature(feature, false, true)) || ErrorOf(feature))
        return false;
    if (_UpdateAll && IsEditModeOn() && GetStartMode() == ZOLCommandMode::Normal)
        UpdateAndReport(feature, true, true);
    return true;
}

ZOLStatus ZOLHUXUIStackStateCommand::RunUpdate(ZOLISpecObject_var feature, bool updateAll, bool visualization)
{
    if (!feature)
        feature = GiveMyFeature();
    return feature && UpdateAndReport(feature, updateAll, visualization) ? kOk : kFail;
}

ZOLStatus ZOLHUXUIStackStateCommand::UpdateCurrentFeature(ZOLISpecObject_var feature, bool updateAll,
                                                          bool visualization)
{
    if (!feature)
        feature = GiveMyFeature();
    if (!feature)
        return kFail;
    if (const ZOLStatus status = InsertInCurrentContext(feature, nullptr, IsDatumModeOn()); Failed(status))
        return status;
    return RunUpdate(feature, updateAll, visualization);
}

ZOLStatus ZOLHUXUIStackStateCommand::InsertInCurrentContext(const ZOLISpecObject_var& feature,
                                                            const ZOLISpecObject_var& father, bool datum)
{
    const ZOLISpecObject_var inserted = feature ? feature : GiveMyFeature();
    if (inserted && inserted->GetFather())
        return kOk;
    const ZOLIHUXProceduralView_var view = inserted;
    if (!view)
        return kFail;
    ZOLGmoDatumServices::SetDatum(inserted, datum);
    return view->InsertInProceduralView(father);
}

ZOLStatus ZOLHUXUIStackStateCommand::ValidateResult(ZOLISpecObject_var feature, bool updateAll)
{
    if (!feature)
        feature = GiveMyFeature();
    const ZOLStatus updated = UpdateCurrentFeature(feature, updateAll, true);
    if (Failed(updated) || !IsDatumModeOn() || feature == _Superseded)
        return updated;
    const ZOLStatus converted = ConvertToDatum(feature);
    if (converted == kFalse)
        _Superseded = feature;
    return Failed(converted) ? converted : kOk;
}

ZOLStatus ZOLHUXUIStackStateCommand::ConvertToDatum(const ZOLISpecObject_var& feature)
{
    const ZOLIHUXDatum_var convertible = feature;
    const ZOLIDescendants_var father = feature ? feature->GetFather() : nullptr;
    if (!convertible || !father)
        return kFail;
    if (ZOLIMf3DBehavior_var(feature)->IsADatum() == kOk)
        return kOk;

    ZOLListValZOLISpecObject_var datums;
    convertible->ConvertToDatum(datums);
    // In a group of results they go last, behind the features that are still to be converted.
    const bool inPlace = father != GiveMyFeature();
    for (const ZOLISpecObject_var& datum : datums)
        inPlace ? father->AddChild(datum, father->GetPosition(feature)) : father->Append(datum);
    if (feature == GiveMyFeature() && !datums.IsEmpty())
        _ResultFeature = datums[1];
    return kFalse;
}

void ZOLHUXUIStackStateCommand::DisplayErrorDiagnostic(const ZOLISpecObject_var& feature)
{
    const ZOLError_var diagnosis = ZOLGmoBuildDiagnosisAdapt::GetDiagnosisFromCollector(feature);
    if (_DiagnosisMode && diagnosis)
        new ZOLHUXUIPanelError(*diagnosis, GiveMyPanel());
}

void ZOLHUXUIStackStateCommand::DisplayFeatureWarnings()
{
    const ZOLIUpdateError_var feature = GiveMyFeature();
    if (!_DiagnosisMode || !feature)
        return;
    for (const ZOLUnicodeString& text : feature->GetWarnings()) {
        ZOLError warning;
        warning.SetDiagnosticText(text);
        warning.SetInformationOnErrorType(ZOLError::Type::Warning);
        new ZOLHUXUIPanelError(warning, GiveMyPanel());
    }
}
