#pragma once

#include "Quillon.h"

#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

#include <memory>
#include <optional>

class ResultPreviews;
class ZOLBody;
class ZOLHUXUIFeatureAgent;
class ZOLHUXUISelectorList;
class ZOLISO;

/// Drives a multi-selection for a command that takes many inputs at once. A state command makes and owns one in
/// `initMultiSelMode`.
///
/// The command builds one *matrix* feature, the model of every result, and then:
///  - changes the two input lists with `Declare`, `Remove`, `RemoveAll` and `Replace`;
///  - computes a body for each virtual result that `GetImpactedFeatures` names, and has them shown by
///    `ValidateManipulations`;
///  - makes the results real, as copies of the matrix, with `ValidateResults` and `DestroyRealFeats`.
///
/// At OK the state command calls `FinalizeMultisel`. The manager removes the matrix and the preview bodies when it
/// dies. An operation fails when there is no multi-selection, or when a list index is neither 1 nor 2.
class QUILLON_API ZOLHUXMSManager : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLHUXMSManager);

    /// `other` is null for a new multi-selection, an existing one to reuse, or a feature to turn into one.
    ZOLHUXMSManager(const ZOLISpecObject_var& matrix, const ZOLISpecObject_var& other);
    ~ZOLHUXMSManager() override;
    ZOLHUXMSManager(const ZOLHUXMSManager&) = delete;
    ZOLHUXMSManager& operator=(const ZOLHUXMSManager&) = delete;

    /// Names the interactive set in which the previews are shown. Nothing depends on the edit mode.
    void SetMisc(ZOLISO* iso, bool editMode);

    /// In replace mode a list of one element never grows to two. Otherwise a single real result whose input of that
    /// list is empty is completed rather than joined by a second one.
    ZOLStatus Declare(const ZOLISpecObject_var& feature, int index, bool replaceMode);
    ZOLStatus Declare(const ZOLISpecObject_var& feature, bool replaceMode);
    ZOLStatus Remove(const ZOLISpecObject_var& feature, int index);
    ZOLStatus RemoveAll(int index);
    ZOLStatus Replace(const ZOLISpecObject_var& oldFeature, const ZOLISpecObject_var& newFeature, int index);
    ZOLStatus GetMSList(ZOLListValZOLISpecObject_var& list, int index) const;
    ZOLStatus GetMSListSize(int& size, int index) const;

    ZOLISpecObject_var GetMatrixFeature() const { return _MatrixFeature; }
    /// The multi-selection or, once it has given way to its single result, that result.
    ZOLISpecObject_var GetMultiSel() const;
    ZOLStatus GetRealFeaturesList(ZOLListValZOLISpecObject_var& list) const;
    ZOLStatus IsThereAnyFeatureManaged(bool& any) const;

    /// What has changed since the last `ValidateManipulations`: real features, and the inputs of virtual results.
    ZOLStatus GetImpactedFeatures(ZOLListValZOLISpecObject_var& realFeatures, ZOLListValZOLISpecObject_var& firstInputs,
                                  ZOLListValZOLISpecObject_var& secondInputs) const;
    ZOLStatus GetImpactedFeatures(ZOLListValZOLISpecObject_var& realFeatures,
                                  ZOLListValZOLISpecObject_var& firstInputs) const;
    ZOLStatus GetResults(ZOLListValZOLISpecObject_var& results) const;
    ZOLStatus GetResults(ZOLListValZOLISpecObject_var& impactedFeatures, ZOLListValZOLISpecObject_var& results,
                         ZOLListValZOLISpecObject_var& firstInputs, ZOLListValZOLISpecObject_var& secondInputs) const;

    ZOLStatus RefElementChanged();
    ZOLStatus RegenerateDeletedFeatures();
    ZOLStatus CancelDeletedFeaturesRegeneration();
    ZOLStatus SetDeleteTempChildren(const ZOLISpecObject_var& feature);
    ZOLStatus DeleteTempChildren();

    /// Brings the display in step with the lists. `bodies` are those of the changed virtual results, in order, null
    /// for one without a preview; the manager takes over those that it shows. The flag is not read.
    ZOLStatus ValidateManipulations(const ZOLList<ZOLBody*>& bodies, bool flag);
    /// The same during a drag: a new body takes the place of the old one, which leaves the factory at once.
    ZOLStatus ValidateTempManipulations(const ZOLList<ZOLBody*>& bodies, bool flag);
    /// Shows again the preview of every result that is not removed.
    ZOLStatus Synchronize();
    ZOLStatus SetVirtFeatsPreviewsToNull();

    ZOLStatus ConvertVirtFeatsToRealFeats();
    /// Takes the previews away and makes the virtual results real.
    ZOLStatus ValidateResults();
    /// Deletes the real features whose inputs were removed from the lists.
    ZOLStatus DestroyRealFeats();
    /// Keeps the multi-selection as the group of several results, or replaces it by its only one.
    ZOLStatus FinalizeMultisel(bool groupInput, bool fromOtherCommand);

    /// The state command stores how the real features were, before it makes them unpickable and shows them...
    ZOLStatus StoreInitialPickStatusForRealFeats();
    ZOLStatus StoreInitialShowStatusForRealFeats();
    /// ...and asks at its end which of those that remain were pickable, and which were hidden.
    ZOLStatus GetInitialPickStatusForRemainingRealFeats(ZOLListValZOLISpecObject_var& pickable) const;
    ZOLStatus GetInitialShowStatusForRemainingRealFeats(ZOLListValZOLISpecObject_var& hidden) const;
    ZOLStatus GetRemainingRealFeatsInitialPosition(ZOLRawCollint& positions) const;

    /// Whether the agent's single pick is a real feature. If so it goes into `child`, and the lines of its inputs are
    /// selected in the lists, which may be null.
    bool IsAnInternalOfMO(ZOLHUXUIFeatureAgent* agent, ZOLISpecObject_var& child, ZOLHUXUISelectorList* list1,
                          ZOLHUXUISelectorList* list2) const;

private:
    ZOLStatus InitializeManager(const ZOLISpecObject_var& matrix, const ZOLISpecObject_var& other);
    /// Empty when the feature is to be declared in the normal way.
    std::optional<ZOLStatus> RerouteSingleFeature(const ZOLISpecObject_var& feature, int index, bool replaceMode);
    bool CanUseList(int index) const;
    ZOLStatus ListRemainingRealFeats(const ZOLList<bool>& wanted, ZOLListValZOLISpecObject_var& features) const;
    ZOLStatus ShowChanges(const ZOLList<ZOLBody*>& bodies, bool inPlace);
    void ReportGraphicAttributes() const;
    static ZOLStatus ZOLHUXUIShow(const ZOLISpecObject_var& feature);
    static ZOLStatus ZOLHUXUINoShow(const ZOLISpecObject_var& feature);

    ZOLIHUXMultiSel_var _MultiSel;
    ZOLISpecObject_var _MatrixFeature;
    ZOLISpecObject_var _FinalFeature;
    std::unique_ptr<ResultPreviews> _Previews;
    ZOLList<bool> _InitiallyPickable;
    ZOLList<bool> _InitiallyHidden;
};
ZOL_HANDLE(ZOLHUXMSManager);
