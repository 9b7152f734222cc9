// Insertion into the part, and conversion to datums.

#include "command/ZOLHUXUIStateCommand.h"

#include "CommandSupport.h"
#include "InputErrors.h"
#include "multiselection/ZOLHUXMSManager.h"

#include "platform/core/ZOLError.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStack.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

namespace {

using ContextualBehavior = ZOLHUXUIStateCmdContextualBehavior;

/// Where in its set a feature goes: before `position`, or else at the place in work.
struct Place
{
    ZOLISpecObject_var position;
    // Passed on to InsertInProceduralView. It is false when the place is tied to the current or a
    // waiting feature, unless FindPlaceBeforeCaller has met a part on the way.
    bool makeCurrent = true;
};

// A null feature, or one whose container has no part, gives false.
bool IsInAPart(const ZOLISpecObject_var& feature)
{
    const ZOLIPrtContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    return container && ZOLIPrtPart_var(container->GetPart());
}

/// The set or body that takes a feature for which no father was named.
ZOLISpecObject_var FindCurrentTool(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& current)
{
    const ZOLIMechanicalTool_var currentTool = current;
    // The current feature may be the body itself or a tool that a body owns; both count as being
    // in a body.
    const bool inBody =
        ZOLIShapeFeatureBody_var(current) || (currentTool && ZOLIShapeFeatureBody_var(currentTool->GetOwner()));
    const ZOLISpecObject_var tool =
        ZOLGmoUtilitiesHUXTool::GetCurrentHUXTool(feature->GetFeatContainer(), !inBody, true, true);
    // A multi-selection is not a place to insert into, so its father is taken instead.
    return IsMultiSelection(tool) ? tool->GetFather() : tool;
}

/// In a shape body an input has to come before its user, so it goes before the feature of a waiting command.
Place FindPlaceBeforeCaller(const ZOLIDescendants_var& target, const ZOLISpecObject_var& current)
{
    Place place{current, false};
    const ZOLGuiCommandStack* stack = ZOLGuiCommandStack::Instance();
    const ZOLListValZOLISpecObject_var waiting = stack ? stack->GiveFullStack() : ZOLListValZOLISpecObject_var();
    // Goes from the innermost waiting command outwards, and the first feature found in the target
    // wins. With F, a part and G waiting, G innermost and not in the target, the part resets the
    // place and F is returned with makeCurrent true; without the part it would be false. If
    // nothing matches and no part is met, the feature goes before the current one.
    for (int index = waiting.Size(); index >= 1; --index) {
        if (waiting[index] && target && target->GetPosition(waiting[index]) != 0)
            return {waiting[index], place.makeCurrent};
        if (ZOLIPrtPart_var(waiting[index]))
            place = {};
    }
    return place;
}

ZOLStatus InsertWorkbenchFeature(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& father,
                                 const ZOLHUXUIStateCmdInfo* info, ZOLCommandMode startMode)
{
    const ZOLISpecObject_var current = ZOLHUXUIStateCommand::GetCurrentFeat(feature);
    const ZOLISpecObject_var target = father ? father : FindCurrentTool(feature, current);
    // A missing info counts as no wish to insert after the current feature, so a command started
    // from a selection is then placed for its caller.
    const bool placedForCaller =
        startMode == ZOLCommandMode::FromSelection && !(info && info->GetInsertAfterCurrentFeatMode());
    const Place place =
        placedForCaller && ZOLMecModServices::IsShapeBody(target) ? FindPlaceBeforeCaller(target, current) : Place();

    // The caller must have checked that the feature has this interface, because it is used here
    // without a test.
    const ZOLStatus status =
        ZOLIHUXProceduralView_var(feature)->InsertInProceduralView(target, place.makeCurrent, place.position);
    if (Failed(status))
        return status;
    if (!placedForCaller)
        ZOLGmoUtilitiesServices::ManageAsGroupInput(feature);
    return kOk;
}

ZOLStatus InsertPartFeature(const ZOLISpecObject_var& feature)
{
    const ZOLIPrtProceduralView_var view = feature;
    if (!view)
        return kFail;
    const ZOLStatus status = view->InsertInProceduralView();
    if (Failed(status))
        return status;
    // A success status is not enough: the feature counts as inserted once it has a father.
    return feature->GetFather() ? kOk : kFail;
}

bool IsCallerAWorkbenchCommand()
{
    const ZOLGuiCommandStack* stack = ZOLGuiCommandStack::Instance();
    const ZOLList<ZOLDialogState*> states = stack ? stack->GiveStateList() : ZOLList<ZOLDialogState*>();
    // The last state in the list belongs to the innermost command. With no stack, no state or a
    // command of another kind the answer is false.
    const ZOLDialogState* last = states.IsEmpty() ? nullptr : states[states.Size()];
    return last && ZOLSysDynamicCast<ZOLSurfacicUIStateCommand>(last->GetCallingCommand());
}

/// What a result of a multi-selection shares with the others through the group, such as their direction.
ZOLListValZOLISpecObject_var SharedElementsOf(const ZOLISpecObject_var& result)
{
    ZOLListValZOLISpecObject_var elements;
    if (const ZOLIHUXMultiSelAccess_var access = result)
        access->GetInternalElements(elements);
    // Keeps the elements that sit next to the result under the same father; null entries are
    // dropped first, so that the father can be asked for.
    elements.RemoveIf(
        [&](const ZOLISpecObject_var& element) { return !element || element->GetFather() != result->GetFather(); });
    return elements;
}

/// A datum is built on nothing, so what the results that it replaces shared may have nobody left to serve but the
/// matrix, which goes with the command.
void RemoveUnused(const ZOLListValZOLISpecObject_var& elements, const ZOLISpecObject_var& matrix)
{
    // The same element may be listed once for each result that shared it. One without a father is
    // passed over.
    for (const ZOLISpecObject_var& element : elements) {
        const ZOLISpecScan_var scan = element;
        if (!scan || !element->GetFather())
            continue;
        ZOLListValZOLISpecObject_var users = scan->ListUsers();
        users.RemoveIf([&](const ZOLISpecObject_var& user) { return user == matrix; });
        if (users.IsEmpty())
            QuillonServices::Remove(element);
    }
}

} // namespace

ZOLStatus ZOLHUXUIStateCommand::InsertInCurrentContext(const ZOLISpecObject_var& feature,
                                                       const ZOLISpecObject_var& father, bool datum)
{
    // A null feature stands for the feature of this command. Passing the command makes the other
    // overload read the modes from it again.
    return InsertInCurrentContext(feature ? feature : GiveMyFeature(), father, datum, IsShapeFeatureModeOn(),
                                  IsCreationOutsideYARModeOn(), IsEditModeOn(), this, _CmdInfo, GetStartMode());
}

ZOLStatus ZOLHUXUIStateCommand::InsertInCurrentContext(const ZOLISpecObject_var& feature,
                                                       const ZOLISpecObject_var& father, bool datum,
                                                       bool shapeFeatureMode, bool /*outsideWorkbench*/, bool editMode,
                                                       ZOLHUXUIStateCommand* command, ZOLHUXUIStateCmdInfo* info,
                                                       ZOLCommandMode startMode)
{
    if (!feature)
        return kFail;
    // With a command, its own modes and info replace the arguments, so these matter only to a
    // caller without one.
    if (command) {
        shapeFeatureMode = command->IsShapeFeatureModeOn();
        editMode = command->IsEditModeOn();
        info = command->_CmdInfo;
        startMode = command->GetStartMode();
    }
    const bool inAPart = IsInAPart(feature);
    // A feature that already has a father is not inserted twice, and neither its marking nor the
    // insertion mode is touched.
    if (inAPart && feature->GetFather())
        return kOk;

    // Stays kFail when the feature is outside a part or has no view to be inserted in; the
    // contextual marking further down is still carried out.
    ZOLStatus status = kFail;
    const bool ofWorkbench = static_cast<bool>(ZOLIHUXProceduralView_var(feature));
    if (inAPart && shapeFeatureMode) {
        status = InsertPartFeature(feature);
    } else if (inAPart && (ofWorkbench || ZOLIPrtProceduralView_var(feature))) {
        // Only a command has somewhere to save the current feature, and it knows its own mode.
        if (command)
            command->InitializeCurrentYARFeature(feature);
        // The current feature was saved just before, because the insertion can make the new
        // feature current.
        status = ofWorkbench ? InsertWorkbenchFeature(feature, father, info, startMode) : InsertPartFeature(feature);
        if (!datum)
            for (const ZOLISpecObject_var& result : ListResults(feature))
                ZOLGmoDatumServices::SetDatum(result, false);
    }

    // Comes before the marking, which reads the same mode: a feature made for a workbench command
    // is then marked as aggregated.
    if (info && info->GetContextualAgregMode() == ContextualBehavior::NotAggregated && IsCallerAWorkbenchCommand())
        info->SetContextualAgregMode(ContextualBehavior::Aggregated);
    if (info && startMode == ZOLCommandMode::FromSelection && !info->IsRepeatAfterOkMode() && !editMode)
        MarkContextual(feature, info->GetContextualAgregMode() != ContextualBehavior::NotAggregated);

    if (status == kOk && command)
        command->_InsertionMode = shapeFeatureMode ? InsertionMode::Displayed : InsertionMode::JustInserted;
    return status;
}

ZOLISpecObject_var ZOLHUXUIStateCommand::GetCurrentFeat(const ZOLISpecObject_var& feature)
{
    const ZOLIMechanicalFeature_var mechanical = feature;
    const ZOLIPrtPart_var part = mechanical ? mechanical->GetPart() : nullptr;
    // A feature that is null or belongs to no part gives null.
    return part ? part->GetCurrentFeature() : nullptr;
}

ZOLStatus ZOLHUXUIStateCommand::ConvertToDatum(const ZOLISpecObject_var& feature)
{
    if (IsMultiSelection(feature))
        return ConvertChildrenToDatums(feature);
    try {
        // A thrown error becomes a message and kFail; a failure returned as a status is handed on
        // without a message.
        return ZOLSurfacicUIStateCommand::ConvertToDatum(feature);
    } catch (const ZOLError&) {
        ShowInputError("HUXUIINPUT_ERR_4550");
        return kFail;
    }
}

ZOLStatus ZOLHUXUIStateCommand::ConvertChildrenToDatums(const ZOLISpecObject_var& multiSel)
{
    ZOLRawCollint initialPositions;
    const ZOLIDescendants_var group = multiSel;
    if (!_MSManager)
        return Abend("pas de manager");
    if (Failed(_MSManager->GetRemainingRealFeatsInitialPosition(initialPositions)))
        return Abend("erreur GetRemainingRealFeatsInitialPosition");
    if (!group)
        return Abend("pb avec le multisel");

    // As many conversions as this command has added results. The list is a copy, so it does not see the datums.
    const ZOLListValZOLISpecObject_var children = group->GetDirectChildren();
    int failures = 0;
    ZOLListValZOLISpecObject_var shared;
    // With 5 children and 2 left from the start, 5 - 2 = 3 conversions are made, on children 1 to
    // 3. With no initial positions every child is converted.
    for (int index = 1; index <= children.Size() - initialPositions.Size(); ++index) {
        try {
            const ZOLStatus status = ZOLSurfacicUIStateCommand::ConvertToDatum(children[index]);
            if (Failed(status))
                return Abend("erreur a la conversion en datum");
            if (status == kFalse) {
                // The shared elements have to be collected before the result is removed, since
                // they are found through the result and its father.
                shared.AppendAll(SharedElementsOf(children[index]));
                QuillonServices::Remove(children[index]);
            }
        } catch (const ZOLError&) {
            // An error in one conversion is counted and the others go on.
            ++failures;
        }
    }
    // Waits until the loop is over, so that results already removed no longer count as users of
    // what they shared.
    RemoveUnused(shared, _MSManager->GetMatrixFeature());
    if (failures == 0)
        return kOk;
    // With 3 children, 1 failure gives the first message and 3 failures the second, which is also
    // the one for a single feature.
    ShowInputError(failures < children.Size() ? "HUXUIINPUT_ERR_4560" : "HUXUIINPUT_ERR_4550");
    return kFail;
}
