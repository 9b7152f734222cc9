/*
 * Helps the extract command with its selection filter, its input body, its merging distance and
 * its test for internal edges. The start of the command records whether the filter is managed and
 * was on, then switches it on; the end puts the recorded state back. That record is shared by the
 * whole file, so the start must run before the end, and a second start in between overwrites what
 * is to be restored.
 */
#include "feedback/ZOLGuiExtractUtilities.h"

#include "InputErrors.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/services/ZOLPreferences.h"

namespace {

using Preference = ZOLIMmiPartInfrastructurePreferencesAtt::Preference;

// What the start of the last extract command found.
bool filterIsManaged = false;
bool filterWasOn = false;

bool IsManagementDeactivated()
{
    return ZOLSrmEnvValueManager::GetSwitch("QWN_EXTRACT_DEACTIVATE_FILTERS_MNGT") == 1;
}

// A missing preference object and a failed read both count as off.
bool IsOn(Preference preference)
{
    const ZOLIMmiPartInfrastructurePreferencesAtt_var preferences =
        ZOLInstantiateComponent(kPartInfrastructurePreferences);
    bool on = false;
    return preferences && Succeeded(preferences->GetPreference(preference, on)) && on;
}

ZOLAfrSelectionModeHeader* FindFilter()
{
    return ZOLSysDynamicCast<ZOLAfrSelectionModeHeader>(ZOLCommandHeader::GetHeaderFromList("USMHGeometry"));
}

ZOLStatus SetFilter(bool on)
{
    ZOLAfrSelectionModeHeader* filter = FindFilter();
    if (!filter)
        return kFail;
    // Only an available header takes a new state.
    const bool wasAvailable = filter->IsAvailable();
    filter->BecomeAvailable();
    filter->SetChecked(on);
    // The header is made available only for the change, so its earlier availability is put back.
    if (!wasAvailable)
        filter->BecomeUnavailable();
    return kOk;
}

// A null owner and an owner without an update error share one message.
const char* KeyOfMissingBody(const ZOLIUpdateError_var& owner)
{
    const ZOLMfErrUpdate_var error = owner ? owner->GetUpdateError() : nullptr;
    if (!error)
        return "HUXUIINPUT_ERR_2222";
    return error->GetId() == ZOLMfErrUpdate::MissingInput ? "HUXUIINPUT_ERR_2223" : "HUXUIINPUT_ERR_2224";
}

} // namespace

ZOLStatus ZOLGuiExtractUtilities::CheckGeometricalElementFilterInitialization()
{
    if (IsManagementDeactivated())
        return kOk;
    // Recorded here and not read again at the end, so a preference changed while the command runs
    // does not upset the restoring.
    filterIsManaged = IsOn(Preference::FilterOnExtract) || IsOn(Preference::FilterFollowsCommand);
    // Reset before the early return, so that no answer from an earlier command survives.
    filterWasOn = false;
    const ZOLAfrSelectionModeHeader* filter = FindFilter();
    if (!filterIsManaged || !filter)
        return kFail;
    filterWasOn = filter->IsChecked();
    // If the filter was off, filterWasOn stays false and the end switches it off again. If it was
    // on, the end sets it on, even if the user switched it off meanwhile.
    return filterWasOn ? kOk : SetFilter(true);
}

ZOLStatus ZOLGuiExtractUtilities::CheckGeometricalElementFilterEnd()
{
    if (IsManagementDeactivated())
        return kOk;
    return filterIsManaged ? SetFilter(filterWasOn) : kFail;
}

ZOLStatus ZOLGuiExtractUtilities::CheckGeometricalElementFilter(bool switchOff)
{
    // Unlike the start and end pair, this needs its switch set to 1 and looks at one preference
    // only. It leaves the recorded state alone.
    if (ZOLSrmEnvValueManager::GetSwitch("QWN_EXTRACT_FILTERS_MNGT") != 1 || !IsOn(Preference::FilterFollowsCommand))
        return kOk;
    return SetFilter(!switchOff);
}

ZOLStatus ZOLGuiExtractUtilities::GetFirstBodyForExtract(const ZOLISpecObject_var& element,
                                                         const ZOLBaseUnknown_var& owner, ZOLBody_var& body)
{
    // Cleared first, so the caller never keeps an older body after a failure.
    body = nullptr;
    try {
        body = ZOLGmoUtilitiesBody::GetBodyFromSpec(element);
        return kOk;
    } catch (const ZOLError&) {
        // The user is told here, so a caller that gets kFail has no need to report it again.
        ShowInputError(KeyOfMissingBody(owner), nullptr, ZOLApplicationFrame::FindMainWindow());
        return kFail;
    }
}

ZOLStatus ZOLGuiExtractUtilities::GetMergingDistance(double& distance)
{
    constexpr double kDefaultDistance = 0.001;
    // Set before anything can fail: on kFail the caller still has 0.001 to work with.
    distance = kDefaultDistance;
    const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    const ZOLIScalesServices_var scales = ZOLGlobalFunctions2::GetScalesServices();
    if (!settings || !scales)
        return kFail;
    const ZOLIPrtContainer_var container = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    const ZOLISpecObject_var part = container ? container->GetPart() : nullptr;
    // The scale of the current part comes first; without a part, the session's current scale is
    // used.
    distance = settings->GetTMMergingDistanceValue(part ? scales->GetScale(part) : scales->GetCurrentScale());
    return kOk;
}

bool ZOLGuiExtractUtilities::IsItAnInternalEdge(const ZOLISpecObject_var& element)
{
    const ZOLIMfBRep_var subElement = element;
    if (!subElement)
        return false;
    const ZOLBody* body = ZOLGmoUtilitiesBody::GetFirstBody(element);
    const ZOLBody* support = ZOLGmoUtilitiesBody::GetFirstBody(subElement->GetSupport());
    if (!body || !support)
        return false;
    const ZOLCell* cell = ZOLGmoUtilitiesBody::GetFirstCellFromSpec(element, body->GetDimension());
    // An edge between two faces of the support bounds 2 cells and is internal; one on its border
    // bounds 1 and is not.
    return cell && cell->CountBoundedCells(*support) > 1;
}
