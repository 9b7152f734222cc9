#pragma once

// The real window, offscreen, on a large part: what a person at it waits for, from a Qt event to the painted frame.

#include "benchmarks/Support.h"
#include "workbench/user/User.h"
#include "workbench/window/MainWindow.h"

#include <QPoint>

class PartTree;
class QObject;

/// A shown window on a part of `features / 2` points in rows, and as many lines each from one of them to the next,
/// after what the part holds at first.
/// Its events are posted as the window system posts them, and each one is processed until the window is idle: the
/// posted action is done and the frame that shows it is painted.
class WindowOnLargePart
{
public:
    explicit WindowOnLargePart(std::int64_t features, Workbench::Content content = Workbench::Content::EmptyPart);
    ~WindowOnLargePart();
    WindowOnLargePart(const WindowOnLargePart&) = delete;
    WindowOnLargePart& operator=(const WindowOnLargePart&) = delete;

    Workbench workbench{Workbench::Content::EmptyPart};
    User user{workbench};
    std::vector<ZOLISpecObject_var> points;
    std::vector<ZOLISpecObject_var> lines;

    /// Built once the part is full, so that its first view of it is the one a person would open.
    MainWindow& Window() { return *_Window; }
    QWidget& Viewer() const;
    PartTree& Tree() const;
    /// The widget of a control of the newest window, or of the toolbar's button of that name.
    QWidget& WidgetOf(std::string_view name) const;

    /// Where a point of the model is seen, in the viewer's widget.
    QPoint PlaceOf(const ZOLMathPoint& point) const;
    /// Where a feature is listed, in the tree's widget.
    QPoint PlaceInTree(const ZOLISpecObject_var& feature) const;

    // Each one posts the event and returns once the window is idle.
    void MoveTo(QWidget& widget, QPoint place);
    void Click(QWidget& widget, QPoint place, Qt::MouseButton button = Qt::LeftButton);
    void Click(QWidget& widget);
    void DoubleClick(QWidget& widget, QPoint place);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Each letter as a key of its own, then processes them.
    void TypeKeys(std::string_view text);

    /// Processes what is pending until nothing is.
    void Settle();
    /// The frames painted in the viewer so far: a benchmark checks that its event was shown.
    int ViewerPaints() const { return _ViewerPaints; }

private:
    class EventCounter;

    std::unique_ptr<MainWindow> _Window;
    std::unique_ptr<EventCounter> _Counter;
    int _ViewerPaints = 0;
};

/// The sizes of part that a window benchmark plays on: the small one is the floor of the large one.
inline void SmallAndLargePart(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(500)->Arg(50000)->Unit(benchmark::kMillisecond);
}
