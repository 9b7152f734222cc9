/*
 * Keeps the rows of a multi-selection in step with the features that exist and with the edits made
 * to their inputs. Follow rebuilds the rows from the children, Declare and Replace change one
 * input, and RegenerateDeleted brings back rows whose features have gone. The edits pass through
 * SetInput, which writes the row, its state and its feature together. An index per list, built on
 * demand by IndexOf, spares a search; code that moves rows must drop it, because it holds
 * positions.
 */
#include "platform/shapedesign/multiselection/src/Results.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr int kLists[] = {kFirstList, kSecondList};

// A feature without the multi-selection interface gives two null inputs.
ResultInputs InputsOf(const ZOLISpecObject_var& feature)
{
    ResultInputs inputs;
    if (const ZOLIHUXMultiSelAccess_var access = feature)
        for (const int list : kLists)
            access->GetInput(inputs[list], list);
    return inputs;
}

void SetInput(Result& result, const ZOLISpecObject_var& input, int list)
{
    // The input goes in first because the state is worked out from both inputs: clearing one of
    // two leaves Changed, clearing the last gives Removed.
    result.inputs[list] = input;
    result.state = result.inputs.IsEmpty() ? ResultState::Removed : ResultState::Changed;
    // A removed feature keeps its input, by which the command shows again what it had absorbed.
    if (const ZOLIHUXMultiSelAccess_var access = result.feature; access && !result.IsRemoved())
        access->SetInput(input, list);
}

bool Takes(const Result& result, int list)
{
    // A real result takes a list only if its feature answers for it; a virtual one has no feature
    // to ask and takes either.
    const ZOLIHUXMultiSelAccess_var access = result.feature;
    ZOLISpecObject_var input;
    return !result.IsReal() || (access && Succeeded(access->GetInput(input, list)));
}

} // namespace

void Results::Follow(const ZOLListValZOLISpecObject_var& children)
{
    // Real results are known by their feature, virtual ones by their first input.
    std::unordered_map<const ZOLBaseUnknown*, Result*> real;
    std::unordered_multimap<const ZOLBaseUnknown*, Result*> pending;
    for (Result& result : _Results) {
        if (result.IsReal())
            real.emplace(result.feature.GetImpl(), &result);
        else if (!result.IsRemoved())
            pending.emplace(result.inputs[kFirstList].GetImpl(), &result);
    }

    std::vector<Result> followed;
    // Holds addresses inside _Results, so that vector must not change until the last loop is over.
    std::unordered_set<const Result*> found;
    for (const ZOLISpecObject_var& child : children) {
        const ResultInputs inputs = InputsOf(child);
        Result result;
        if (const auto known = real.find(child.GetImpl()); known != real.end()) {
            result = *known->second;
            found.insert(known->second);
        } else if (const auto made = pending.find(inputs[kFirstList].GetImpl()); made != pending.end()) {
            // The flag outlives the change from virtual to real, so a regenerated feature that
            // disappears is not put in _Deleted again.
            result.regenerated = made->second->regenerated;
            found.insert(made->second);
            // Each virtual result is used up by one child; a second child with the same first
            // input needs another.
            pending.erase(made);
        }
        result.feature = child;
        result.inputs = inputs;
        followed.push_back(std::move(result));
    }

    for (Result& result : _Results) {
        if (found.contains(&result))
            continue;
        if (!result.IsReal())
            followed.push_back(std::move(result));
        else if (!result.IsRemoved() && !result.regenerated && !result.inputs.IsEmpty())
            _Deleted.push_back(result.inputs);
    }
    _Results = std::move(followed);
    // Rows have moved, so positions held for either list no longer apply.
    _Indexes = {};
}

bool Results::Lists(const ZOLISpecObject_var& element, int list) const
{
    return IndexOf(list).positions.contains(element.GetImpl());
}

void Results::Declare(const ZOLISpecObject_var& element, int list)
{
    ListIndex& index = IndexOf(list);
    const auto isGap = [list](const Result& result) {
        return !result.IsRemoved() && !result.inputs[list] && Takes(result, list);
    };
    // The gap only moves forward here, so rows already passed are not tested again. With rows 0
    // and 1 filled and row 2 lacking the input, it stops at 2; with no gap it reaches the size,
    // which is the position of the row then added.
    while (index.firstGap < _Results.size() && !isGap(_Results[index.firstGap]))
        ++index.firstGap;
    if (index.firstGap == _Results.size())
        _Results.emplace_back();
    SetInput(_Results[index.firstGap], element, list);
    index.positions.emplace(element.GetImpl(), index.firstGap);
}

// The index is kept up to date rather than made again, so that removing many elements one by one takes linear time.
bool Results::Replace(const ZOLISpecObject_var& element, const ZOLISpecObject_var& replacement, int list)
{
    if (!element)
        return false;
    ListIndex& index = IndexOf(list);
    const auto [first, last] = index.positions.equal_range(element.GetImpl());
    if (first == last)
        return false;
    // The first result that holds it, as a search from the start would find.
    const auto holder = std::min_element(first, last, [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::size_t position = holder->second;
    index.positions.erase(holder);

    Result& result = _Results[position];
    SetInput(result, replacement, list);
    // A removed result has no input left, so the index of the other list has nothing to lose.
    if (replacement)
        index.positions.emplace(replacement.GetImpl(), position);
    else if (!result.IsRemoved())
        index.firstGap = std::min(index.firstGap, position);
    return true;
}

void Results::RemoveAll(int list)
{
    for (Result& result : _Results)
        if (!result.IsRemoved() && result.inputs[list])
            SetInput(result, nullptr, list);
    _Indexes = {};
}

void Results::RegenerateDeleted()
{
    // The exchange empties _Deleted before the loop, so a second call regenerates nothing more.
    // The index that Lists uses is not updated by the additions, so entries are compared with the
    // rows present before, not with each other.
    for (ResultInputs& inputs : std::exchange(_Deleted, {}))
        if (!Lists(inputs[kFirstList], kFirstList))
            _Results.push_back({.inputs = std::move(inputs), .state = ResultState::Changed, .regenerated = true});
    _Indexes = {};
}

Results::ListIndex& Results::IndexOf(int list) const
{
    std::optional<ListIndex>& index = _Indexes[list - 1];
    if (index)
        return *index;
    index = ListIndex();
    for (std::size_t position = 0; position < _Results.size(); ++position)
        if (const Result& result = _Results[position]; !result.IsRemoved() && result.inputs[list])
            index->positions.emplace(result.inputs[list].GetImpl(), position);
    return *index;
}
