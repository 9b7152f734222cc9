#pragma once

// The times of the steps of walks through the window, kept by step and by size of part, and set against their targets
// once all have run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class StepTimes
{
public:
    /// What a step is judged by: a move of the pointer and any other action have their own aims, and a change of the
    /// view must also beat bare Qt painting the same part.
    enum class Kind { Move, Action, View };

    static StepTimes& Get();

    /// A walk compares each of its steps on a small part and on a large one.
    void DeclareWalk(const std::string& walk, std::int64_t small, std::int64_t large);
    void Add(const std::string& walk, std::int64_t size, const std::string& step, Kind kind, double milliseconds);

    /// On the error stream, one line for each step taken at both sizes: the medians, their ratio, and `met` or
    /// `MISSED`. `floor` is the time, in milliseconds, of bare Qt painting the large part, when it ran.
    void PrintVerdicts(std::optional<double> floor) const;

private:
    struct Step
    {
        Kind kind;
        std::map<std::int64_t, std::vector<double>> times; ///< by size
    };
    struct Walk
    {
        std::int64_t small;
        std::int64_t large;
        std::vector<std::string> order; ///< of its steps, as first taken
        std::map<std::string, Step> steps;
    };

    std::map<std::string, Walk> _Walks;
};
