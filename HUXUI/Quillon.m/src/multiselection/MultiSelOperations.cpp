/*
 * Holds the model edits behind a multi-selection: putting one around a single feature, taking it
 * away again, and filling it with copies of a matrix feature. `Wrap` followed by
 * `ShareInternalElements` is undone by `Unwrap`, and both directions move internal elements
 * through `MoveInternalElements`. The `Handles` argument chooses between the spec and the
 * mechanical interfaces of those elements. Child positions and input lists count from 1, and a
 * child position of 0 means not found.
 */
#include "MultiSelOperations.h"

#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelManager.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

namespace MultiSelOperations {
namespace {

ZOLISpecObject_var FatherOf(const ZOLISpecObject_var& feature)
{
    return feature ? feature->GetFather() : nullptr;
}

void ChangeFather(const ZOLIMechanicalFeature_var& feature, const ZOLIMechanicalFeature_var& father)
{
    if (feature && father)
        feature->ChangeFather(father);
}

// The newer interface is used only for mechanical handles; in every other case the older one is
// asked. A feature with neither gives an empty list. The result is a separate list, so the caller
// can move the elements while looping over it.
ZOLListValZOLISpecObject_var InternalElementsOf(const ZOLISpecObject_var& feature, Handles handles)
{
    ZOLListValZOLISpecObject_var elements;
    if (const ZOLIHUXUseMultiSelAccess_var newer = feature; newer && handles == Handles::Mechanical) {
        ZOLListValZOLIMmiMechanicalFeature_var mechanical;
        newer->GetInternalElements(mechanical);
        for (const ZOLIMmiMechanicalFeature_var& element : mechanical)
            elements.Append(element);
    } else if (const ZOLIHUXMultiSelAccess_var access = feature) {
        access->GetInternalElements(elements);
    }
    return elements;
}

/// Moves those of the feature's internal elements that `from` holds; each keeps its attribute name.
void MoveInternalElements(const ZOLISpecObject_var& feature, const ZOLINewDescendants_var& from,
                          const ZOLINewDescendants_var& to, Handles handles)
{
    if (!from || !to)
        return;
    for (const ZOLISpecObject_var& element : InternalElementsOf(feature, handles)) {
        if (FatherOf(element) != from)
            continue;
        // The name must be read before the move, while `from` still holds the element.
        const ZOLString name = from->GetAttributeName(element);
        if (const ZOLIMmiMechanicalFeature_var mechanical = element; mechanical && handles == Handles::Mechanical)
            mechanical->ChangeFather(to);
        else
            to->Attach(element, name);
        // A multi-selection keeps its own account of real features, so an element that arrives
        // under the feature list name is also registered there.
        if (const ZOLIHUXMultiSel_var multiSel = to; multiSel && name == kFeatureList)
            multiSel->AddRealFeature(element);
    }
}

// The feature becomes the current edited one in any case; the cache is reset only if its input
// description is the caching adaptor.
void ForgetInputDescription(const ZOLISpecObject_var& feature)
{
    constexpr int kWholeCache = 2;
    ZOLGmoInputDescriptionSwitch::SetCurrentEditedFeature(feature);
    if (auto* cache = ZOLSysDynamicCast<ZOLMmrCacheInputDescriptionAdaptor>(ZOLIInputDescription_var(feature).Get()))
        cache->ResetCache(kWholeCache);
}

} // namespace

ZOLIHUXMultiSel_var Wrap(const ZOLIHUXMultiSelFactory_var& factory, const ZOLISpecObject_var& feature)
{
    const ZOLIDescendants_var siblings = FatherOf(feature);
    const ZOLIHUXMultiSel_var multiSel = siblings && factory ? factory->CreateMultiSel() : nullptr;
    if (!multiSel)
        return nullptr;
    // The multi-selection takes the feature's place among its siblings. This comes before the
    // change of father, because the position can be looked up only while the feature is still a
    // child there.
    siblings->AddChild(multiSel, siblings->GetPosition(feature));
    ChangeFather(feature, multiSel);
    return multiSel;
}

void ShareInternalElements(const ZOLISpecObject_var& feature, const ZOLIHUXMultiSel_var& multiSel, Handles handles)
{
    MoveInternalElements(feature, feature, multiSel, handles);
}

// Takes the first child without counting, so the caller must know that there is at most one. Null
// is returned if the multi-selection has no father that can hold the result later.
ZOLISpecObject_var OnlyResultOf(const ZOLIHUXMultiSel_var& multiSel)
{
    const ZOLINewDescendants_var children = multiSel;
    return children && ZOLIDescendants_var(FatherOf(multiSel)) ? children->GetChildAtPosition(1) : nullptr;
}

void Unwrap(const ZOLIHUXMultiSel_var& multiSel, const ZOLISpecObject_var& result, Handles handles)
{
    if (handles == Handles::Spec)
        ForgetInputDescription(result);
    const ZOLIDescendants_var siblings = FatherOf(multiSel);
    ChangeFather(result, siblings);
    // The result goes right behind the multi-selection: if that is at 3, the result is placed at
    // 4. The multi-selection itself stays in the tree, and removing it is left to the caller.
    siblings->AddChild(result, siblings->GetPosition(multiSel) + 1);
    MoveInternalElements(result, multiSel, result, handles);
}

ZOLISpecObject_var AppendCopy(const ZOLIHUXMultiSel_var& multiSel, const ZOLISpecObject_var& matrix)
{
    ZOLISpecObject_var copy;
    ZOLGmoUtilitiesCCP::DuplicateSpec(multiSel, matrix, matrix->GetFeatContainer(), copy, /*shareParameters=*/true);
    return copy;
}

// Makes one copy per first input and pairs the second inputs by index. With first inputs A, B, C
// and the single second input X, copy 1 gets A and X, while copies 2 and 3 get only B and C. The
// matrix itself loses both its inputs.
void CopyMatrix(const ZOLIHUXMultiSel_var& multiSel, const ZOLISpecObject_var& matrix,
                const ZOLListValZOLISpecObject_var& firstInputs, const ZOLListValZOLISpecObject_var& secondInputs)
{
    if (!matrix || !ZOLIDescendants_var(multiSel))
        return;
    // The copies must not inherit the inputs of the matrix.
    if (const ZOLIHUXMultiSelAccess_var access = matrix) {
        access->SetInput(nullptr, kFirstList);
        access->SetInput(nullptr, kSecondList);
    }
    for (int i = 1; i <= firstInputs.Size(); ++i) {
        const ZOLIHUXMultiSelAccess_var copy = AppendCopy(multiSel, matrix);
        if (!copy || !firstInputs[i])
            continue;
        copy->SetInput(firstInputs[i], kFirstList);
        if (i <= secondInputs.Size() && secondInputs[i])
            copy->SetInput(secondInputs[i], kSecondList);
    }
}

// The mode is written only when it differs, so a repeated call does not touch the model.
void SetToolMode(const ZOLIHUXMultiSel_var& multiSel, ZOLHUXToolMode mode)
{
    if (const ZOLIHUXTool_var tool = multiSel; tool && tool->GetMode() != mode)
        tool->SetMode(mode);
}

void BindMatrix(const ZOLISpecObject_var& matrix, const ZOLIHUXMultiSel_var& multiSel)
{
    if (const ZOLIHUXMultiSelMatrixManager_var manager = matrix)
        manager->SetMultiSel(multiSel);
}

bool IsRealFeature(const ZOLISpecObject_var& multiSel, const ZOLISpecObject_var& element)
{
    const ZOLIDescendants_var children = multiSel;
    return element && children && ZOLIHUXMultiSel_var(multiSel) && children->GetPosition(element) != 0;
}

} // namespace MultiSelOperations
