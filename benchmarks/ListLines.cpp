// What the user waits for after a click on a long list of elements.

#include "benchmarks/Support.h"
#include "workbench/user/User.h"

namespace {

/// The user has that many points in the Translate command's list, selects every other line and removes them at once.
void RemoveLines(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    Workbench workbench;
    User user(workbench);
    std::vector<int> everyOther;
    for (int line = 0; line < count; line += 2)
        everyOther.push_back(line);

    for (auto _ : state) {
        {
            const Untimed untimed(state);
            if (user.CommandCount() > 0)
                user.Cancel();
            workbench.Open(Workbench::Content::EmptyPart);
            ResetHeap();
            std::vector<ZOLISpecObject_var> points;
            for (int i = 0; i < count; ++i)
                points.push_back(workbench.AddPoint({1.0 * (i % 100), 1.0 * (i / 100), 0}));
            user.Start("Translate");
            user.Click("DirectionSelector");
            user.Pick("xy plane");
            user.Click("Bag");
            user.PickTogether(points);
            user.SelectLines("Elements", everyOther);
        }
        user.Click("Remove");
    }

    const std::vector<std::string> kept = user.Lines("Elements");
    Require(kept.size() == static_cast<size_t>(count / 2) && kept.front() == "Point.2", "every other line is removed");
    user.Undo();
    Require(user.Lines("Elements").size() == static_cast<size_t>(count), "one undo step brings the lines back");
    user.Cancel();
}
BENCHMARK(RemoveLines)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
