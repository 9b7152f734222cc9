// Every step that a person takes in the window, each from its event to the idle, painted window, on a small part and a
// large one: each sample command walked from its start to an edition of what it made, the view's changes, and the
// first move of the pointer after each; and a transformation of many elements. StepTimes judges them.

#include "benchmarks/StepTimes.h"
#include "benchmarks/WindowHarness.h"
#include "workbench/commands/SampleCommand.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/user/Measures.h"
#include "workbench/window/PartTree.h"

#include "platform/command/ZOLStateCommand.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLTransactions.h"

#include <QTest>
#include <QWheelEvent>

#include <chrono>
#include <unordered_set>

namespace {

using Kind = StepTimes::Kind;

constexpr const char* kEveryStep = "WindowEveryStep";
constexpr const char* kManyElements = "WindowTranslateMany";
constexpr int kElements = 1000;
/// A walk picks among the first features of the part, which are those of the built-in part, shown at the top of the
/// tree whatever the size of the part.
constexpr std::size_t kCandidates = 40;
/// More than any sample asks for before it can be validated.
constexpr int kMostPicks = 6;
constexpr const char* kTyped = "12";

int UndoDepth()
{
    return ZOLIContainer::GetCurrent()->GetTransactions().GetUndoDepth();
}

void CollectFeatures(const ZOLISpecObject_var& feature, std::vector<ZOLISpecObject_var>& found)
{
    found.push_back(feature);
    if (const ZOLIDescendants_var children = feature)
        for (const ZOLISpecObject_var& child : children->GetDirectChildren())
            CollectFeatures(child, found);
}

std::vector<ZOLISpecObject_var> FeaturesOf(const Workbench& workbench)
{
    std::vector<ZOLISpecObject_var> features;
    CollectFeatures(workbench.Part(), features);
    return features;
}

/// Times the steps of one walk on one part, and says what each one did.
class Walker
{
public:
    Walker(const char* walk, WindowOnLargePart& window, std::int64_t size) : _Walk(walk), _Window(window), _Size(size)
    {}

    template <class Action>
    void Time(const std::string& step, Kind kind, Action action)
    {
        const auto start = std::chrono::steady_clock::now();
        action();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        StepTimes::Get().Add(_Walk, _Size, step, kind, spent.count());
    }

    /// Onto a point and back into the sky in turn, so that each move changes what is preselected.
    void FirstMove(const std::string& after)
    {
        const bool onto = ++_Moves % 2;
        const QPoint place = onto ? _Window.PlaceOf(PositionOf(_Window.points.front())) : QPoint(30, 30);
        Time("first move after " + after, Kind::Move, [&] { _Window.MoveTo(_Window.Viewer(), place); });
    }

    WindowOnLargePart& Window() const { return _Window; }

private:
    const char* _Walk;
    WindowOnLargePart& _Window;
    std::int64_t _Size;
    int _Moves = 0;
};

bool OkCanBePressed()
{
    const ZOLDialog* ok = FindWindowButton("OK");
    return ok && ok->IsEnabled() && ZOLDialogHost::WhyUnreachable(*ok).empty();
}

/// The first feature of the part that the running command's state would take, and that it has not taken yet.
ZOLISpecObject_var WantedFeature(const Workbench& workbench, const std::vector<ZOLISpecObject_var>& taken)
{
    const auto* command = ZOLSysDynamicCast<ZOLStateCommand>(ZOLCommand::GetActiveCommand());
    const ZOLDialogState* state = command ? command->GetCurrentState() : nullptr;
    if (!state)
        return nullptr;
    std::vector<ZOLISpecObject_var> features = FeaturesOf(workbench);
    features.resize(std::min(features.size(), kCandidates));
    for (const ZOLISpecObject_var& feature : features) {
        const auto takes = [&](const ZOLDialogAgent_var& agent) { return agent->TryValue(feature.GetImpl()); };
        if (std::ranges::count(taken, feature) == 0 && std::ranges::any_of(state->GetAgents(), takes))
            return feature;
    }
    return nullptr;
}

/// The first value of the newest panel that the user can type in.
ZOLDialog* TypableValue()
{
    const std::vector<ZOLDlgWindow*> windows = ZOLDialogHost::GetWindows();
    if (windows.empty())
        return nullptr;
    for (ZOLDialog* control : ShownControlsIn(*windows.back())) {
        const ZOLControlKind kind = control->GetKind();
        const bool typable = kind == ZOLControlKind::Editor || kind == ZOLControlKind::Spinner;
        if (typable && control->IsEnabled() && ZOLDialogHost::WhyUnreachable(*control).empty())
            return control;
    }
    return nullptr;
}

/// The feature that the walk made: the first of the part that was not there before.
ZOLISpecObject_var MadeFeature(const Workbench& workbench, const std::unordered_set<const ZOLBaseUnknown*>& before)
{
    for (const ZOLISpecObject_var& feature : FeaturesOf(workbench)) {
        if (!before.contains(feature.GetImpl()))
            return feature;
    }
    return nullptr;
}

void TypeAndConfirm(Walker& walker, const std::string& sample)
{
    ZOLDialog* value = TypableValue();
    if (!value)
        return;
    WindowOnLargePart& window = walker.Window();
    QWidget& widget = window.WidgetOf(value->GetName().Std());
    walker.Time(sample + ": type a value", Kind::Action, [&] {
        window.Click(widget);
        window.Key(Qt::Key_A, Qt::ControlModifier);
        window.TypeKeys(kTyped);
    });
    walker.Time(sample + ": its confirmation", Kind::Action, [&] { window.Key(Qt::Key_Tab); });
}

/// Leaves the part as it was before the walk of the sample, off the clock.
void GoBack(WindowOnLargePart& window, int depth)
{
    if (window.user.CommandCount() > 0)
        window.Window().Post([](User& user) {
            while (user.CommandCount() > 0)
                user.Escape();
        });
    window.Settle();
    while (UndoDepth() > depth)
        window.Click(window.WidgetOf("Undo"));
    Require(UndoDepth() == depth, "the walk is undone");
}

void WalkSample(Walker& walker, const std::string& sample)
{
    WindowOnLargePart& window = walker.Window();
    User& user = window.user;
    const int depth = UndoDepth();
    std::unordered_set<const ZOLBaseUnknown*> before;
    for (const ZOLISpecObject_var& feature : FeaturesOf(window.workbench))
        before.insert(feature.GetImpl());

    walker.Time(sample + ": start", Kind::Action, [&] { window.Click(window.WidgetOf(sample)); });
    Require(user.CommandCount() > 0 || UndoDepth() > depth, "the sample starts, or does its work at once");
    std::vector<ZOLISpecObject_var> picked;
    while (user.CommandCount() > 0 && !OkCanBePressed() && picked.size() < kMostPicks) {
        const ZOLISpecObject_var feature = WantedFeature(window.workbench, picked);
        if (!feature)
            break;
        picked.push_back(feature);
        const int paints = window.ViewerPaints();
        walker.Time(sample + ": pick " + std::to_string(picked.size()), Kind::Action,
                    [&] { window.Click(window.Tree(), window.PlaceInTree(feature)); });
        Require(window.ViewerPaints() > paints || user.CommandCount() == 0, "the pick is shown");
    }
    if (user.CommandCount() > 0)
        TypeAndConfirm(walker, sample);
    if (user.CommandCount() == 0 || !OkCanBePressed())
        return GoBack(window, depth);

    walker.Time(sample + ": OK", Kind::Action, [&] { window.Click(window.WidgetOf("OK")); });
    if (user.CommandCount() > 0 || UndoDepth() == depth)
        return GoBack(window, depth);
    walker.FirstMove(sample + " OK");
    walker.Time(sample + ": undo", Kind::Action, [&] { window.Click(window.WidgetOf("Undo")); });
    Require(UndoDepth() == depth, "the undo takes the sample's work back");
    walker.FirstMove(sample + " undo");
    walker.Time(sample + ": redo", Kind::Action, [&] { window.Click(window.WidgetOf("Redo")); });
    Require(UndoDepth() == depth + 1, "the redo brings it again");
    walker.FirstMove(sample + " redo");

    if (const ZOLISpecObject_var made = MadeFeature(window.workbench, before)) {
        // As a double click on its row does; the row may be far down a long tree.
        walker.Time(sample + ": edition", Kind::Action, [&] {
            window.Window().Post([made](User& user) { user.Edit(made); });
            window.Settle();
        });
        if (user.CommandCount() > 0 && OkCanBePressed()) {
            walker.Time(sample + ": edition's OK", Kind::Action, [&] { window.Click(window.WidgetOf("OK")); });
            if (user.CommandCount() == 0)
                walker.FirstMove(sample + " edition");
        }
    }
    GoBack(window, depth);
}

void Drag(WindowOnLargePart& window, Qt::MouseButton button, const std::function<void(QPoint)>& timedStep)
{
    QWidget& viewer = window.Viewer();
    QWindow* handle = window.Window().windowHandle();
    const QPoint centre = viewer.mapTo(&window.Window(), viewer.rect().center());
    QTest::mouseMove(handle, centre);
    window.Settle();
    QTest::mousePress(handle, button, {}, centre);
    // Farther than a drag must go before it turns anything.
    QTest::mouseMove(handle, centre + QPoint(20, 0));
    window.Settle();
    timedStep(centre + QPoint(26, 2));
    QTest::mouseRelease(handle, button, {}, centre + QPoint(26, 2));
    window.Settle();
}

void WalkTheView(Walker& walker)
{
    WindowOnLargePart& window = walker.Window();
    QWindow* handle = window.Window().windowHandle();
    const auto dragStep = [&](const char* step) {
        return [&walker, &window, handle, step](QPoint to) {
            const int paints = window.ViewerPaints();
            walker.Time(step, Kind::View, [&] {
                QTest::mouseMove(handle, to);
                window.Settle();
            });
            Require(window.ViewerPaints() > paints, "the view is painted again");
        };
    };
    Drag(window, Qt::RightButton, dragStep("orbit"));
    walker.FirstMove("an orbit");
    Drag(window, Qt::MiddleButton, dragStep("pan"));
    walker.FirstMove("a pan");

    QWidget& viewer = window.Viewer();
    const QPointF centre = viewer.rect().center();
    const ZOLViewpoint::Camera before = window.workbench.Viewer().GetSceneViewpoint().GetCamera();
    walker.Time("zoom", Kind::View, [&] {
        QWheelEvent wheel(centre, viewer.mapToGlobal(centre), {}, {0, QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewer, &wheel);
        window.Settle();
    });
    Require(window.workbench.Viewer().GetSceneViewpoint().GetCamera().scale < before.scale, "the wheel zooms in");
    walker.FirstMove("a zoom");
    walker.Time("Fit All", Kind::View, [&] { window.Click(window.WidgetOf("Fit All")); });
    walker.FirstMove("Fit All");

    constexpr QSize kGrowth{-120, -80};
    const QSize size = window.Window().size();
    const QSize viewerSize = viewer.size();
    walker.Time("resize", Kind::View, [&] {
        window.Window().resize(size + kGrowth);
        window.Settle();
    });
    Require(viewer.size() != viewerSize, "the viewer takes its new size");
    walker.FirstMove("a resize");
    window.Window().resize(size);
    window.Settle();
}

/// Each sample from its start to an edition of what it made, then the view, on a part that also holds the built-in
/// part's features, which the samples pick.
void WindowEveryStep(benchmark::State& state)
{
    StepTimes::Get().DeclareWalk(kEveryStep, 500, 50000);
    WindowOnLargePart window(state.range(0), Workbench::Content::BuiltInPart);
    Walker walker(kEveryStep, window, state.range(0));
    for (auto _ : state) {
        for (const auto& [sample, command] : SampleCommand::All())
            WalkSample(walker, sample);
        WalkTheView(walker);
    }
}
BENCHMARK(WindowEveryStep)->Arg(500)->Arg(50000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// A Translate of many points, each step, then its undo and redo.
void WindowTranslateMany(benchmark::State& state)
{
    StepTimes::Get().DeclareWalk(kManyElements, 5000, 50000);
    WindowOnLargePart window(state.range(0));
    Walker walker(kManyElements, window, state.range(0));
    const std::vector<ZOLISpecObject_var> moved(window.points.begin(), window.points.begin() + kElements);
    const int depth = UndoDepth();
    User& user = window.user;
    for (auto _ : state) {
        walker.Time("start", Kind::Action, [&] { window.Click(window.WidgetOf("Translate")); });
        window.Window().Post([](User& user) { user.Click("DirectionSelector"); });
        window.Settle();
        walker.Time("pick the direction", Kind::Action,
                    [&] { window.Click(window.Tree(), window.PlaceInTree(user.Feature("xy plane"))); });
        window.Window().Post([](User& user) { user.Click("Bag"); });
        window.Settle();
        walker.Time("pick 1000 elements", Kind::Action, [&] {
            window.Window().Post([&](User& user) { user.PickTogether(moved); });
            window.Settle();
        });
        window.Window().Post([](User& user) { user.Click("Close"); });
        window.Settle();
        QWidget& distance = window.WidgetOf("Distance");
        walker.Time("type the distance", Kind::Action, [&] {
            window.Click(distance);
            window.Key(Qt::Key_A, Qt::ControlModifier);
            window.TypeKeys("30");
        });
        walker.Time("its confirmation", Kind::Action, [&] { window.Key(Qt::Key_Tab); });
        walker.Time("OK", Kind::Action, [&] { window.Click(window.WidgetOf("OK")); });
        Require(user.CommandCount() == 0 && UndoDepth() == depth + 1, "OK makes the results");
        walker.Time("undo", Kind::Action, [&] { window.Click(window.WidgetOf("Undo")); });
        Require(UndoDepth() == depth && !user.HasFeature("Translate.1"), "the undo takes the results away");
        walker.Time("redo", Kind::Action, [&] { window.Click(window.WidgetOf("Redo")); });
        Require(user.HasFeature("Translate." + std::to_string(kElements)), "the redo brings them back");
        walker.FirstMove("the redo");
        GoBack(window, depth);
    }
}
BENCHMARK(WindowTranslateMany)->Arg(5000)->Arg(50000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
