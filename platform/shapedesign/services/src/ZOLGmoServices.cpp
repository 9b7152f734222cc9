/*
 * Works on the graph of features and their inputs: removes, replaces and copies features, lists
 * contextual inputs and finds the tool in which to create. `Remove` and `RemoveIfUnusedContextual`
 * call each other, so a removal runs down the chain of inputs until it meets one that is still
 * used or not contextual. The edited feature and the description mode are single values for the
 * whole process, while diagnoses are kept with the current document.
 */
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace {

ZOLSysWeakRef<ZOLISpecObject> editedFeature;
int inputDescriptionMode = 0;

// Accepts either way of marking: the manager's mode, or the older flag that `ConvertContextual`
// replaces. Callers test this first, as a null feature gives false.
bool IsContextual(const ZOLISpecObject_var& feature)
{
    const ZOLIMmiContextualManager_var manager = feature;
    const ZOLIHUXFeatureType_var type = feature;
    return (manager && manager->IsContextual()) || (type && type->IsContextualFeature());
}

/// The geometric inputs of a feature, or of the children of a group.
ZOLListValZOLISpecObject_var InputsOf(const ZOLISpecObject_var& feature)
{
    const ZOLIInputDescription_var description = feature;
    ZOLListValZOLISpecObject_var inputs = description ? description->GetListOfInputs() : ZOLListValZOLISpecObject_var();
    // Groups may hold groups, hence the recursion. A feature used twice is listed twice, and the
    // callers allow for that.
    for (const ZOLISpecObject_var& child : ZOLFeature::Of(feature)->GetChildren())
        inputs.AppendAll(InputsOf(child));
    return inputs;
}

/// A direction or sub-element that nothing has taken does not count as a user.
bool IsUsed(const ZOLFeature& feature)
{
    // An internal user counts only if something uses it in turn. A point taken by a direction that
    // nothing has taken is therefore unused, and becomes used once a feature takes that direction.
    const auto counts = [](const ZOLFeature* user) {
        return !user->GetFeatureType().GetDefinition().internal || IsUsed(*user);
    };
    // Tries one user first, which often saves listing them all; null means that there are none.
    const ZOLFeature* first = feature.GetFirstUser();
    return first && (counts(first) || std::ranges::any_of(feature.ListUsers(), counts, ZOLFeature::Of));
}

void Redirect(ZOLFeature& user, const ZOLISpecObject_var& from, const ZOLISpecObject_var& to)
{
    // Goes through all the attributes, as the same user may refer to the feature under several
    // names.
    for (const ZOLString& name : user.ListAttributes()) {
        if (user.GetInput(name) == from) {
            user.Set(name, to);
        } else if (ZOLListValZOLISpecObject_var inputs = user.GetInputs(name); inputs.Contains(from)) {
            // `inputs` is a copy, so the change takes effect only through `Set`.
            std::replace(inputs.begin(), inputs.end(), from, to);
            user.Set(name, inputs);
        }
    }
}

/// The users of a removed feature, or of a feature that it holds, no longer refer to it; their update says what is
/// missing.
void ReleaseUsers(ZOLFeature& removed)
{
    for (const ZOLISpecObject_var& user : removed.ListUsers())
        ZOLFeature::Of(user)->LoseInput(&removed);
    // Features outside may use a child directly, so children are released at every depth.
    for (const ZOLISpecObject_var& child : removed.GetChildren())
        ReleaseUsers(*ZOLFeature::Of(child));
}

void ConvertContextual(const ZOLISpecObject_var& feature, ZOLListValZOLUnicodeString& names)
{
    if (const ZOLIHUXFeatureType_var type = feature; type && type->IsContextualFeature()) {
        type->SetContextualFeature(false);
        ZOLIMmiContextualManager_var(feature)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
        names.Append(feature->GetDisplayName());
    }
    // Goes on below a feature whether or not it was converted itself.
    for (const ZOLISpecObject_var& child : ZOLFeature::Of(feature)->GetChildren())
        ConvertContextual(child, names);
}

class SetServices : public ZOLIMmiSetServices
{
    ZOLStatus IsInOrderedSet(const ZOLISpecObject_var& feature) const override
    {
        // Asks about the father, so a body is judged by what holds it and not by being a body.
        return feature && ZOLGetOrderedTool(feature->GetFather()) ? kOk : kFalse;
    }

    ZOLStatus IsASet(const ZOLISpecObject_var& feature) const override
    {
        return ZOLIBasicTool_var(feature) ? kOk : kFalse;
    }
};

/// Each document has its own, which goes with it.
class ZOLDiagnosisCollector : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLDiagnosisCollector, ZOLBaseUnknown);

    // At most one entry for each feature, since `AddDiagnosisToCollector` drops the earlier one.
    std::vector<std::pair<ZOLISpecObject_var, ZOLBaseUnknown_var>> diagnoses;
};
// Ties the collector to the container, which is how the functions below get it by converting the
// current container.
const ZOLExtensionRow<ZOLDiagnosisCollector> collectorRow{"ZOLFeatCont"};

} // namespace

ZOLUnicodeString ZOLGmoUtilitiesServices::GetSpecDisplayName(const ZOLISpecObject_var& feature)
{
    return feature ? feature->GetDisplayName() : ZOLUnicodeString();
}

ZOLStatus ZOLGmoUtilitiesServices::Update(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&, bool)
{
    return feature ? feature->Update() : kFail;
}

// The order matters. The inputs are read while the feature still has them, and are checked only
// after it is gone, so that it no longer counts as their user. If a contextual line serves A
// alone, removing A removes the line too; if B also uses it, it stays.
ZOLStatus ZOLGmoUtilitiesServices::Remove(const ZOLISpecObject_var& feature)
{
    if (!feature)
        return kFail;
    const ZOLListValZOLISpecObject_var inputs = InputsOf(feature);
    ZOLFeature::Of(feature)->Remove();
    ReleaseUsers(*ZOLFeature::Of(feature));
    // An input listed twice is removed once, as the second call finds it already removed.
    for (const ZOLISpecObject_var& input : inputs)
        RemoveIfUnusedContextual(input);
    return kOk;
}

void ZOLGmoUtilitiesServices::RemoveIfUnusedContextual(const ZOLISpecObject_var& feature)
{
    if (!IsContextual(feature) || ZOLFeature::Of(feature)->IsRemoved() || IsUsed(*ZOLFeature::Of(feature)))
        return;
    const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    // Without settings, unused features are removed.
    if (!settings || settings->GetUnusedCtxFeatsRemovalMode() != ZOLHUXSettings::kKeepUnused)
        Remove(feature);
}

// Moves the users of one feature over to another. If C uses A and A is replaced by D, C then uses
// D; but if D is built on C, C keeps A, as the graph would otherwise close on itself.
ZOLStatus ZOLGmoUtilitiesServices::Replace(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& replacement,
                                           bool removeReplaced)
{
    if (!feature || !replacement)
        return kFail;
    ZOLFeature& replaced = *ZOLFeature::Of(feature);
    // Replacing a feature by itself asks for a change of orientation: "Inverted" goes from unset
    // or 0 to 1, and from any other value back to unset. Without the orientation flag nothing
    // changes, and the call still succeeds.
    if (feature == replacement) {
        if (const ZOLIOrientationFlag_var flag = feature; flag && flag->GetOrientationFlag())
            replaced.Set("Inverted", replaced.GetInteger("Inverted") != 0 ? ZOLAttributeValue() : ZOLAttributeValue(1));
        return kOk;
    }
    // Those on which the replacement is built keep their input, or it would depend on itself.
    for (const ZOLISpecObject_var& user : replaced.ListUsers())
        if (user != replacement && !ZOLFeature::Of(replacement)->DependsOn(*ZOLFeature::Of(user)))
            Redirect(*ZOLFeature::Of(user), feature, replacement);
    // Users that kept the feature above lose that input if it is removed here.
    return removeReplaced ? Remove(feature) : kOk;
}

bool ZOLGmoUtilitiesServices::IsFeatureInShapeBody(const ZOLISpecObject_var& feature)
{
    return feature && ZOLMecModServices::IsShapeBody(ZOLGetOrderedTool(feature->GetFather()));
}

ZOLStatus ZOLGmoUtilitiesServices::ReportBoundingBox(const ZOLISpecObject_var& source, const ZOLISpecObject_var& target)
{
    if (!source || !target)
        return kFail;
    const ZOLAttributeValue& box = ZOLFeature::Of(source)->GetProperty("ResizedBox");
    // An unset property reads as `monostate`; the target then keeps whatever it had.
    if (std::holds_alternative<std::monostate>(box))
        return kFalse;
    ZOLFeature::Of(target)->SetProperty("ResizedBox", box);
    return kOk;
}

// Appends to `children` without clearing it. If the feature uses a contextual line built on two
// contextual points, the result is the line alone, or with `recursive` the line and both points.
// An input that is not contextual ends its branch, so contextual features behind it are not found
// through it.
ZOLStatus ZOLGmoMecModServices::GetContextualChildren(const ZOLISpecObject_var& feature,
                                                      ZOLListValZOLISpecObject_var& children, bool recursive)
{
    if (!feature)
        return kFail;
    std::unordered_set<const ZOLISpecObject*> seen;
    ZOLListValZOLISpecObject_var open = InputsOf(feature);
    for (int index = 1; index <= open.Size(); ++index) {
        // Held by its own handle, since `AppendAll` may move the elements of `open`.
        const ZOLISpecObject_var input = open[index];
        if (!IsContextual(input) || !seen.insert(input.Get()).second)
            continue;
        children.Append(input);
        if (recursive)
            open.AppendAll(InputsOf(input));
    }
    return kOk;
}

ZOLStatus ZOLGmoMecModServices::GetInternalMechanicalChildren(const ZOLISpecObject_var& feature,
                                                              ZOLListValZOLISpecObject_var& children)
{
    if (!feature)
        return kFail;
    for (const ZOLISpecObject_var& element : ZOLFeature::Of(feature)->GetInternalElements())
        if (element->IsSubTypeOf(ZOLBaseTypes::kMechanicalFeature))
            children.Append(element);
    return kOk;
}

bool ZOLMecModServices::IsShapeBody(const ZOLISpecObject_var& tool)
{
    // The tool must be its own ordered tool; lying within one is not enough. Bodies of solids pass
    // that test too and are ruled out by the last condition.
    return tool && ZOLGetOrderedTool(tool) == tool && !IsAnHybridTool(tool);
}

bool ZOLMecModServices::IsAnHybridTool(const ZOLISpecObject_var& tool)
{
    return static_cast<bool>(ZOLIShapeFeatureBody_var(tool));
}

bool ZOLMecModServices::IsPrivateHUXTool(const ZOLISpecObject_var& tool)
{
    const ZOLIHUXTool_var ofWorkbench = tool;
    return ofWorkbench && ofWorkbench->GetMode() == ZOLHUXToolMode::Private;
}

ZOLISpecObject_var ZOLGmoUtilitiesHUXTool::GetCurrentHUXTool(const ZOLIContainer_var& container, bool setsOnly,
                                                             bool create, bool makeCurrent)
{
    const ZOLIPrtContainer_var partContainer = container;
    const ZOLIPrtPart_var part = partContainer ? partContainer->GetPart() : nullptr;
    if (!part)
        return nullptr;
    ZOLISpecObject_var tool = part->GetCurrentTool();
    // A suitable tool in work is returned as it is, and the part's current feature is left alone.
    if (ZOLIHUXTool_var(tool) || (tool && !setsOnly))
        return tool;

    // Forgets the refused tool, or it would be returned when no set is found.
    tool = nullptr;
    // Runs to the end so that the last set wins, and looks only at direct children, not at sets
    // within sets.
    for (const ZOLISpecObject_var& child : ZOLIDescendants_var(part)->GetDirectChildren())
        if (ZOLIMmiNonOrderedGeometricalSet_var(child))
            tool = child;
    if (!tool && create)
        tool = ZOLCreateTool(part, ZOLToolKind::GeometricalSet);
    if (makeCurrent)
        part->SetCurrentFeature(tool);
    return tool;
}

ZOLStatus ZOLGmoUtilitiesCCP::DuplicateSpec(const ZOLISpecObject_var& target, const ZOLISpecObject_var& source,
                                            const ZOLIContainer_var&, ZOLISpecObject_var& copy, bool shareParameters)
{
    if (!source)
        return kFail;
    const ZOLFeature_var original = source;
    const ZOLFeature_var duplicate = original->Duplicate(shareParameters);
    if (ZOLFeature* group = ZOLFeature::Of(target)) {
        group->InsertChild(*duplicate);
        // The group takes over the source's internal elements under their old roles, while the
        // copy goes on referring to them.
        if (shareParameters)
            for (const ZOLISpecObject_var& element : original->GetInternalElements())
                group->AttachInternal(*ZOLFeature::Of(element), ZOLFeature::Of(element)->GetRole());
    } else if (original->IsUpToDate()) {
        // Only a copy without a target is built here, and only if its source was up to date.
        duplicate->Update();
    }
    // Assigned last, so the caller may pass the same handle as source and copy; on failure it is
    // left untouched.
    copy = duplicate;
    return kOk;
}

ZOLStatus ZOLGmoDatumServices::SetDatum(const ZOLISpecObject_var& feature, bool datum)
{
    if (!feature)
        return kFail;
    ZOLFeature::Of(feature)->SetFlag("ToBecomeDatum", datum);
    return kOk;
}

bool ZOLGmoDatumServices::IsDatum(const ZOLISpecObject_var& feature)
{
    const ZOLIMf3DBehavior_var behavior = feature;
    // True for a real datum as well as for a marked feature, so clearing the mark does not make
    // this false for a datum.
    return behavior && (behavior->IsADatum() == kOk || ZOLFeature::Of(feature)->HasFlag("ToBecomeDatum"));
}

ZOLStatus ZOLGmoConvertContextual::ConvertOldContextualFeatures(const ZOLISpecObject_var& part, int& count,
                                                                ZOLListValZOLUnicodeString& names)
{
    if (!part)
        return kFail;
    // The count is taken from the size of this list, so names left from an earlier call must go
    // first.
    names.RemoveAll();
    ConvertContextual(part, names);
    count = names.Size();
    return kOk;
}

void ZOLGmoInputDescriptionSwitch::SetCurrentEditedFeature(const ZOLISpecObject_var& feature)
{
    editedFeature = feature.Get();
}

ZOLISpecObject_var ZOLGmoInputDescriptionSwitch::GetCurrentEditedFeature()
{
    return editedFeature.Get();
}

void ZOLGmoInputDescriptionSwitch::SetModeOfInputDescription(int mode)
{
    inputDescriptionMode = mode;
}

int ZOLGmoInputDescriptionSwitch::GetModeOfInputDescription()
{
    return inputDescriptionMode;
}

void ZOLGmoBuildDiagnosisAdapt::AddDiagnosisToCollector(const ZOLISpecObject_var& feature,
                                                        const ZOLBaseUnknown_var& diagnosis)
{
    // The collector is that of the current document, whichever document the feature is in. Without
    // one the diagnosis is dropped.
    if (const ZOLVar<ZOLDiagnosisCollector> collector = ZOLIContainer::GetCurrent()) {
        // The newest diagnosis replaces the feature's earlier one.
        std::erase_if(collector->diagnoses, [&](const auto& entry) { return entry.first == feature; });
        collector->diagnoses.emplace_back(feature, diagnosis);
    }
}

ZOLBaseUnknown_var ZOLGmoBuildDiagnosisAdapt::GetDiagnosisFromCollector(const ZOLISpecObject_var& feature)
{
    if (const ZOLVar<ZOLDiagnosisCollector> collector = ZOLIContainer::GetCurrent())
        for (const auto& [diagnosed, diagnosis] : collector->diagnoses)
            if (diagnosed == feature)
                return diagnosis;
    // Null stands both for no diagnosis and for no open document.
    return nullptr;
}

void ZOLGmoBuildDiagnosisAdapt::RemoveAllDiagnosesFromCollector()
{
    if (const ZOLVar<ZOLDiagnosisCollector> collector = ZOLIContainer::GetCurrent())
        collector->diagnoses.clear();
}

ZOLStatus ZOLMmiImplementServicesAccess::CreateMmiSetServices(ZOLIMmiSetServices_var& services)
{
    services = MakeComponent<SetServices>();
    return kOk;
}

void ZOLHUXListConvertUtilities::ConvertList_From_ZOLISpecObject_To_ZOLIMmiMechanicalFeature(
    const ZOLListValZOLISpecObject_var& from, ZOLListValZOLIMmiMechanicalFeature_var& to)
{
    // Replaces the contents of `to` with one entry for each feature, in the same order, converting
    // each handle on the way.
    to = ZOLListValZOLIMmiMechanicalFeature_var(std::vector<ZOLIMmiMechanicalFeature_var>(from.begin(), from.end()));
}
