#pragma once

#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// The two inputs of a result, indexed by list.
class ResultInputs
{
public:
    ZOLISpecObject_var& operator[](int list) { return _Inputs[list - 1]; }
    const ZOLISpecObject_var& operator[](int list) const { return _Inputs[list - 1]; }
    bool IsEmpty() const { return !_Inputs[0] && !_Inputs[1]; }

private:
    std::array<ZOLISpecObject_var, 2> _Inputs;
};

struct Result
{
    ZOLISpecObject_var feature; ///< null while the result is virtual
    ResultInputs inputs;
    ResultState state = ResultState::Unchanged;
    int position = 0;
    int initialPosition = 0;
    bool regenerated = false;
    bool temporary = false;

    bool IsReal() const { return static_cast<bool>(feature); }
    bool IsRemoved() const { return state == ResultState::Removed; }
};

/// The results of one multi-selection, real ones first. Declaring an input costs the same however many there are.
class Results
{
public:
    /// Takes in the children that have appeared, gone or changed their inputs.
    void Follow(const ZOLListValZOLISpecObject_var& children);

    const std::vector<Result>& All() const { return _Results; }
    /// For any other change than those below.
    template <class Change>
    void Edit(Change change)
    {
        change(_Results);
        _Indexes = {};
    }

    bool Lists(const ZOLISpecObject_var& element, int list) const;
    void Declare(const ZOLISpecObject_var& element, int list);
    /// A null replacement takes the element out.
    bool Replace(const ZOLISpecObject_var& element, const ZOLISpecObject_var& replacement, int list);
    void RemoveAll(int list);
    void RegenerateDeleted();

private:
    struct ListIndex
    {
        /// Where each element is an input; Follow may give one element to several results.
        std::unordered_multimap<const ZOLBaseUnknown*, std::size_t> positions;
        std::size_t firstGap = 0; ///< no result before this one lacks an input of the list
    };

    ListIndex& IndexOf(int list) const;

    std::vector<Result> _Results;
    std::vector<ResultInputs> _Deleted;
    /// Made on demand: most changes are followed by another before anything is declared.
    mutable std::array<std::optional<ListIndex>, 2> _Indexes;
};
