// How the answer to the user grows with the number of inputs, and with the size of the part.

#include "benchmarks/Support.h"
#include "workbench/user/Measures.h"
#include "workbench/user/User.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLSO.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/math/ZOLMathPlane.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

#include <algorithm>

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
            const std::vector<ZOLISpecObject_var> points = AddPoints(workbench, count);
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

/// A real pointer move over a part of that many points, each with the preview of its result in Translate: the
/// viewer's picking, the preselection of what is under the pointer, the agent's answer, and the new drawing that the
/// host paints from. The pointer runs along the first ten points, whatever the size of the part.
void PickingMove(benchmark::State& state)
{
    Workbench workbench(Workbench::Content::EmptyPart);
    User user(workbench);
    const std::vector<ZOLISpecObject_var> points = AddPoints(workbench, state.range(0));
    user.Start("Translate");
    user.Click("DirectionSelector");
    user.Pick("xy plane");
    user.Type("Distance", "30mm");
    user.Click("Bag");
    user.PickTogether(points);
    user.Click("Close");

    constexpr int kAlongTheRow = 10; // points, a millimetre apart
    ZOLViewpoint& viewpoint = workbench.Viewer().GetSceneViewpoint();
    ZOLViewpoint::Camera camera = viewpoint.GetCamera();
    camera.target = {(kAlongTheRow - 1) / 2.0, 0, 0};
    camera.scale = 0.02; // model units per pixel: the points are 50 pixels apart
    viewpoint.SetCamera(camera);

    const Pixel first = user.PixelOf(PositionOf(points.front()));
    const Pixel last = user.PixelOf(PositionOf(points[kAlongTheRow - 1]));
    constexpr int kStroke = 500; // moves
    const auto moveAlongStroke = [&](int step) {
        const double share = (step % kStroke) / double{kStroke};
        ZOLViewerInput::Pointer(workbench.Viewer(), ZOLPointerAction::Move, first.x + share * (last.x - first.x),
                                first.y + share * (last.y - first.y));
        benchmark::DoNotOptimize(ZOLViewerInput::Draw(workbench.Viewer()).shapes.data());
    };
    moveAlongStroke(0);
    int step = 0;
    for (auto _ : state)
        moveAlongStroke(++step);

    const ZOLISpecObject_var aimed = points[kAlongTheRow / 2];
    const Pixel place = user.PixelOf(PositionOf(aimed));
    ZOLViewerInput::Pointer(workbench.Viewer(), ZOLPointerAction::Move, place.x, place.y);
    Require(workbench.Editor().GetPSO()->HasLeaf(aimed.Get()), "the point under the pointer is preselected");
    const ZOLDrawing& drawing = ZOLViewerInput::Draw(workbench.Viewer());
    const auto isLit = [&](const ZOLShape& shape) {
        return drawing.GetModel(shape) == aimed.Get() && shape.attributes.GetColour() == ZOLColour::Preselection;
    };
    Require(std::ranges::any_of(drawing.shapes, isLit), "the preselected point is drawn in its colour");
}
BENCHMARK(PickingMove)->Arg(10)->Arg(5000);

} // namespace
