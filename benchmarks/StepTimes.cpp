/*
 * Collects the times of named steps, grouped into walks that run at a small and a large size, and
 * judges how each step grows between the two. Callers share the one instance that Get returns. A
 * walk must be declared before times are added to it, since Add looks it up with at(), which
 * throws for an unknown name. PrintVerdicts then compares the medians and writes to stderr.
 */
#include "benchmarks/StepTimes.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

/// A step fails when the large part makes it more than that many times slower than the small one, and it also takes
/// more than half its aim: a move must be painted within 16 ms, any other action within 100 ms.
constexpr double kMostRatio = 3;
constexpr double kHalfAimOfAMove = 8;     // milliseconds
constexpr double kHalfAimOfAnAction = 50; // milliseconds

// Sorts its own copy. The list must not be empty; Add ensures this by storing a time whenever it
// creates a list. For 4, 1, 3, 2 the result is 2.5.
double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

} // namespace

StepTimes& StepTimes::Get()
{
    static StepTimes times;
    return times;
}

void StepTimes::DeclareWalk(const std::string& walk, std::int64_t small, std::int64_t large)
{
    Walk& declared = _Walks[walk];
    declared.small = small;
    declared.large = large;
}

void StepTimes::Add(const std::string& walk, std::int64_t size, const std::string& step, Kind kind, double milliseconds)
{
    Walk& taken = _Walks.at(walk);
    if (!taken.steps.contains(step))
        taken.order.push_back(step);
    // The kind given with the first time of a step stays; later calls do not change it.
    Step& times = taken.steps.try_emplace(step, Step{kind, {}}).first->second;
    times.times[size].push_back(milliseconds);
}

void StepTimes::PrintVerdicts(std::optional<double> floor) const
{
    for (const auto& [name, walk] : _Walks) {
        bool headed = false;
        for (const std::string& stepName : walk.order) {
            const Step& step = walk.steps.at(stepName);
            // A step needs times at both sizes to be compared.
            if (!step.times.contains(walk.small) || !step.times.contains(walk.large))
                continue;
            if (!std::exchange(headed, true))
                std::fprintf(stderr, "\n%s: medians in ms at %lld and %lld features\n", name.c_str(),
                             static_cast<long long>(walk.small), static_cast<long long>(walk.large));
            const double small = Median(step.times.at(walk.small));
            const double large = Median(step.times.at(walk.large));
            // The lower bound keeps a median of zero from dividing by zero.
            const double ratio = large / std::max(small, 1e-3);
            const double halfAim = step.kind == Kind::Move ? kHalfAimOfAMove : kHalfAimOfAnAction;
            // Both conditions must hold: a move going from 2 to 7 ms is 3.5 times slower yet
            // passes, while 2 to 9 ms misses.
            const bool grows = ratio > kMostRatio && large > halfAim;
            const bool belowFloor = step.kind == Kind::View && floor && large > *floor;
            std::fprintf(stderr, "%-7s %-44s %9.2f %9.2f %7.2f x%s\n", grows || belowFloor ? "MISSED" : "met",
                         stepName.c_str(), small, large, ratio, belowFloor ? "  slower than bare Qt" : "");
        }
    }
}
