/*
 * Runs a multi-selection for a command, from its setup through the edits of two input lists to the
 * final features. Most calls are forwarded to `_MultiSel` and give kFail when there is none.
 * `ValidateResults` turns virtual results into real copies of the matrix, and `FinalizeMultisel`
 * then either keeps the multi-selection or reduces it to `_FinalFeature`. In the second case
 * `_MultiSel` becomes null, and `GetMultiSel` and `GetRealFeaturesList` answer with the final
 * feature. Initial pick and show states must be stored before features are added or removed.
 */
#include "multiselection/ZOLHUXMSManager.h"

#include "MultiSelOperations.h"
#include "ResultPreviews.h"

#include "platform/core/ZOLTrace.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <functional>
#include <utility>

using namespace MultiSelOperations;

ZOL_IMPLEMENT_CLASS(ZOLHUXMSManager, ZOLBaseUnknown);

namespace {

// The answers stand in the order of the real features, so answer 2 belongs to the second feature.
// That order is what the initial positions refer to later. No multi-selection gives an empty list.
template <class Predicate>
ZOLList<bool> TestEachRealFeature(const ZOLIHUXMultiSel_var& multiSel, Predicate holds)
{
    ZOLListValZOLISpecObject_var features;
    if (multiSel)
        multiSel->GetRealFeatures(features);
    ZOLList<bool> answers;
    for (const ZOLISpecObject_var& feature : features)
        answers.Append(holds(feature));
    return answers;
}

// The result must not be null. The old selection is cleared first, so a list that lacks the input
// ends with no line selected.
void SelectLineOfInput(ZOLHUXUISelectorList* list, const ZOLIHUXMultiSelAccess_var& result, int index)
{
    if (!list)
        return;
    ZOLISpecObject_var input;
    result->GetInput(input, index);
    list->ClearSelect();
    if (const int position = list->GetFeatures().Locate(input))
        list->SetSelect(position - 1);
}

} // namespace

// The geometric factory may be null at this point: `InitializeManager` tests for it, and
// `ResultPreviews` skips its removals without one. The status of the setup is not visible to the
// caller, which is why the other methods test `_MultiSel` themselves.
ZOLHUXMSManager::ZOLHUXMSManager(const ZOLISpecObject_var& matrix, const ZOLISpecObject_var& other)
    : _Previews(std::make_unique<ResultPreviews>(QuillonServices::GetCurrentGeoFactory()))
{
    InitializeManager(matrix, other);
}

// Previews go first, then the multi-selection's temporary state, then the matrix. The matrix given
// to the constructor is removed from the model here, so it must not be used after the manager is
// gone.
ZOLHUXMSManager::~ZOLHUXMSManager()
{
    _Previews.reset();
    if (_MultiSel)
        _MultiSel->CleanUp();
    if (_MatrixFeature)
        QuillonServices::Remove(_MatrixFeature);
}

ZOLStatus ZOLHUXMSManager::InitializeManager(const ZOLISpecObject_var& matrix, const ZOLISpecObject_var& other)
{
    // Nothing is stored before this test, so after this failure the destructor has no matrix to
    // remove.
    if (!QuillonServices::GetCurrentGeoFactory() || !matrix)
        return kFail;
    _MatrixFeature = matrix;
    _MultiSel = matrix;
    if (_MultiSel)
        return kFail;
    const ZOLIHUXMultiSelFactory_var factory = ZOLGuiBasicUtilitiesServices::GetCurrentHUXMultiSelFactory();
    if (!factory)
        return kFail;

    // There are three cases: no `other` gives a new multi-selection, an `other` that is one
    // already is taken over for edition, and any other feature is wrapped below.
    _MultiSel = other ? ZOLIHUXMultiSel_var(other) : factory->CreateMultiSel();
    if (other && !_MultiSel) {
        _MultiSel = Wrap(factory, other);
        if (_MultiSel && ZOLGmoUtilitiesServices::IsFeatureInShapeBody(_MultiSel))
            SetToolMode(_MultiSel, ZOLHUXToolMode::Ordered);
        // The wrapped feature's internal elements move up to the multi-selection. If wrapping
        // failed, the null target makes this do nothing.
        ShareInternalElements(other, _MultiSel, Handles::Spec);
    }
    SetToolMode(_MultiSel, ZOLHUXToolMode::Private);
    // The status is kept until after the matrix is bound, so the binding takes place even when
    // completion fails.
    const ZOLStatus status = _MultiSel ? _MultiSel->Complete() : kFail;
    BindMatrix(matrix, _MultiSel);
    return status;
}

// The flag is ignored. Previews shown in the former ISO are taken out of it.
void ZOLHUXMSManager::SetMisc(ZOLISO* iso, bool)
{
    _Previews->ShowIn(iso);
}

// The input lists

bool ZOLHUXMSManager::CanUseList(int index) const
{
    // The list methods rely on this one test both for a valid index and for `_MultiSel` not being
    // null.
    return _MultiSel && (index == kFirstList || index == kSecondList);
}

ZOLStatus ZOLHUXMSManager::Declare(const ZOLISpecObject_var& feature, bool replaceMode)
{
    return Declare(feature, kFirstList, replaceMode);
}

ZOLStatus ZOLHUXMSManager::Declare(const ZOLISpecObject_var& feature, int index, bool replaceMode)
{
    if (!CanUseList(index))
        return kFail;
    const std::optional<ZOLStatus> rerouted = RerouteSingleFeature(feature, index, replaceMode);
    return rerouted ? *rerouted : _MultiSel->Declare(feature, index);
}

// Handles the cases where a declared feature should go into what exists rather than be added to
// the list. An empty optional means that no case applied and the normal declaration must follow; a
// status, even a failed one, is final. The caller must have checked the index and `_MultiSel`.
std::optional<ZOLStatus> ZOLHUXMSManager::RerouteSingleFeature(const ZOLISpecObject_var& feature, int index,
                                                               bool replaceMode)
{
    if (replaceMode) {
        ZOLListValZOLISpecObject_var list;
        GetMSList(list, index);
        // Replacing is clear only when the list holds exactly one feature. With none or several,
        // the new feature is declared like any other.
        return list.Size() == 1 ? std::optional(Replace(list[1], feature, index)) : std::nullopt;
    }
    if (_MultiSel->GetNumberOfRealFeatures() != 1)
        return std::nullopt;
    const ZOLIHUXMultiSelAccess_var result = ZOLIDescendants_var(_MultiSel)->GetChildAtPosition(1);
    ZOLISpecObject_var input;
    // A single real feature that lacks this input gets it directly. For example, a result with a
    // first input but no second takes the feature declared in the second list. If the input is
    // already filled, the normal declaration follows.
    if (!result || Failed(result->GetInput(input, index)) || input)
        return std::nullopt;
    return result->SetInput(feature, index);
}

ZOLStatus ZOLHUXMSManager::Remove(const ZOLISpecObject_var& feature, int index)
{
    return CanUseList(index) ? _MultiSel->Remove(feature, index) : kFail;
}

ZOLStatus ZOLHUXMSManager::RemoveAll(int index)
{
    return CanUseList(index) ? _MultiSel->RemoveAll(index) : kFail;
}

ZOLStatus ZOLHUXMSManager::Replace(const ZOLISpecObject_var& oldFeature, const ZOLISpecObject_var& newFeature,
                                   int index)
{
    return CanUseList(index) ? _MultiSel->Replace(oldFeature, newFeature, index) : kFail;
}

ZOLStatus ZOLHUXMSManager::GetMSList(ZOLListValZOLISpecObject_var& list, int index) const
{
    return CanUseList(index) ? _MultiSel->GetInputList(list, index) : kFail;
}

// On failure the caller's size is left unchanged.
ZOLStatus ZOLHUXMSManager::GetMSListSize(int& size, int index) const
{
    ZOLListValZOLISpecObject_var list;
    const ZOLStatus status = GetMSList(list, index);
    if (Succeeded(status))
        size = list.Size();
    return status;
}

// The results

ZOLISpecObject_var ZOLHUXMSManager::GetMultiSel() const
{
    return _FinalFeature ? _FinalFeature : ZOLISpecObject_var(_MultiSel);
}

ZOLStatus ZOLHUXMSManager::GetRealFeaturesList(ZOLListValZOLISpecObject_var& list) const
{
    if (!_FinalFeature)
        return _MultiSel ? _MultiSel->GetRealFeatures(list) : kFail;
    // The final feature is added behind whatever the caller's list already holds; the list is not
    // emptied here.
    list.Append(_FinalFeature);
    return kOk;
}

ZOLStatus ZOLHUXMSManager::IsThereAnyFeatureManaged(bool& any) const
{
    if (!_MultiSel)
        return kFail;
    any = _MultiSel->IsThereAnyFeatureManaged();
    return kOk;
}

ZOLStatus ZOLHUXMSManager::GetImpactedFeatures(ZOLListValZOLISpecObject_var& realFeatures,
                                               ZOLListValZOLISpecObject_var& firstInputs,
                                               ZOLListValZOLISpecObject_var& secondInputs) const
{
    // The three lists are emptied even when there is no multi-selection, so callers never see
    // entries from an earlier call.
    realFeatures = firstInputs = secondInputs = {};
    return _MultiSel ? _MultiSel->GetImpactedFeatures(realFeatures, firstInputs, secondInputs) : kFail;
}

ZOLStatus ZOLHUXMSManager::GetImpactedFeatures(ZOLListValZOLISpecObject_var& realFeatures,
                                               ZOLListValZOLISpecObject_var& firstInputs) const
{
    ZOLListValZOLISpecObject_var secondInputs;
    return GetImpactedFeatures(realFeatures, firstInputs, secondInputs);
}

ZOLStatus ZOLHUXMSManager::GetResults(ZOLListValZOLISpecObject_var& results) const
{
    return _MultiSel ? _MultiSel->GetResults(results) : kFail;
}

ZOLStatus ZOLHUXMSManager::GetResults(ZOLListValZOLISpecObject_var& impactedFeatures,
                                      ZOLListValZOLISpecObject_var& results, ZOLListValZOLISpecObject_var& firstInputs,
                                      ZOLListValZOLISpecObject_var& secondInputs) const
{
    // The status of this call is not used; the one returned speaks for the results alone.
    GetImpactedFeatures(impactedFeatures, firstInputs, secondInputs);
    return GetResults(results);
}

ZOLStatus ZOLHUXMSManager::RefElementChanged()
{
    return _MultiSel ? _MultiSel->ReferenceElementChanged() : kFail;
}

ZOLStatus ZOLHUXMSManager::RegenerateDeletedFeatures()
{
    return _MultiSel ? _MultiSel->RegenerateDeletedFeatures() : kFail;
}

// The multi-selection only reports which features it had regenerated; removing them from the model
// is done here.
ZOLStatus ZOLHUXMSManager::CancelDeletedFeaturesRegeneration()
{
    ZOLListValZOLISpecObject_var regenerated;
    const ZOLStatus status = _MultiSel ? _MultiSel->CancelRegeneration(regenerated) : kFail;
    for (const ZOLISpecObject_var& feature : regenerated)
        QuillonServices::Remove(feature);
    return status;
}

ZOLStatus ZOLHUXMSManager::SetDeleteTempChildren(const ZOLISpecObject_var& feature)
{
    return _MultiSel ? _MultiSel->SetDeleteTempChildren(feature) : kFail;
}

ZOLStatus ZOLHUXMSManager::DeleteTempChildren()
{
    return _MultiSel ? _MultiSel->DeleteTempChildren() : kFail;
}

// Succeeds only when the agent holds exactly one value and the leaf of its path is a direct child
// of the multi-selection. `child` is written only in that case, and the lines of its inputs are
// then selected in the two lists. Either list may be null.
bool ZOLHUXMSManager::IsAnInternalOfMO(ZOLHUXUIFeatureAgent* agent, ZOLISpecObject_var& child,
                                       ZOLHUXUISelectorList* list1, ZOLHUXUISelectorList* list2) const
{
    const ZOLSO* values = agent ? agent->GetListOfValues() : nullptr;
    if (!values || values->GetSize() != 1)
        return false;
    const ZOLIHUXMultiSelAccess_var picked = (*values)[0]->GetLeaf();
    // This also refuses a leaf without input access, since `picked` is then null, and so protects
    // the two calls below.
    if (!IsRealFeature(_MultiSel, picked))
        return false;
    SelectLineOfInput(list1, picked, kFirstList);
    SelectLineOfInput(list2, picked, kSecondList);
    child = picked;
    return true;
}

// From virtual results to the end

ZOLStatus ZOLHUXMSManager::ConvertVirtFeatsToRealFeats()
{
    if (!_MultiSel || !_MatrixFeature)
        return kFail;
    SetToolMode(_MultiSel, ZOLHUXToolMode::Private);
    ZOLListValZOLISpecObject_var firstInputs, secondInputs;
    _MultiSel->GetVirtualInputs(firstInputs, secondInputs);
    // This leaves the matrix without inputs, so they have to be set again before it can be used
    // for another result.
    CopyMatrix(_MultiSel, _MatrixFeature, firstInputs, secondInputs);
    return kOk;
}

// The previews are dropped before real features take their place. Conversion runs even if that
// fails, but a failed clearing is what gets reported.
ZOLStatus ZOLHUXMSManager::ValidateResults()
{
    const ZOLStatus cleared = SetVirtFeatsPreviewsToNull();
    const ZOLStatus converted = ConvertVirtFeatsToRealFeats();
    return Failed(cleared) ? cleared : converted;
}

ZOLStatus ZOLHUXMSManager::DestroyRealFeats()
{
    ZOLListValZOLISpecObject_var removed;
    const ZOLStatus status = _MultiSel ? _MultiSel->GetFeaturesToDestroy(removed) : kFail;
    for (const ZOLISpecObject_var& feature : removed) {
        // In a shape body the feature had absorbed its input, which now stands for itself again.
        const ZOLIInputDescription_var description = feature;
        // The main input is read from the feature's own description, so showing it must come
        // before the feature is removed.
        ZOLISpecObject_var input;
        if (description && ZOLGmoUtilitiesServices::IsFeatureInShapeBody(feature) &&
            Succeeded(description->GetMainInput(input)))
            ZOLHUXUIShow(input);
        QuillonServices::Remove(feature);
    }
    return status;
}

// Three real features stay grouped: the multi-selection becomes public and works as a contextual
// container, and the two flags have no effect. With a single real feature the multi-selection is
// dissolved, and the feature takes over as the final result.
ZOLStatus ZOLHUXMSManager::FinalizeMultisel(bool groupInput, bool fromOtherCommand)
{
    if (!_MultiSel)
        return kFail;
    if (_MultiSel->GetNumberOfRealFeatures() > 1) {
        SetToolMode(_MultiSel, ZOLHUXToolMode::Public);
        if (const ZOLIMmiContextualManager_var contextual = _MultiSel)
            contextual->SetContextualMode(ZOLIMmiContextualManager::Mode::Container);
        return kOk;
    }

    _FinalFeature = OnlyResultOf(_MultiSel);
    // The result has to leave the multi-selection before that is removed further down, otherwise
    // it would still be a child of the removed object.
    if (ZOLIMechanicalFeature_var(_FinalFeature))
        Unwrap(_MultiSel, _FinalFeature, Handles::Spec);
    ReportGraphicAttributes();
    // An undo can bring the multi-selection back; it must not remember this command then.
    _MultiSel->CleanUp();
    // The member is already null when the removal starts, so from here on the methods and the
    // destructor no longer reach the removed object.
    QuillonServices::Remove(std::exchange(_MultiSel, nullptr));

    const ZOLIPrtManagement_var part = QuillonServices::GetCurrentPart();
    // The result becomes the object in work only inside a shape body, and not when another command
    // drives this one, which then keeps its own object in work.
    if (part && !fromOtherCommand && ZOLGmoUtilitiesServices::IsFeatureInShapeBody(_FinalFeature))
        part->DefineInWorkObject(_FinalFeature);
    if (groupInput)
        ZOLGmoUtilitiesServices::ManageAsGroupInput(_FinalFeature);
    return kOk;
}

// How the real features were at the start

ZOLStatus ZOLHUXMSManager::StoreInitialPickStatusForRealFeats()
{
    // The test is negated, so the stored answers mean pickable, whereas the show status below
    // stores hidden.
    _InitiallyPickable = TestEachRealFeature(_MultiSel, std::not_fn(QuillonServices::ZOLHUXUIIsInNoPick));
    return kOk;
}

ZOLStatus ZOLHUXMSManager::StoreInitialShowStatusForRealFeats()
{
    _InitiallyHidden = TestEachRealFeature(_MultiSel, QuillonServices::ZOLHUXUIIsInNoShow);
    return kOk;
}

ZOLStatus ZOLHUXMSManager::GetInitialPickStatusForRemainingRealFeats(ZOLListValZOLISpecObject_var& pickable) const
{
    return ListRemainingRealFeats(_InitiallyPickable, pickable);
}

// Unlike the pick status, this still answers after the multi-selection has been dissolved: the
// list then holds the final feature or nothing.
ZOLStatus ZOLHUXMSManager::GetInitialShowStatusForRemainingRealFeats(ZOLListValZOLISpecObject_var& hidden) const
{
    if (_MultiSel)
        return ListRemainingRealFeats(_InitiallyHidden, hidden);
    hidden.RemoveAll();
    if (_FinalFeature && !_InitiallyHidden.IsEmpty() && _InitiallyHidden[1])
        hidden.Append(_FinalFeature);
    return kOk;
}

// Matches the features that are left with the answers stored at the start. Say the answers were
// true, false, true and the first feature has gone: the positions are 2 and 3, so the first
// remaining feature is skipped and the second is listed. The output list is emptied even on
// failure.
ZOLStatus ZOLHUXMSManager::ListRemainingRealFeats(const ZOLList<bool>& wanted,
                                                  ZOLListValZOLISpecObject_var& features) const
{
    features.RemoveAll();
    ZOLRawCollint positions;
    ZOLListValZOLISpecObject_var remaining;
    if (!_MultiSel || Failed(_MultiSel->GetInitialPositions(positions)) ||
        Failed(_MultiSel->GetRealFeatures(remaining)))
        return kFail;
    // Positions and remaining features run in parallel. A position beyond the stored answers has
    // no initial state and is left out, which also covers the case where nothing was stored.
    for (int i = 1; i <= positions.Size(); ++i)
        if (positions[i] <= wanted.Size() && wanted[positions[i]])
            features.Append(remaining[i]);
    return kOk;
}

// Positions refer to the order of the real features at the start. Unlike in the other queries, a
// failure is also logged, whether the multi-selection is absent or its own call fails.
ZOLStatus ZOLHUXMSManager::GetRemainingRealFeatsInitialPosition(ZOLRawCollint& positions) const
{
    if (_MultiSel && Succeeded(_MultiSel->GetInitialPositions(positions)))
        return kOk;
    ZOLSysLogAbend("pb lors de la recup des pos. initiales des features reels restant");
    return kFail;
}
