/*
 * Opens, edits and closes a multi-selection on behalf of a command, through one template that
 * serves two interfaces with different kinds of feature handle. InitializeMultiSelection binds
 * _MultiSel, which the editing and query methods need: they answer kFail while it is null.
 * ValidateMultiSelection turns virtual results into features and then removes those marked for
 * destruction. FinalizeMultiSelection either keeps the group or puts its single result in its
 * place. The two managers differ in how they convert virtual features, and the class object at the
 * end creates the first of them.
 */
#include "multiselection/ZOLHUXMultiSelManager.h"

#include "MultiSelOperations.h"

#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <array>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

using namespace MultiSelOperations;

ZOL_IMPLEMENT_CLASS(ZOLHUXMultiSelManager, ZOLIHUXMultiSelManager);
ZOL_IMPLEMENT_CLASS(ZOLEHUXUseMultiSelManager, ZOLIHUXUseMultiSelManager);
ZOL_IMPLEMENT_META(ClassObjectZOLHUXMultiSelManager, Implementation, nullptr, "ZolNull");

namespace {

// Decides at compile time how results are counted, shared and unwrapped; an interface other than
// ZOLIHUXMultiSelManager gets Mechanical.
template <class Interface>
constexpr Handles kHandles = std::is_same_v<Interface, ZOLIHUXMultiSelManager> ? Handles::Spec : Handles::Mechanical;

void HandOut(ZOLListValZOLISpecObject_var from, ZOLListValZOLISpecObject_var& to)
{
    to = std::move(from);
}

void HandOut(const ZOLListValZOLISpecObject_var& from, ZOLListValZOLIMmiMechanicalFeature_var& to)
{
    ZOLHUXListConvertUtilities::ConvertList_From_ZOLISpecObject_To_ZOLIMmiMechanicalFeature(from, to);
}

/// Runs a query of the multi-selection, and gives its lists to the caller in the caller's kind of handle.
template <class Query, class... Lists>
ZOLStatus Ask(const ZOLIHUXMultiSel_var& multiSel, Query query, Lists&... lists)
{
    if (!multiSel)
        return kFail;
    // The multi-selection answers in ZOLISpecObject lists whatever the caller uses, so there is
    // one temporary list for each list of the caller. GetImpactedFeatures, for example, gets three
    // of them, spread by std::apply into three arguments after the object.
    std::array<ZOLListValZOLISpecObject_var, sizeof...(Lists)> answers;
    const ZOLStatus status = std::apply(std::bind_front(query, multiSel.Get()), answers);
    // The comma fold runs from left to right, so the first answer goes to the caller's first list.
    // The lists are handed out even when the query failed, so the status has to be checked before
    // they are used.
    auto answer = answers.begin();
    (HandOut(std::move(*answer++), lists), ...);
    return status;
}

void SetContextualInputsHidden(const ZOLIDescendants_var& multiSel, bool hidden)
{
    if (multiSel)
        for (const ZOLISpecObject_var& child : multiSel->GetDirectChildren())
            QuillonServices::ManageContextualFeatureVisu(child, hidden);
}

ZOLIHUXMultiSel_var CreateInModel(const ZOLIHUXMultiSelFactory_var& factory)
{
    const ZOLIHUXMultiSel_var multiSel = factory ? factory->CreateMultiSel() : nullptr;
    if (const ZOLIHUXProceduralView_var view = multiSel)
        view->InsertInProceduralView();
    return multiSel;
}

// Ends the private phase that InitializeMultiSelection began: the tool mode becomes public and the
// contextual inputs are hidden again. The handle must not be null.
ZOLStatus KeepAsGroup(const ZOLIHUXMultiSel_var& multiSel)
{
    SetToolMode(multiSel, ZOLHUXToolMode::Public);
    QuillonServices::DefineInWorkObject(multiSel);
    SetContextualInputsHidden(multiSel, true);
    multiSel->CleanUp();
    return kOk;
}

ZOLStatus ReplaceByOnlyResult(const ZOLIHUXMultiSel_var& multiSel, Handles handles)
{
    const ZOLISpecObject_var result = OnlyResultOf(multiSel);
    // Tested before anything is changed, so on kFail the group is still whole.
    if (!ZOLIMechanicalFeature_var(result))
        return kFail;
    // Has to come before the group is removed, since it works on both the group and its result.
    // The work object is set to the result afterwards, when the group is gone.
    Unwrap(multiSel, result, handles);
    multiSel->CleanUp();
    ZOLGmoUtilitiesServices::Remove(multiSel);
    QuillonServices::DefineInWorkObject(result);
    QuillonServices::ManageContextualFeatureVisu(result, /*hide=*/true);
    return kOk;
}

} // namespace

// There are three ways to get the group: without a feature a new one is created, a feature that
// already is a multi-selection is taken as it is, and another feature is wrapped in a new group
// with which its internal elements are shared. On failure neither the caller's handle nor
// _MultiSel is changed.
template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::InitializeMultiSelection(const ZOLBaseUnknown_var& container,
                                                                       const Feature& other, const Feature& matrix,
                                                                       Feature& multiSel)
{
    const ZOLIHUXMultiSelFactory_var factory = ZOLIContainer_var(container);
    ZOLIHUXMultiSel_var bound = other;
    if (!other) {
        bound = CreateInModel(factory);
    } else if (!bound) {
        bound = Wrap(factory, other);
        ShareInternalElements(other, bound, kHandles<Interface>);
    }
    if (!bound)
        return kFail;

    multiSel = _MultiSel = bound;
    SetToolMode(_MultiSel, ZOLHUXToolMode::Private);
    _MultiSel->Complete();
    SetContextualInputsHidden(_MultiSel, false);
    BindMatrix(matrix, _MultiSel);
    return kOk;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::FinalizeMultiSelection()
{
    if (!_MultiSel)
        return kFail;
    // The Spec manager counts real features, the other one counts children. A count of 1 dissolves
    // the group; 0, 2 or more keep it.
    const int count = kHandles<Interface> == Handles::Spec ? _MultiSel->GetNumberOfRealFeatures()
                                                           : ZOLINewDescendants_var(_MultiSel)->GetNumberOfChildren();
    return count == 1 ? ReplaceByOnlyResult(_MultiSel, kHandles<Interface>) : KeepAsGroup(_MultiSel);
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::ValidateMultiSelection(const Feature& matrix)
{
    if (!_MultiSel)
        return kFail;
    _MultiSel->SetPositionsAndStates(nullptr, nullptr);
    List firstInputs, secondInputs;
    GetVirtualInputs(firstInputs, secondInputs);
    // The conversion is the manager's own. It runs before the features to destroy are asked for,
    // and the status returned is that of this later query.
    this->ConvertVirtualFeatures(matrix, firstInputs, secondInputs);

    List removed;
    const ZOLStatus status = GetFeaturesToDestroy(removed);
    for (const Feature& feature : removed)
        QuillonServices::Remove(feature);
    return status;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::CheckMultiOutputFeature(const ZOLBaseUnknown_var& object, const void*,
                                                                      const Feature& feature)
{
    return QuillonServices::CheckMultioutput(object, feature);
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::DeclareInList(const Feature& feature, int index)
{
    return _MultiSel ? _MultiSel->Declare(feature, index) : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::DeclareFeature(const Feature& feature)
{
    return _MultiSel ? _MultiSel->Declare(feature) : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::ReplaceInList(const Feature& oldFeature, const Feature& newFeature,
                                                            int index)
{
    return _MultiSel ? _MultiSel->Replace(oldFeature, newFeature, index) : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::RemoveFromList(const Feature& feature, int index)
{
    return _MultiSel ? _MultiSel->Remove(feature, index) : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::RemoveAllFromList(int index)
{
    return _MultiSel ? _MultiSel->RemoveAll(index) : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::ReferenceElementChanged()
{
    return _MultiSel ? _MultiSel->ReferenceElementChanged() : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::SetPositionsAndStates(const ZOLRawCollint* positions,
                                                                    const ZOLListValResultState* states)
{
    return _MultiSel ? _MultiSel->SetPositionsAndStates(positions, states) : kFail;
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::GetVirtualInputs(List& first, List& second)
{
    return Ask(_MultiSel, &ZOLIHUXMultiSel::GetVirtualInputs, first, second);
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::GetFeaturesToDestroy(List& features)
{
    return Ask(_MultiSel, &ZOLIHUXMultiSel::GetFeaturesToDestroy, features);
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::GetInputList(List& elements, int index)
{
    // The index follows the list in GetInputList, while Ask binds the leading argument alone, so
    // the lambda carries the index.
    const auto query = [index](ZOLIHUXMultiSel* multiSel, auto& answer) {
        return multiSel->GetInputList(answer, index);
    };
    return Ask(_MultiSel, query, elements);
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::GetRealFeatures(List& features)
{
    return Ask(_MultiSel, &ZOLIHUXMultiSel::GetRealFeatures, features);
}

template <class Interface>
ZOLStatus ZOLHUXMultiSelComponent<Interface>::GetImpactedFeatureLists(List& realFeatures, List& firstInputs,
                                                                      List& secondInputs)
{
    return Ask(_MultiSel, &ZOLIHUXMultiSel::GetImpactedFeatures, realFeatures, firstInputs, secondInputs);
}

// The member definitions are in a source file, so other translation units can link only against
// the instantiations made here.
template class ZOLHUXMultiSelComponent<ZOLIHUXMultiSelManager>;
template class ZOLHUXMultiSelComponent<ZOLIHUXUseMultiSelManager>;

ZOLStatus ZOLHUXMultiSelManager::ConvertVirtualFeatures(const Feature& matrix, List& firstInputs, List& secondInputs)
{
    if (!_MultiSel)
        return kFail;
    // Exchanging hands the contents over and leaves the caller's lists empty, as the other manager
    // does with RemoveAll.
    CopyMatrix(_MultiSel, matrix, std::exchange(firstInputs, {}), std::exchange(secondInputs, {}));
    return kOk;
}

ZOLStatus ZOLEHUXUseMultiSelManager::ConvertVirtualFeatures(const Feature& matrix, List& firstInputs,
                                                            List& secondInputs)
{
    if (!_MultiSel)
        return kFail;
    // One copy of the matrix is appended for each first input; with three first and two second
    // inputs, the third copy is given its first input alone. A null matrix skips the loop, yet the
    // lists are still emptied and kOk is returned.
    for (int i = 1; matrix && i <= firstInputs.Size(); ++i) {
        const auto giveInputs = [&](const ZOLIHUXUseMultiSelAccess_var& access) {
            if (!access)
                return;
            access->SetInput(firstInputs[i], kFirstList);
            if (i <= secondInputs.Size())
                access->SetInput(secondInputs[i], kSecondList);
        };
        // The matrix is given the inputs before it is copied, so that the copy is made from a
        // matrix that already has this entry's inputs; the copy is then given them too.
        giveInputs(matrix);
        giveInputs(AppendCopy(_MultiSel, matrix));
    }
    firstInputs.RemoveAll();
    secondInputs.RemoveAll();
    return kOk;
}

ZOLStatus ClassObjectZOLHUXMultiSelManager::CreateInstance(ZOLBaseUnknown* outer, const IID& id, void** object)
{
    // An outer object means aggregation, which is refused before anything is created.
    return outer ? kNoAggregation : MakeComponent<ZOLHUXMultiSelManager>()->QueryInterface(id, object);
}

ZOLStatus ZOLDllGetClassObject(const CLSID& classId, const IID& id, void** object)
{
    if (classId != CLSID_ZOLHUXMultiSelManagerComponent)
        return kNotImplemented;
    return MakeComponent<ClassObjectZOLHUXMultiSelManager>()->QueryInterface(id, object);
}
