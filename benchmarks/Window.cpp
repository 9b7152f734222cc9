// What a person waits for in the window, from the event to the painted frame, on a small part and a large one.

#include "benchmarks/WindowHarness.h"
#include "workbench/user/Measures.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLSO.h"
#include "workbench/window/PartTree.h"

namespace {

/// The point that the pointer goes onto: the first of the rows, at a corner of the part, so that the move off it
/// goes onto nothing.
const ZOLISpecObject_var& Corner(const WindowOnLargePart& window)
{
    return window.points.front();
}

bool IsPreselected(const WindowOnLargePart& window, const ZOLISpecObject_var& feature)
{
    return window.workbench.Editor().GetPSO()->HasLeaf(feature.Get());
}

bool IsSelected(const WindowOnLargePart& window, const ZOLISpecObject_var& feature)
{
    return window.workbench.Editor().GetCSO()->HasLeaf(feature.Get());
}

/// A move of the pointer onto a point of the part, then one off it into the empty sky.
void WindowPointerMove(benchmark::State& state)
{
    WindowOnLargePart window(state.range(0));
    QWidget& viewer = window.Viewer();
    const QPoint onto = window.PlaceOf(PositionOf(Corner(window)));
    const QPoint off = onto - QPoint(40, -40);
    window.MoveTo(viewer, off);

    for (auto _ : state) {
        window.MoveTo(viewer, onto);
        window.MoveTo(viewer, off);
    }

    const int paints = window.ViewerPaints();
    window.MoveTo(viewer, onto);
    Require(IsPreselected(window, Corner(window)), "the point under the pointer is preselected");
    Require(window.ViewerPaints() > paints, "the viewer paints the preselection");
    window.MoveTo(viewer, off);
    Require(window.workbench.Editor().GetPSO()->GetSize() == 0, "nothing is preselected off the part");
}
BENCHMARK(WindowPointerMove)->Apply(SmallAndLargePart);

/// A click on a feature in the tree, which selects it; each click is on another of two points.
void WindowTreePick(benchmark::State& state)
{
    WindowOnLargePart window(state.range(0));
    PartTree& tree = window.Tree();
    const ZOLISpecObject_var picked[] = {window.points[0], window.points[1]};
    const QPoint places[] = {window.PlaceInTree(picked[0]), window.PlaceInTree(picked[1])};

    int clicks = 0;
    for (auto _ : state)
        window.Click(tree, places[++clicks % 2]);

    const int paints = window.ViewerPaints();
    window.Click(tree, places[++clicks % 2]);
    Require(IsSelected(window, picked[clicks % 2]) && !IsSelected(window, picked[(clicks + 1) % 2]),
            "the feature clicked in the tree is selected, alone");
    Require(window.ViewerPaints() > paints, "the viewer paints the selection");
}
BENCHMARK(WindowTreePick)->Apply(SmallAndLargePart);

/// A click on the Translate button, to its panel painted; the command is cancelled off the clock.
void StartTranslate(benchmark::State& state)
{
    WindowOnLargePart window(state.range(0));
    QWidget& button = window.WidgetOf("Translate");
    for (auto _ : state) {
        window.Click(button);
        const Untimed untimed(state);
        Require(window.user.CommandCount() == 1, "the command starts");
        window.Click(window.WidgetOf("Cancel"));
    }
    Require(window.user.CommandCount() == 0, "the command ends");
}
BENCHMARK(StartTranslate)->Apply(SmallAndLargePart);

/// A click on Cancel in the panel of a point that a double click in the tree opened for edition, to the frame that
/// shows the point as it was.
void CancelEdition(benchmark::State& state)
{
    WindowOnLargePart window(state.range(0));
    const ZOLISpecObject_var edited = window.points[1];
    const QPoint place = window.PlaceInTree(edited);
    for (auto _ : state) {
        {
            const Untimed untimed(state);
            window.DoubleClick(window.Tree(), place);
            Require(window.user.CommandCount() == 1, "the double click opens the edition");
        }
        window.Click(window.WidgetOf("Cancel"));
    }
    Require(window.user.CommandCount() == 0 && window.user.HasFeature("Point.2"), "the edition is cancelled");
}
BENCHMARK(CancelEdition)->Apply(SmallAndLargePart);

} // namespace
