#pragma once

// The multi-selection services as a component, for code that does not link a user-interface library.

#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

inline constexpr CLSID CLSID_ZOLHUXMultiSelManagerComponent{
    0x6D1F0B52, 0x93C4, 0x4E27, {0xB1, 0x0A, 0x5C, 0x7E, 0x42, 0xD8, 0x19, 0xF3}};

/// Works on one multi-selection, which `InitializeMultiSelection` binds; until then the other operations fail, except
/// `CheckMultiOutputFeature`. `Feature` is the kind of handle by which features are passed.
template <class Feature>
class ZOL_API ZOLMultiSelManagerOperations : public ZOLBaseUnknown
{
public:
    using Handle = Feature;
    using List = ZOLList<Feature>;

    /// `other` is null for a new multi-selection, an existing one to reuse, or a feature to turn into one.
    virtual ZOLStatus InitializeMultiSelection(const ZOLBaseUnknown_var& container, const Feature& other,
                                               const Feature& matrix, Feature& multiSel) = 0;
    /// Keeps the multi-selection as a group, or replaces it by its only result.
    virtual ZOLStatus FinalizeMultiSelection() = 0;
    /// Makes one copy of the matrix for each entry of the first list, and empties both lists.
    virtual ZOLStatus ConvertVirtualFeatures(const Feature& matrix, List& firstInputs, List& secondInputs) = 0;
    /// Makes the virtual results real, and deletes the real ones that are marked as removed.
    virtual ZOLStatus ValidateMultiSelection(const Feature& matrix) = 0;
    /// The second argument is not read.
    virtual ZOLStatus CheckMultiOutputFeature(const ZOLBaseUnknown_var& object, const void*,
                                              const Feature& feature) = 0;

    // These are the operations of `ZOLIHUXMultiSel`.
    virtual ZOLStatus DeclareInList(const Feature& feature, int index) = 0;
    virtual ZOLStatus DeclareFeature(const Feature& feature) = 0;
    virtual ZOLStatus ReplaceInList(const Feature& oldFeature, const Feature& newFeature, int index) = 0;
    virtual ZOLStatus RemoveFromList(const Feature& feature, int index) = 0;
    virtual ZOLStatus RemoveAllFromList(int index) = 0;
    virtual ZOLStatus ReferenceElementChanged() = 0;
    virtual ZOLStatus GetVirtualInputs(List& first, List& second) = 0;
    virtual ZOLStatus GetFeaturesToDestroy(List& features) = 0;
    virtual ZOLStatus SetPositionsAndStates(const ZOLRawCollint* positions, const ZOLListValResultState* states) = 0;
    virtual ZOLStatus GetInputList(List& elements, int index) = 0;
    virtual ZOLStatus GetRealFeatures(List& features) = 0;
    virtual ZOLStatus GetImpactedFeatureLists(List& realFeatures, List& firstInputs, List& secondInputs) = 0;
};

class ZOL_API ZOLIHUXMultiSelManager : public ZOLMultiSelManagerOperations<ZOLISpecObject_var>
{
    ZOL_INTERFACE(ZOLIHUXMultiSelManager, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIHUXMultiSelManager);

class ZOL_API ZOLIHUXUseMultiSelManager : public ZOLMultiSelManagerOperations<ZOLIMmiMechanicalFeature_var>
{
    ZOL_INTERFACE(ZOLIHUXUseMultiSelManager, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIHUXUseMultiSelManager);

/// `ZOLIHUXMultiSelAccess` on the newer handles; a feature that offers the one offers the other.
class ZOL_API ZOLIHUXUseMultiSelAccess : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXUseMultiSelAccess, ZOLBaseUnknown);

    virtual ZOLStatus SetInput(const ZOLIMmiMechanicalFeature_var& input, int list) = 0;
    virtual ZOLStatus GetInternalElements(ZOLListValZOLIMmiMechanicalFeature_var& elements) = 0;
};
ZOL_HANDLE(ZOLIHUXUseMultiSelAccess);
