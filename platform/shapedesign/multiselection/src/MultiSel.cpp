/*
 * Keeps, for a group feature, a list of results that joins the model's children with inputs still
 * waiting for a feature. Current is the common way in: it matches the list with the children when
 * the model's data has moved on, so methods ask it anew rather than hold on to the list. A command
 * calls Complete, declares or removes inputs, reads what needs a preview and writes positions and
 * states back; CleanUp drops it all. Changes to the inputs go through RecordForUndo first. The
 * remaining classes create the group and offer access to a result's inputs on a second kind of
 * handle.
 */
#include "platform/command/ZOLCleaner.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLTransactions.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelManager.h"
#include "platform/shapedesign/multiselection/src/Results.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

const ZOLFeatureType multiSelType(
    {.name = kMultiSelType, .parent = ZOLBaseTypes::kShapeDesignTool, .stem = "Multi Output", .icon = "I_MultiOutput"});

// Guards the list numbers 1 and 2, which serve directly as an index into a result's inputs.
bool IsList(int list)
{
    return list == kFirstList || list == kSecondList;
}

bool IsChanged(const Result& result)
{
    return result.state == ResultState::Changed;
}

class MultiSel : public ZOLExtension<ZOLIHUXMultiSel, ZOLFeature>
{
public:
    ZOLStatus Complete() override
    {
        // Later calls must not start afresh, since that would lose the declared inputs and the
        // numbers; they just let Current match the list with the children.
        if (_Numbered) {
            Current();
            return kOk;
        }
        CleanUp();
        _Numbered = true;
        Current().Edit([](std::vector<Result>& results) {
            int position = 0;
            for (Result& result : results)
                result.initialPosition = ++position;
        });
        return kOk;
    }

    ZOLStatus CleanUp() override
    {
        // A fresh block rather than an emptied one: undo entries hold the old block weakly, so
        // once it is gone they do nothing.
        _Kept = std::make_shared<Kept>();
        _Numbered = false;
        return kOk;
    }

    ZOLStatus Declare(const ZOLISpecObject_var& element, int list) override
    {
        if (!element || !IsList(list))
            return kFail;
        // Tested before recording, so a repeated pick adds no step to undo.
        if (Current().Lists(element, list))
            return kFalse;
        RecordForUndo();
        Current().Declare(element, list);
        return kOk;
    }

    ZOLStatus Replace(const ZOLISpecObject_var& element, const ZOLISpecObject_var& replacement, int list) override
    {
        // Replacing an element by itself is let through, although the list holds it; another
        // element that is already listed would come twice, so it is refused.
        if (!replacement || !IsList(list) || (replacement != element && Current().Lists(replacement, list)))
            return kFail;
        RecordForUndo();
        return Current().Replace(element, replacement, list) ? kOk : kFail;
    }

    ZOLStatus Remove(const ZOLISpecObject_var& element, int list) override
    {
        if (!IsList(list) || !Current().Lists(element, list))
            return kFail;
        RecordForUndo();
        Current().Replace(element, nullptr, list);
        return kOk;
    }

    ZOLStatus RemoveAll(int list) override
    {
        if (!IsList(list))
            return kFail;
        RecordForUndo();
        Current().RemoveAll(list);
        return kOk;
    }

    ZOLStatus GetInputList(ZOLListValZOLISpecObject_var& elements, int list) override
    {
        if (!IsList(list))
            return kFail;
        elements = Inputs(list, [list](const Result& result) { return !result.IsRemoved() && result.inputs[list]; });
        return kOk;
    }

    ZOLStatus ReferenceElementChanged() override
    {
        Current().Edit([](std::vector<Result>& results) {
            // Removed results are passed over, or the mark that they are to be destroyed would be
            // lost.
            for (Result& result : results)
                if (!result.IsRemoved())
                    result.state = ResultState::Changed;
        });
        return kOk;
    }

    // An empty list counts as all removed, so the answer is then false.
    bool IsThereAnyFeatureManaged() override { return !std::ranges::all_of(Current().All(), &Result::IsRemoved); }
    int GetNumberOfRealFeatures() override { return Self().GetNumberOfChildren(); }

    ZOLStatus GetRealFeatures(ZOLListValZOLISpecObject_var& features) override
    {
        features = Self().GetChildren();
        return kOk;
    }

    ZOLStatus GetResults(ZOLListValZOLISpecObject_var& features) override
    {
        features = Features(std::not_fn(&Result::IsRemoved));
        return kOk;
    }

    ZOLStatus GetFeaturesToDestroy(ZOLListValZOLISpecObject_var& features) override
    {
        features = Features(&Result::IsRemoved);
        return kOk;
    }

    ZOLStatus GetInitialPositions(ZOLRawCollint& positions) override
    {
        positions.RemoveAll();
        for (const Result& result : Current().All())
            if (result.initialPosition != 0)
                positions.Append(result.initialPosition);
        return kOk;
    }

    ZOLStatus AddRealFeature(const ZOLISpecObject_var& feature) override
    {
        if (!feature)
            return kFail;
        if (feature->GetFather() != &Self())
            Self().InsertChild(*ZOLFeature::Of(feature));
        return kOk;
    }

    int GetNumberOfOwnParameters() override
    {
        // The conversion to a parameter handle yields null for an element of another kind, so the
        // count takes in parameters alone.
        const auto isParameter = [](const ZOLICkeParm_var& element) { return static_cast<bool>(element); };
        return static_cast<int>(std::ranges::count_if(Self().GetInternalElements(), isParameter));
    }

    ZOLStatus GetVirtualInputs(ZOLListValZOLISpecObject_var& first, ZOLListValZOLISpecObject_var& second) override
    {
        // One test serves both passes, and null inputs are kept, so entries with the same index
        // belong to the same result.
        const auto isPending = [](const Result& result) { return !result.IsReal() && !result.IsRemoved(); };
        first = Inputs(kFirstList, isPending);
        second = Inputs(kSecondList, isPending);
        return kOk;
    }

    ZOLStatus GetImpactedFeatures(ZOLListValZOLISpecObject_var& realFeatures, ZOLListValZOLISpecObject_var& firstInputs,
                                  ZOLListValZOLISpecObject_var& secondInputs) override
    {
        const auto needsPreview = [](const Result& result) { return !result.IsReal() && IsChanged(result); };
        realFeatures = Features(IsChanged);
        firstInputs = Inputs(kFirstList, needsPreview);
        secondInputs = Inputs(kSecondList, needsPreview);
        return kOk;
    }

    ZOLStatus GetPositionsAndStates(ZOLRawCollint& positions, ZOLListValResultState& states) override
    {
        positions.RemoveAll();
        states.RemoveAll();
        // Removed virtual results are listed here too, although SetPositionsAndStates expects
        // lists without them.
        for (const Result& result : Current().All()) {
            positions.Append(result.position);
            states.Append(result.state);
        }
        return kOk;
    }

    ZOLStatus SetPositionsAndStates(const ZOLRawCollint* positions, const ZOLListValResultState* states) override
    {
        const auto isGone = [](const Result& result) { return !result.IsReal() && result.IsRemoved(); };
        const auto remaining = std::ranges::count_if(Current().All(), std::not_fn(isGone));
        // Both sizes are checked before anything is touched. With five results, one of them
        // virtual and removed, each list given must have four entries; a real result marked as
        // removed still counts, since its feature has yet to be deleted.
        if ((positions && positions->Size() != remaining) || (states && states->Size() != remaining))
            return kFail;
        Current().Edit([&](std::vector<Result>& results) {
            std::erase_if(results, isGone);
            int index = 0;
            for (Result& result : results) {
                ++index;
                result.position = positions ? (*positions)[index] : 0;
                if (states)
                    result.state = (*states)[index];
                else if (IsChanged(result))
                    result.state = ResultState::Unchanged;
            }
        });
        return kOk;
    }

    ZOLStatus RegenerateDeletedFeatures() override
    {
        Current().RegenerateDeleted();
        return kOk;
    }

    ZOLStatus CancelRegeneration(ZOLListValZOLISpecObject_var& features) override
    {
        // The list names the regenerated results that are real by now; the marking below covers
        // the virtual ones as well.
        features = Features(&Result::regenerated);
        Current().Edit([](std::vector<Result>& results) {
            for (Result& result : results)
                if (result.regenerated)
                    result.state = ResultState::Removed;
        });
        return kOk;
    }

    ZOLStatus SetDeleteTempChildren(const ZOLISpecObject_var& feature) override
    {
        if (!feature || feature->GetFather() != &Self())
            return kFail;
        Current().Edit([&](std::vector<Result>& results) {
            std::ranges::find(results, feature, &Result::feature)->temporary = true;
        });
        return kOk;
    }

    ZOLStatus DeleteTempChildren() override
    {
        // Features returns a list of its own, so deleting children here does not disturb the loop.
        for (const ZOLISpecObject_var& feature : Features(&Result::temporary))
            ZOLFeature::Of(feature)->Remove();
        return kOk;
    }

private:
    struct Kept
    {
        Results results;
        std::optional<std::uint64_t> revision; ///< of the model's data, when the results last followed it
        /// Lives until the end of the event in which the last removal was recorded.
        ZOLSysWeakRef<ZOLBaseUnknown> recordedIn;
        std::size_t markAfterRecord = 0;
    };

    Results& Current()
    {
        const ZOLIContainer_var container = Self().GetFeatContainer();
        // The exchange stores the new revision while the old one is compared: with 7 kept and 8 in
        // the container the results follow the children, and the next call finds 8 and leaves them
        // alone. An empty revision differs from any number, so the first use follows too. Without
        // a container the results are returned as they are.
        if (container && std::exchange(_Kept->revision, container->GetDataRevision()) != container->GetDataRevision())
            _Kept->results.Follow(Self().GetChildren());
        return _Kept->results;
    }

    /// Lets the running command undo a change of its lists, so that a pick or a removal can be a step. Once it has
    /// ended, the entry has nothing left to restore.
    ///
    /// The results are copied whole, so the changes of one click share the copy taken before the first of them: a
    /// click is one step of the command, and nothing has been recorded since. Removing many elements then takes
    /// linear time.
    void RecordForUndo()
    {
        const ZOLIContainer_var container = Self().GetFeatContainer();
        // Without an open transaction nothing is recorded, and the caller's change still goes
        // ahead.
        if (!container || !container->GetTransactions().IsOpen())
            return;
        ZOLTransactions& transactions = container->GetTransactions();
        // If the mark was 5 after the last copy and is still 5 in the same event, that copy
        // already holds the state before this change. Once something else is recorded the mark
        // differs, and a new copy is needed to keep the steps in order.
        if (_Kept->recordedIn && transactions.GetMark() == _Kept->markAfterRecord)
            return;
        transactions.Record([weak = std::weak_ptr(_Kept), other = Current()]() mutable {
            if (const auto kept = weak.lock()) {
                // Swapping leaves the state just undone in the entry, so running it again would
                // bring that state back. The revision is cleared because the children may have
                // changed since the copy was taken.
                std::swap(kept->results, other);
                kept->revision.reset();
                kept->recordedIn = nullptr;
            }
        });
        const auto event = MakeComponent<ZOLBaseUnknown>();
        _Kept->recordedIn = event.Get();
        // Read after Record, so that it takes in the entry just made.
        _Kept->markAfterRecord = transactions.GetMark();
        ZOLCleaner::DeleteOnTransactionEnd(event);
    }

    template <class Predicate>
    ZOLListValZOLISpecObject_var Features(Predicate wanted)
    {
        ZOLListValZOLISpecObject_var features;
        for (const Result& result : Current().All())
            if (result.IsReal() && std::invoke(wanted, result))
                features.Append(result.feature);
        return features;
    }

    template <class Predicate>
    ZOLListValZOLISpecObject_var Inputs(int list, Predicate wanted)
    {
        ZOLListValZOLISpecObject_var inputs;
        for (const Result& result : Current().All())
            if (wanted(result))
                inputs.Append(result.inputs[list]);
        return inputs;
    }

    std::shared_ptr<Kept> _Kept = std::make_shared<Kept>();
    bool _Numbered = false;
};
const ZOLExtensionRow<MultiSel> multiSelRow{kMultiSelType};

class MultiSelFactory : public ZOLExtension<ZOLIHUXMultiSelFactory>
{
    ZOLIHUXMultiSel_var CreateMultiSel() override { return multiSelType.Create(&Self()); }
};
const ZOLExtensionRow<MultiSelFactory> factoryRow{"ZOLFeatCont"};

class UseMultiSelAccess : public ZOLExtension<ZOLIHUXUseMultiSelAccess>
{
    ZOLIHUXMultiSelAccess_var Access() const { return &Self(); }
    // The row is registered for mechanical features in general, so this limits the offer to those
    // that have the older interface; the other methods can then use Access without a test.
    bool IsOffered() const override { return static_cast<bool>(Access()); }

    ZOLStatus SetInput(const ZOLIMmiMechanicalFeature_var& input, int list) override
    {
        return Access()->SetInput(input, list);
    }

    ZOLStatus GetInternalElements(ZOLListValZOLIMmiMechanicalFeature_var& elements) override
    {
        ZOLListValZOLISpecObject_var features;
        const ZOLStatus status = Access()->GetInternalElements(features);
        ZOLHUXListConvertUtilities::ConvertList_From_ZOLISpecObject_To_ZOLIMmiMechanicalFeature(features, elements);
        return status;
    }
};
const ZOLExtensionRow<UseMultiSelAccess> useAccessRow{ZOLBaseTypes::kMechanicalFeature};

} // namespace

ZOLIHUXMultiSelFactory_var ZOLGuiBasicUtilitiesServices::GetCurrentHUXMultiSelFactory()
{
    // The container becomes a factory through the extension MultiSelFactory above.
    return ZOLIContainer::GetCurrent();
}
