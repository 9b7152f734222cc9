#pragma once

// The multi-selection services as components, for callers that reach them through the component model: the first by
// the library's class-object entry, the second by its class name. See `ZOLMultiSelManagerOperations` for their use.

#include "Quillon.h"

#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelManager.h"

/// What the two components share: a handle on the multi-selection, which they never delete, and the forwarding to it.
template <class Interface>
class QUILLON_API ZOLHUXMultiSelComponent : public Interface
{
public:
    using Feature = typename Interface::Handle;
    using List = typename Interface::List;

    ZOLStatus InitializeMultiSelection(const ZOLBaseUnknown_var& container, const Feature& other, const Feature& matrix,
                                       Feature& multiSel) override;
    ZOLStatus FinalizeMultiSelection() override;
    ZOLStatus ValidateMultiSelection(const Feature& matrix) override;
    ZOLStatus CheckMultiOutputFeature(const ZOLBaseUnknown_var& object, const void*, const Feature& feature) override;

    ZOLStatus DeclareInList(const Feature& feature, int index) override;
    ZOLStatus DeclareFeature(const Feature& feature) override;
    ZOLStatus ReplaceInList(const Feature& oldFeature, const Feature& newFeature, int index) override;
    ZOLStatus RemoveFromList(const Feature& feature, int index) override;
    ZOLStatus RemoveAllFromList(int index) override;
    ZOLStatus ReferenceElementChanged() override;
    ZOLStatus GetVirtualInputs(List& first, List& second) override;
    ZOLStatus GetFeaturesToDestroy(List& features) override;
    ZOLStatus SetPositionsAndStates(const ZOLRawCollint* positions, const ZOLListValResultState* states) override;
    ZOLStatus GetInputList(List& elements, int index) override;
    ZOLStatus GetRealFeatures(List& features) override;
    ZOLStatus GetImpactedFeatureLists(List& realFeatures, List& firstInputs, List& secondInputs) override;

protected:
    ZOLIHUXMultiSel_var _MultiSel;
};

extern template class ZOLHUXMultiSelComponent<ZOLIHUXMultiSelManager>;
extern template class ZOLHUXMultiSelComponent<ZOLIHUXUseMultiSelManager>;

/// The service that the class-object entry makes. When the virtual results become real the matrix is left without
/// inputs.
class QUILLON_API ZOLHUXMultiSelManager : public ZOLHUXMultiSelComponent<ZOLIHUXMultiSelManager>
{
    ZOL_DECLARE_CLASS(ZOLHUXMultiSelManager);

    /// Leaves the matrix without inputs.
    ZOLStatus ConvertVirtualFeatures(const Feature& matrix, List& firstInputs, List& secondInputs) override;
};

/// The same service, created by its class name, for a caller whose matrix stands for the last result.
class QUILLON_API ZOLEHUXUseMultiSelManager : public ZOLHUXMultiSelComponent<ZOLIHUXUseMultiSelManager>
{
    ZOL_DECLARE_CLASS(ZOLEHUXUseMultiSelManager);

    /// Leaves the matrix with the last pair of inputs.
    ZOLStatus ConvertVirtualFeatures(const Feature& matrix, List& firstInputs, List& secondInputs) override;
};

/// Makes `ZOLHUXMultiSelManager` components, through `IClassFactory`.
class QUILLON_API ClassObjectZOLHUXMultiSelManager : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ClassObjectZOLHUXMultiSelManager);

    /// The component cannot be aggregated, so `outer` must be null.
    virtual ZOLStatus CreateInstance(ZOLBaseUnknown* outer, const IID& id, void** object);
    virtual ZOLStatus LockServer(bool) { return kOk; }
};

/// The library's class-object entry. It knows `CLSID_ZOLHUXMultiSelManagerComponent` only.
extern "C" QUILLON_API ZOLStatus ZOLDllGetClassObject(const CLSID& classId, const IID& id, void** object);
