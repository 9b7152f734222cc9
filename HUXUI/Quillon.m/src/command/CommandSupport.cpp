/*
 * Gathers the switch tests and small feature operations that the state command and its delegate
 * both rely on. Features are probed by converting them to an interface, and one that lacks it is
 * passed over without an error. The input-description mode is global state, which
 * InputDescriptionScope changes and later puts back.
 */
#include "CommandSupport.h"

#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/core/ZOLTrace.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

using ZOLSrmEnvValueManager::GetSwitch;

bool IsInputsDisplayOn()
{
    return GetSwitch("YAR_INPUTSDISPLAY") == 1;
}

bool TakesTemporaryPick(const ZOLISpecObject_var& feature)
{
    // Either switch is enough, but a feature with the ZOLIHUXNoTemporaryProperties interface is
    // refused in both cases.
    return (GetSwitch("YAR_NO_SWITCH_INPUTDESC") == 1 || IsInputsDisplayOn()) &&
           !ZOLIHUXNoTemporaryProperties_var(feature);
}

bool IsContextualVisuOff()
{
    // Unlike the switches above, which have to be exactly 1, this one counts as set for any value
    // other than 0.
    return GetSwitch("YAR_CXT_VISU_OFF") != 0;
}

bool IsMultiSelection(const ZOLISpecObject_var& feature)
{
    return static_cast<bool>(ZOLIHUXMultiSel_var(feature));
}

ZOLListValZOLISpecObject_var ListResults(const ZOLISpecObject_var& feature)
{
    // A feature that has children without being a multi-selection still gives a list of just
    // itself.
    const ZOLIDescendants_var group = IsMultiSelection(feature) ? feature : nullptr;
    return group ? group->GetDirectChildren() : ZOLListValZOLISpecObject_var{feature};
}

void ConfirmToolMode(const ZOLISpecObject_var& feature, bool isPrivate)
{
    const ZOLIHUXTool_var tool = feature;
    // The mode is written only when the tool's present state already agrees with isPrivate, so a
    // call with true leaves a public tool as it is.
    if (tool && IsMultiSelection(feature) && ZOLGmoUtilitiesServices::IsFeatureInShapeBody(feature) &&
        ZOLMecModServices::IsPrivateHUXTool(feature) == isPrivate)
        tool->SetMode(isPrivate ? ZOLHUXToolMode::Private : ZOLHUXToolMode::Public);
}

void MarkContextual(const ZOLISpecObject_var& feature, bool aggregated)
{
    if (const ZOLIMmiContextualManager_var manager = feature; manager && aggregated)
        manager->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
    if (const ZOLIHUXFeatureType_var type = feature; type && !aggregated)
        type->SetContextualFeature(true);
}

ZOLStatus Abend(const char* line)
{
    ZOLSysLogAbend(line);
    return kFail;
}

void Dispatch(const ZOLIModelEvents_var& events, const ZOLModelEvent& event)
{
    if (events)
        events->Dispatch(event);
}

void Redraw(const ZOLIRedrawEvent_var& feature)
{
    if (feature)
        feature->Redraw();
}

void SetInputDescriptionMode(InputDescriptionMode mode)
{
    ZOLGmoInputDescriptionSwitch::SetModeOfInputDescription(static_cast<int>(mode));
}

InputDescriptionScope::InputDescriptionScope(InputDescriptionMode mode)
    : _Before(ZOLGmoInputDescriptionSwitch::GetModeOfInputDescription())
{
    SetInputDescriptionMode(mode);
}

InputDescriptionScope::~InputDescriptionScope()
{
    // The earlier mode goes back as the plain number that was read, so a value outside the enum
    // survives, and nested scopes unwind correctly.
    ZOLGmoInputDescriptionSwitch::SetModeOfInputDescription(_Before);
}
