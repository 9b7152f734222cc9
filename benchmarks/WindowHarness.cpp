/*
 * Builds a part of points and lines, shows the main window on it and drives that window with
 * simulated mouse and key events. An input call sends its event to the window's handle, in window
 * coordinates, then runs `Settle`, which turns the event loop until a turn delivers nothing. An
 * event filter on the application supplies both that count and the number of viewer paints. A
 * QApplication must exist before a harness is built.
 */
#include "benchmarks/WindowHarness.h"

#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "workbench/window/ControlView.h"
#include "workbench/window/PartTree.h"
#include "workbench/window/Theme.h"
#include "workbench/window/ViewerView.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

/// Counts the events that Qt delivers, and the viewer's paints among them.
class WindowOnLargePart::EventCounter : public QObject
{
public:
    explicit EventCounter(WindowOnLargePart& owner) : _Owner(owner) { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }

    int delivered = 0;

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        ++delivered;
        if (event->type() == QEvent::Paint && dynamic_cast<ViewerView*>(target))
            ++_Owner._ViewerPaints;
        // False lets the event go on to its target; true would swallow it, and nothing would be
        // painted.
        return false;
    }

    WindowOnLargePart& _Owner;
};

WindowOnLargePart::WindowOnLargePart(std::int64_t features, Workbench::Content content) : workbench(content)
{
    static const bool themed = [] {
        Theme::Apply(*qApp);
        return true;
    }();
    (void)themed;

    constexpr double kSpacing = 10; // millimetres
    const std::int64_t count = features / 2;
    // A near-square grid: 500 features give 250 points, whose root, 15.8, rounds up to 16 columns.
    // Point 17 then stands at (10, -10, 0).
    const auto columns = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    for (std::int64_t i = 0; i < count; ++i)
        points.push_back(workbench.AddPoint({kSpacing * (i % columns), -kSpacing * (i / columns), 0}));
    for (std::int64_t i = 0; i < count; ++i)
        lines.push_back(workbench.Add(factory->CreateLine(points[i], points[(i + 1) % count])));

    _Window = std::make_unique<MainWindow>(user);
    // Must precede the first `Settle`, which reads the counter.
    _Counter = std::make_unique<EventCounter>(*this);
    _Window->show();
    Require(QTest::qWaitForWindowExposed(_Window.get()), "the window is shown");
    Settle();
    _Window->Post(&User::FitAll);
    Settle();
}

WindowOnLargePart::~WindowOnLargePart()
{
    // The filter goes first, so that the closing window's events are not counted. The last turn
    // runs while `workbench` and `user` still exist, since members die after this body.
    _Counter.reset();
    _Window.reset();
    QApplication::processEvents();
}

QWidget& WindowOnLargePart::Viewer() const
{
    return *ControlView::Find(*_Window, &workbench.Viewer());
}

PartTree& WindowOnLargePart::Tree() const
{
    // Relies on the part tree being the first QTreeWidget found: the search is by type alone, and
    // the cast checks nothing at run time.
    return *static_cast<PartTree*>(_Window->findChild<QTreeWidget*>());
}

QWidget& WindowOnLargePart::WidgetOf(std::string_view name) const
{
    // A dialog's control takes precedence over a button of that object name; a control without a
    // widget falls through to the button.
    if (ZOLDialog* control = user.FindControl(name)) {
        if (QWidget* widget = ControlView::Find(*_Window, control->GetActionTarget()))
            return *widget;
    }
    if (auto* button = _Window->findChild<QWidget*>(ToQt(name)))
        return *button;
    throw std::runtime_error("no widget shows " + std::string(name));
}

QPoint WindowOnLargePart::PlaceOf(const ZOLMathPoint& point) const
{
    const Pixel pixel = user.PixelOf(point);
    return QPointF(pixel.x, pixel.y).toPoint();
}

QPoint WindowOnLargePart::PlaceInTree(const ZOLISpecObject_var& feature) const
{
    const std::optional<QPoint> place = Tree().PlaceOf(feature.Get());
    Require(place.has_value(), "the feature is listed in the tree");
    return *place;
}

namespace {

QPoint InWindow(const QWidget& widget, QPoint place)
{
    return widget.mapTo(widget.window(), place);
}

} // namespace

void WindowOnLargePart::MoveTo(QWidget& widget, QPoint place)
{
    QTest::mouseMove(_Window->windowHandle(), InWindow(widget, place));
    Settle();
}

void WindowOnLargePart::Click(QWidget& widget, QPoint place, Qt::MouseButton button)
{
    QTest::mouseClick(_Window->windowHandle(), button, {}, InWindow(widget, place));
    Settle();
}

void WindowOnLargePart::Click(QWidget& widget)
{
    Click(widget, {10, widget.height() / 2});
}

void WindowOnLargePart::DoubleClick(QWidget& widget, QPoint place)
{
    QTest::mouseDClick(_Window->windowHandle(), Qt::LeftButton, {}, InWindow(widget, place));
    Settle();
}

void WindowOnLargePart::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_Window->windowHandle(), key, modifiers);
    Settle();
}

void WindowOnLargePart::TypeKeys(std::string_view text)
{
    for (const char letter : text)
        QTest::keyClick(_Window->windowHandle(), letter);
    Settle();
}

void WindowOnLargePart::Settle()
{
    // A posted action posts the paint of what it changed, and a layout may post another turn: so until a whole turn
    // delivers nothing.
    constexpr int kMostTurns = 100;
    // The last turn is the quiet one: if two turns deliver events, a third confirms the rest. A
    // timer not yet due is not waited for.
    for (int turn = 0; turn < kMostTurns; ++turn) {
        const int before = _Counter->delivered;
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        if (_Counter->delivered == before)
            return;
    }
    throw std::runtime_error("the window never settles");
}
