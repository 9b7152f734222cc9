#pragma once

#include "platform/model/ZOLISpecObject.h"

inline constexpr const char* kMultiSelType = "HUXMultiSel";

/// A multi-selection has two input lists; a result takes at most one input from each.
inline constexpr int kFirstList = 1;
inline constexpr int kSecondList = 2;

/// What has happened to a result since the command last brought its preview up to date.
enum class ResultState { Unchanged = 0, Changed = 1, Removed = 2 };
using ZOLListValResultState = ZOLList<ResultState>;

/// The feature that applies one operation to many inputs, and afterwards groups the results.
///
/// A result is *real* when it is a child feature, and *virtual* while it is only a pair of inputs that a command
/// previews. A virtual result becomes real when a child with its inputs appears. Wherever results are listed, the
/// real ones come first. Virtual results, states and positions are not part of the model: they last from `Complete`
/// to `CleanUp`.
class ZOL_API ZOLIHUXMultiSel : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXMultiSel, ZOLBaseUnknown);

    /// Takes stock of the children, after set-up or after some were deleted. The first call numbers them.
    virtual ZOLStatus Complete() = 0;
    virtual ZOLStatus CleanUp() = 0;

    /// Gives the element to the first result that lacks an input of that list, or else to a new virtual result.
    /// kFalse when the list holds it already.
    virtual ZOLStatus Declare(const ZOLISpecObject_var& element, int list = kFirstList) = 0;
    virtual ZOLStatus Replace(const ZOLISpecObject_var& element, const ZOLISpecObject_var& replacement, int list) = 0;
    /// A result that loses its last input is marked as removed.
    virtual ZOLStatus Remove(const ZOLISpecObject_var& element, int list) = 0;
    virtual ZOLStatus RemoveAll(int list) = 0;
    virtual ZOLStatus GetInputList(ZOLListValZOLISpecObject_var& elements, int list) = 0;

    /// Something that all results share has changed, so each is marked as changed.
    virtual ZOLStatus ReferenceElementChanged() = 0;
    virtual bool IsThereAnyFeatureManaged() = 0;

    virtual int GetNumberOfRealFeatures() = 0;
    virtual ZOLStatus GetRealFeatures(ZOLListValZOLISpecObject_var& features) = 0;
    /// The real features that are not marked as removed, and those that are.
    virtual ZOLStatus GetResults(ZOLListValZOLISpecObject_var& features) = 0;
    virtual ZOLStatus GetFeaturesToDestroy(ZOLListValZOLISpecObject_var& features) = 0;
    /// For each child that `Complete` numbered and that is still there, the number it got.
    virtual ZOLStatus GetInitialPositions(ZOLRawCollint& positions) = 0;
    /// Makes the feature a child, unless it is one.
    virtual ZOLStatus AddRealFeature(const ZOLISpecObject_var& feature) = 0;
    /// How many parameters the group holds itself; with none, its first real feature holds those that all share.
    virtual int GetNumberOfOwnParameters() = 0;

    /// Entry i of both lists are the inputs of virtual result i; a missing input is a null entry.
    virtual ZOLStatus GetVirtualInputs(ZOLListValZOLISpecObject_var& first, ZOLListValZOLISpecObject_var& second) = 0;
    /// What is marked as changed: the real features, and the inputs of the virtual results.
    virtual ZOLStatus GetImpactedFeatures(ZOLListValZOLISpecObject_var& realFeatures,
                                          ZOLListValZOLISpecObject_var& firstInputs,
                                          ZOLListValZOLISpecObject_var& secondInputs) = 0;

    /// One entry for each result. A position is the command's own number for the result's preview, 0 for none.
    virtual ZOLStatus GetPositionsAndStates(ZOLRawCollint& positions, ZOLListValResultState& states) = 0;
    /// Takes them back, without the entries of removed virtual results, which it now forgets. Null stands for no
    /// preview and no change.
    virtual ZOLStatus SetPositionsAndStates(const ZOLRawCollint* positions, const ZOLListValResultState* states) = 0;

    /// Makes virtual results again of the real features that were deleted while their inputs were still listed.
    virtual ZOLStatus RegenerateDeletedFeatures() = 0;
    /// Withdraws them, and lists those that have become real since.
    virtual ZOLStatus CancelRegeneration(ZOLListValZOLISpecObject_var& features) = 0;

    /// Marks a real feature, and deletes those marked.
    virtual ZOLStatus SetDeleteTempChildren(const ZOLISpecObject_var& feature) = 0;
    virtual ZOLStatus DeleteTempChildren() = 0;
};
ZOL_HANDLE(ZOLIHUXMultiSel);

/// Offered by a feature that can be the result of a multi-selection.
class ZOL_API ZOLIHUXMultiSelAccess : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXMultiSelAccess, ZOLBaseUnknown);

    /// Both fail for a list from which this kind of feature takes no input.
    virtual ZOLStatus SetInput(const ZOLISpecObject_var& input, int list) = 0;
    virtual ZOLStatus GetInput(ZOLISpecObject_var& input, int list) = 0;

    /// What the feature has in common with the other results, such as its parameters.
    virtual ZOLStatus GetInternalElements(ZOLListValZOLISpecObject_var& elements) = 0;
};
ZOL_HANDLE(ZOLIHUXMultiSelAccess);

/// Offered by a matrix feature that wants to know the multi-selection whose results are copied from it.
class ZOL_API ZOLIHUXMultiSelMatrixManager : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXMultiSelMatrixManager, ZOLBaseUnknown);

    virtual void SetMultiSel(const ZOLIHUXMultiSel_var& multiSel) = 0;
};
ZOL_HANDLE(ZOLIHUXMultiSelMatrixManager);

/// Offered by a part's container.
class ZOL_API ZOLIHUXMultiSelFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXMultiSelFactory, ZOLBaseUnknown);

    /// The new multi-selection has no father yet.
    virtual ZOLIHUXMultiSel_var CreateMultiSel() = 0;
};
ZOL_HANDLE(ZOLIHUXMultiSelFactory);

/// Offered by a feature that moves a copy of one element.
class ZOL_API ZOLIHUXTransfo : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXTransfo, ZOLBaseUnknown);

    /// Whether the result counts as a volume rather than as a surface.
    virtual bool IsVolumeResult() const = 0;
    virtual void SetVolumeResult(bool volume) = 0;
};
ZOL_HANDLE(ZOLIHUXTransfo);
