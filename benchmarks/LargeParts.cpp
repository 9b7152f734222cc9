// How the answer to the user grows with the number of inputs, and with the size of the part.

#include "benchmarks/Support.h"
#include "workbench/user/User.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/math/ZOLMathPlane.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

namespace {

std::vector<ZOLISpecObject_var> AddPoints(Workbench& workbench, std::int64_t count)
{
    std::vector<ZOLISpecObject_var> points;
    for (int i = 0; i < count; ++i)
        points.push_back(workbench.AddPoint({1.0 * (i % 100), 1.0 * (i / 100), 0}));
    return points;
}

/// The user traps that many points for the Translate command, which declares and previews them, and presses OK, which
/// validates, updates and finalizes the results.
void MultiSelection(benchmark::State& state)
{
    Workbench workbench;
    User user(workbench);
    std::vector<ZOLISpecObject_var> inputs;
    for (auto _ : state) {
        {
            const Untimed untimed(state);
            inputs.clear();
            workbench.Open(Workbench::Content::EmptyPart);
            ResetHeap();
            inputs = AddPoints(workbench, state.range(0));
            user.Start("Translate");
            user.Click("DirectionSelector");
            user.Pick("xy plane");
            user.Type("Distance", "30mm");
            user.Click("Bag");
        }
        user.PickTogether(inputs);
        user.Click("Close");
        user.Ok();
    }

    const ZOLIDescendants_var set = inputs.front()->GetFather();
    const ZOLIDescendants_var group = set->GetChildAtPosition(set->GetPosition(inputs.back()) + 1);
    Require(user.CommandCount() == 0 && group, "the command ends with a group of results");
    const ZOLListValZOLISpecObject_var results = group->GetDirectChildren();
    Require(results.Size() == state.range(0) && results[results.Size()]->GetBody(), "each input has its result");
}
BENCHMARK(MultiSelection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Leaves that many features in the set: points, and the plane of the support.
void WorkOnGrid(Workbench& workbench, std::int64_t features)
{
    const ZOLISpecObject_var origin = AddPoints(workbench, features - 1).front();
    const ZOLISpecObject_var plane =
        workbench.Add(QuillonServices::GetCurrentHUXFactory()->CreatePlane(ZOLMathPlane(ZOLMathO, ZOLMathI, ZOLMathJ)));
    const ZOLIHUXWorkingSupportSet_var supports =
        ZOLIHUXWorkingSupportFactory_var(plane->GetFeatContainer())->GetWorkingSupportSet(/*create=*/true);
    supports->SetCurrent(supports->CreateWorkingSupport(plane, origin));
    supports->GetCurrent()->CreateCartesianGrid();
}

/// What the viewer sends once its picking has found nothing under the pointer.
void SendMove(ZOLViewer& viewer, const ZOLPixel& pixel)
{
    ZOLEventLoop::Dispatch([&] {
        const ZOLPointer pointer{&viewer, pixel, viewer.GetSceneViewpoint().GetViewLine(pixel)};
        viewer.SendNotification(&viewer, MakeComponent<ZOLMove>(pointer).Get());
    });
}

void PointerMove(benchmark::State& state)
{
    Workbench workbench(Workbench::Content::EmptyPart);
    User user(workbench);
    WorkOnGrid(workbench, state.range(0));
    user.Start("Point on Support");

    constexpr int kStroke = 500; // pixels
    const auto moveAlongStroke = [&](int step) { SendMove(workbench.Viewer(), {300.0 + step % kStroke, 200}); };
    for (int step = 0; step <= kStroke; ++step)
        moveAlongStroke(step);
    const double before = HeapInUse();

    int step = 0;
    for (auto _ : state)
        moveAlongStroke(++step);

    moveAlongStroke(0);
    const double growth = HeapInUse() - before;
    state.counters["heap_growth"] = growth;
    const Pixel place = user.PixelOf({-12, -34, 0});
    SendMove(workbench.Viewer(), {place.x, place.y});
    Require(std::ranges::count(user.ViewerTexts(), "-12mm,-34mm") == 1, "one marker follows the pointer");
}
BENCHMARK(PointerMove)->Arg(10)->Arg(10000);

} // namespace
