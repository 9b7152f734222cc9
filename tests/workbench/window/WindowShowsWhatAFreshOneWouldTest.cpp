// The random user plays in the real window, its view actions as mouse and frame events, and after every step the
// window shows what a fresh one would: its tree what a tree made afresh lists, the viewer's kept drawing what a whole
// drawing gives, its picture on the screen what a whole repaint paints, and a pointer anywhere picks what a search of
// that drawing finds.

#include "tests/workbench/window/PersonAtTheWindow.h"
#include "tests/workbench/window/TreeRows.h"
#include "workbench/user/random/RandomUser.h"
#include "workbench/user/random/Referee.h"

#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/model/ZOLFeature.h"

#include <QScreen>
#include <QWheelEvent>

#include <cmath>
#include <sstream>

namespace {

constexpr unsigned kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kSteps = 300;
/// A whole drawing drops the one that the viewer keeps, and with it what the viewer and its layers know of it: it is
/// made only now and then, so that the kept drawing also goes through several steps in a row.
constexpr int kStepsBetweenWholeDrawings = 5;
/// Of the pickable shapes, the centres of about that many are tried after each step, and the pointer's place.
constexpr std::size_t kPlacesTried = 24;

void Settle()
{
    constexpr int kTurns = 10;
    for (int turn = 0; turn < kTurns; ++turn)
        QApplication::processEvents();
}

/// Its steps go to the window as a person's would: those on the scripted user as the window's own posted actions,
/// which then show what they did; the view's changes as events of the mouse and of the window's frame.
class WindowHands : public RandomHands
{
public:
    WindowHands(User& user, MainWindow& window) : RandomHands(user), _Window(window) {}

    void Do(const std::function<void()>& step) override
    {
        std::exception_ptr refused;
        _Window.Post([&](User&) {
            try {
                step();
            } catch (...) {
                refused = std::current_exception();
            }
        });
        Settle();
        if (refused)
            std::rethrow_exception(refused);
    }

    void Wheel(ZOLViewer& viewer, int notches, Pixel at) override
    {
        QWidget& widget = WidgetOf(viewer);
        const QPoint place = Inside(widget, at);
        MoveTo(widget, place);
        QWheelEvent wheel(place, widget.mapToGlobal(QPointF(place)), {},
                          {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &wheel);
        Settle();
    }

    void Pan(ZOLViewer& viewer, Pixel from, Pixel to) override { Drag(viewer, Qt::MiddleButton, from, to); }
    void Orbit(ZOLViewer& viewer, Pixel from, Pixel to) override { Drag(viewer, Qt::RightButton, from, to); }

    void Resize(ZOLViewer& viewer, int width, int height) override
    {
        const QWidget& widget = WidgetOf(viewer);
        _Window.resize(_Window.size() + QSize(width - widget.width(), height - widget.height()));
        Settle();
    }

private:
    QWidget& WidgetOf(ZOLViewer& viewer) const
    {
        QWidget* widget = ControlView::Find(_Window, &viewer);
        if (!widget)
            throw Refusal("the viewer is not shown");
        return *widget;
    }

    static QPoint Inside(const QWidget& widget, Pixel pixel)
    {
        return {std::clamp(static_cast<int>(pixel.x), 0, widget.width() - 1),
                std::clamp(static_cast<int>(pixel.y), 0, widget.height() - 1)};
    }

    /// The drag starts where the pointer already is, as a person's does: a move there is seen first, on its own.
    void Drag(ZOLViewer& viewer, Qt::MouseButton button, Pixel from, Pixel to)
    {
        QWidget& widget = WidgetOf(viewer);
        const QPoint start = Inside(widget, from), end = Inside(widget, to);
        MoveTo(widget, start);
        QTest::mousePress(_Window.windowHandle(), button, {}, widget.mapTo(&_Window, start));
        QTest::mouseMove(_Window.windowHandle(), widget.mapTo(&_Window, end));
        QTest::mouseRelease(_Window.windowHandle(), button, {}, widget.mapTo(&_Window, end));
        Settle();
    }

    void MoveTo(const QWidget& widget, QPoint place)
    {
        QTest::mouseMove(_Window.windowHandle(), widget.mapTo(&_Window, place));
        Settle();
    }

    MainWindow& _Window;
};

/// The widget's pixels as the window system holds them.
QImage OnScreen(const QWidget& widget)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    const QPixmap grabbed = widget.window()->windowHandle()->screen()->grabWindow(
        widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

int PixelsThatDiffer(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return one.width() * one.height();
    int differ = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differ += one.pixel(x, y) != other.pixel(x, y);
    }
    return differ;
}

std::string NameOf(const ZOLBaseUnknown* model)
{
    const auto* feature = ZOLSysDynamicCast<ZOLFeature>(const_cast<ZOLBaseUnknown*>(model));
    return feature ? feature->GetDisplayName().Std() : model ? "an object that is no feature" : "nothing";
}

/// The first difference between two drawings, in words; empty when there is none.
std::string DifferenceOf(const ZOLDrawing& kept, const ZOLDrawing& whole)
{
    constexpr double kTolerance = 1e-6; // pixels
    std::ostringstream difference;
    if (kept.shapes.size() != whole.shapes.size()) {
        difference << kept.shapes.size() << " shapes where a whole drawing has " << whole.shapes.size();
        return difference.str();
    }
    for (std::size_t i = 0; i < whole.shapes.size(); ++i) {
        const ZOLShape &a = kept.shapes[i], &b = whole.shapes[i];
        const auto near = [&](const ZOLPixel& p, const ZOLPixel& q) {
            return std::abs(p.x - q.x) <= kTolerance && std::abs(p.y - q.y) <= kTolerance &&
                   std::abs(p.depth - q.depth) <= kTolerance;
        };
        const bool samePoints = std::ranges::equal(a.points, b.points, near);
        const bool same = a.kind == b.kind && samePoints && a.attributes == b.attributes && a.colour == b.colour &&
                          std::tuple(a.symbol, a.text, a.pickable, a.flat, a.pickId) ==
                              std::tuple(b.symbol, b.text, b.pickable, b.flat, b.pickId) &&
                          kept.GetModel(a) == whole.GetModel(b);
        if (!same) {
            difference << "shape " << i << " of " << NameOf(whole.GetModel(b)) << " differs"
                       << (samePoints ? "" : " in its place");
            if (!(a.colour == b.colour) || !(a.attributes == b.attributes))
                difference << " in its colour: " << a.attributes.GetColour() << " where a whole drawing gives "
                           << b.attributes.GetColour();
            return difference.str();
        }
    }
    return {};
}

class RandomUserAtTheWindow : public CleanTest, public testing::WithParamInterface<unsigned>
{
protected:
    RandomUserAtTheWindow()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
    }

    /// Throws what differs from a fresh window, in words.
    void CheckWindow(int step)
    {
        CheckTree();
        CheckPicture();
        CheckPicking();
        if (step % kStepsBetweenWholeDrawings == 0)
            CheckDrawing();
        _Before = ZOLViewerInput::Draw(workbench.Viewer()).Select([](const ZOLShape& shape) { return shape.pickable; });
    }

    void CheckTree() const
    {
        const auto& tree = *static_cast<const PartTree*>(window.findChild<QTreeWidget*>());
        if (Rows(tree) != RowsOfAFreshTree(workbench))
            throw std::runtime_error("the tree lists what a fresh tree does not:\n" + Rows(tree) + "\nwhere it has:\n" +
                                     RowsOfAFreshTree(workbench));
    }

    void CheckPicture() const
    {
        QWidget& viewer = *ControlView::Find(window, &workbench.Viewer());
        const QImage shown = OnScreen(viewer);
        viewer.repaint();
        if (const int differ = PixelsThatDiffer(shown, OnScreen(viewer)))
            throw std::runtime_error(std::to_string(differ) + " pixels of the viewer differ from a whole repaint");
    }

    /// Where the pointer is, and where pickable shapes lie now and lay before the step.
    void CheckPicking() const
    {
        ZOLViewer& viewer = workbench.Viewer();
        std::vector<ZOLPixel> places;
        if (const std::optional<Pixel> hand = user.GetHand().pixel)
            places.push_back({hand->x, hand->y});
        const std::vector<ZOLShape> now =
            ZOLViewerInput::Draw(viewer).Select([](const ZOLShape& shape) { return shape.pickable; });
        for (const std::vector<ZOLShape>* shapes : {&now, &_Before}) {
            const std::size_t every = std::max<std::size_t>(1, shapes->size() / (kPlacesTried / 2));
            for (std::size_t i = 0; i < shapes->size(); i += every)
                places.push_back((*shapes)[i].GetCentre());
        }
        for (const ZOLPixel& place : places) {
            const ZOLViewerInput::Designation picked = ZOLViewerInput::DesignatedAt(viewer, place.x, place.y);
            const ZOLViewerInput::Designation afresh = ZOLViewerInput::DesignatedAfresh(viewer, place.x, place.y);
            if (!(picked == afresh))
                throw std::runtime_error("at " + std::to_string(place.x) + ", " + std::to_string(place.y) +
                                         " the pointer picks " + NameOf(picked.model) + " where the drawing has " +
                                         NameOf(afresh.model));
        }
    }

    void CheckDrawing() const
    {
        const ZOLDrawing kept = ZOLViewerInput::Draw(workbench.Viewer());
        if (const std::string difference = DifferenceOf(kept, ZOLViewerInput::DrawWhole(workbench.Viewer()));
            !difference.empty())
            throw std::runtime_error("the viewer's drawing is not what a whole drawing gives: " + difference);
    }

    Application application;
    Workbench workbench;
    User user{workbench};
    MainWindow window{user};
    std::vector<ZOLShape> _Before;
};

TEST_P(RandomUserAtTheWindow, SeesAfterEveryStepWhatAFreshWindowWouldShow)
{
    Referee::Tallies tallies;
    Referee referee(user, tallies);
    WindowHands hands(user, window);
    RandomUser random(user, GetParam(), hands);
    std::deque<std::string> steps;
    random.beforeStep = [&](const std::string& words) {
        steps.push_back(words);
        constexpr std::size_t kStepsTold = 12;
        if (steps.size() > kStepsTold)
            steps.pop_front();
    };
    for (int step = 1; step <= kSteps; ++step) {
        try {
            random.Step();
            CheckWindow(step);
            if (referee.AfterStep(steps.empty() ? "" : steps.back()))
                hands.Do([] {}); // the window hears of the undo and the redo
        } catch (const std::exception& finding) {
            std::string told;
            for (const std::string& words : steps)
                told += "\n  " + words;
            FAIL() << "Seed " << GetParam() << ", step " << step << ": " << finding.what()
                   << "\nThe last steps:" << told;
        }
    }
    if (user.CommandCount() > 0)
        hands.Do([&] { user.Escape(); });
}

INSTANTIATE_TEST_SUITE_P(, RandomUserAtTheWindow, testing::ValuesIn(kSeeds),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
