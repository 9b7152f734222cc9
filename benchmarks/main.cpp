// Runs the benchmarks, then sets each figure against its target. docs/performance.md tells what is timed.

#include "benchmarks/StepTimes.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>

namespace {

/// A figure is the time of a benchmark, or one of its counters as "benchmark:counter".
struct Target
{
    // Must equal the name under which `ReportRuns` keeps the figure, arguments included, as in
    // "WindowUndo/50000".
    const char* figure;
    // Inclusive. Without a floor it is in the figure's own unit, so a `heap_growth` of 0 meets a
    // limit of 0.
    double limit;
    const char* floor = nullptr; ///< when there is one, the limit is a multiple of it
};

constexpr Target kTargets[] = {
    {"OpenMenu", 1, "QtMenu"},
    {"OpenLinePanel", 1, "QtPanel"},
    {"CloudAdd", 3, "CloudAddFloor"},
    {"CloudAdd:bytes_per_point", 160},
    {"CloudDispatch", 3, "CloudDispatchFloor"},
    {"MultiSelection/10000", 15, "MultiSelection/1000"},
    {"RemoveLines/5000", 20, "RemoveLines/500"},
    {"PointerMove/10000", 2, "PointerMove/10"},
    {"PointerMove/10:heap_growth", 0},
    {"PointerMove/10000:heap_growth", 0},
    {"PickingMove/5000", 3, "PickingMove/10"},
    {"LawRedraw", 1, "QtPanel"},
    {"Load", 5, "QtPanel"},
    {"WindowPointerMove/50000", 3, "WindowPointerMove/500"},
    {"WindowTreePick/50000", 3, "WindowTreePick/500"},
    {"StartTranslate/50000", 5, "StartTranslate/500"},
    {"CancelEdition/50000", 5, "CancelEdition/500"},
    {"WindowUndo/50000", 10, "WindowUndo/500"},
    {"WindowOrbit/50000", 1, "QtPaintFloor/50000"},
};

/// Reports as the command line asks, and keeps the figures: of repeated runs, their median.
class TargetReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override { return _Display->ReportContext(context); }
    void Finalize() override { _Display->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        _Display->ReportRuns(runs);
        for (const Run& run : runs) {
            // The aggregates of a benchmark share its run name, so a mean or a deviation let
            // through here would overwrite the median. Single runs are kept too, and the median,
            // reported after them, replaces them.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.str();
            // Kept in seconds, whatever unit the benchmark reports in, so that figures can be
            // divided by each other: 2 ms becomes 2 / 1000 = 0.002.
            _Figures[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [counter, value] : run.counters)
                _Figures[name + ":" + counter] = value;
        }
    }

    /// On the error stream, since the other may carry JSON.
    void PrintVerdicts() const
    {
        for (const auto& [figure, limit, floor] : kTargets) {
            // A filter on the command line may leave out the figure or its floor; there is then no
            // verdict, not a miss.
            if (!_Figures.contains(figure) || (floor && !_Figures.contains(floor)))
                continue;
            // With 40 ms for WindowUndo/50000 and 5 ms for WindowUndo/500, the value is 0.040 /
            // 0.005 = 8, within the limit of 10.
            const double value = _Figures.at(figure) / (floor ? _Figures.at(floor) : 1);
            const std::string unit = floor ? std::string("x ") + floor : "";
            std::fprintf(stderr, "%-7s %-30s %8.2f %-22s at most %g\n", value <= limit ? "met" : "MISSED", figure,
                         value, unit.c_str(), limit);
        }
        constexpr const char* kPaintFloor = "QtPaintFloor/50000";
        constexpr double kMilliseconds = 1e3;
        StepTimes::Get().PrintVerdicts(
            _Figures.contains(kPaintFloor) ? std::optional(_Figures.at(kPaintFloor) * kMilliseconds) : std::nullopt);
    }

private:
    // Chosen from the command line's flags, so a `TargetReporter` must be made after
    // `benchmark::Initialize`.
    BenchmarkReporter* _Display = benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, double> _Figures;
};

} // namespace

int main(int argc, char** argv)
{
    // Comes before `Initialize`, so that a time unit given on the command line still wins.
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // Qt reads this when the application is constructed, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        TargetReporter reporter;
        const bool anyMatched = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
        reporter.PrintVerdicts();
        // A missed target does not change the exit code; a filter that matches no benchmark gives
        // 2.
        return anyMatched ? 0 : 2;
    } catch (const std::exception& failure) {
        // A failed `Require` in a benchmark ends up here: the remaining benchmarks do not run, and
        // no verdicts are printed.
        std::fprintf(stderr, "quillon-bench: %s\n", failure.what());
        return 1;
    }
}
