/*
 * Drives the main window with Qt's own mouse and key events, so that a test covers the way from a
 * click to the workbench and back to what the window shows. The fixture brings up a QApplication
 * on the offscreen platform, then a window over the inherited user, and waits until it is active.
 * Its helpers find a control's widget, turn a place in it into window coordinates and send the
 * event to the window's handle. Settling the event queue afterwards lets the effects arrive before
 * the test looks.
 */
#pragma once

// A person at a real window: mouse and key events, sent to it as the window system would send them.

#include "platform/editor/viewer/ZOLViewer.h"
#include "tests/support/WorkbenchTest.h"
#include "workbench/window/ControlView.h"
#include "workbench/window/MainWindow.h"
#include "workbench/window/PartTree.h"
#include "workbench/window/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

// QApplication picks its platform from the environment while it is built, and keeps references to
// the argument count and array for life. The variable and the arguments must therefore stand
// before it.
class Application
{
public:
    Application() { Theme::Apply(_Application); }

private:
    bool _Offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    int _Count = 1;
    char _Name[5] = "test";
    char* _Arguments[2] = {_Name, nullptr};
    QApplication _Application{_Count, _Arguments};
};

class PersonAtTheWindow : public WorkbenchTest
{
protected:
    PersonAtTheWindow()
    {
        window.HandOverToPerson();
        window.show();
        // Key events reach a focused widget only in an active window. EXPECT is used because
        // ASSERT cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Settle()
    {
        // Handling an event may post another, so one turn may not be enough. A chain longer than
        // ten turns would not be finished.
        for (int turn = 0; turn < 10; ++turn)
            QApplication::processEvents();
    }

    QWidget& WidgetOf(std::string_view control) const
    {
        QWidget* widget = ControlView::Find(window, user.Control(control).GetActionTarget());
        if (!widget)
            throw Refusal("no widget shows " + std::string(control));
        return *widget;
    }

    static QPoint InWindow(const QWidget& widget, QPoint place) { return widget.mapTo(widget.window(), place); }

    // The event goes to the window, not to the widget, so Qt itself decides which widget lies
    // under the place.
    static void Click(QWidget& widget, QPoint place, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget.window()->windowHandle(), button, {}, InWindow(widget, place));
        Settle();
    }

    static void Click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton)
    {
        Click(widget, {10, widget.height() / 2}, button);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
        Settle();
    }

    // Replaces the whole text but presses no Return: the value is still being typed when this
    // returns, and the caller chooses what ends it.
    void TypeOver(std::string_view control, std::string_view text)
    {
        Click(WidgetOf(control));
        Key(Qt::Key_A, Qt::ControlModifier);
        for (const char letter : text)
            QTest::keyClick(window.windowHandle(), letter);
    }

    void TypeKeys(std::string_view text)
    {
        for (const char letter : text)
            QTest::keyClick(window.windowHandle(), letter);
        Settle();
    }

    void Start(const char* command) { Click(*window.findChild<QWidget*>(command)); }

    void PickInTree(std::string_view feature)
    {
        // The feature must have a row, because the place is taken without asking whether there is
        // one.
        auto& tree = *static_cast<PartTree*>(window.findChild<QTreeWidget*>());
        Click(tree, *tree.PlaceOf(Feature(feature).Get()));
    }

    /// The control whose widget has the keyboard, or null.
    static const ZOLDialog* KeyboardControl()
    {
        // The focus may lie on a widget inside the control's own, so the search climbs through the
        // parents.
        for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
            if (const auto* view = dynamic_cast<const ControlView*>(widget))
                return view->Control();
        return nullptr;
    }

    std::string PromptText() const { return window.findChild<QLabel*>("Prompt")->text().toStdString(); }
    QWidget& Viewer() const { return *ControlView::Find(window, &workbench.Viewer()); }

    QPoint PlaceOf(const ZOLMathPoint& point) const
    {
        const Pixel pixel = user.PixelOf(point);
        return QPointF(pixel.x, pixel.y).toPoint();
    }

    /// Clicks the entries in turn, each in the submenu that the one before has opened.
    static void ChooseInMenu(const QStringList& entries)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (const QString& entry : entries) {
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
            const QList<QAction*> actions = menu->actions();
            const auto action = std::ranges::find(actions, entry, &QAction::text);
            ASSERT_NE(action, actions.end()) << entry.toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*action).center());
            // Null for an entry that opens no submenu, so any further entry would fail the check
            // at the top of the loop.
            menu = (*action)->menu();
            Settle();
        }
    }

    /// Has the window show what the test has made behind its back.
    void Open(ZOLDialog& panel)
    {
        window.Post([&](User&) { panel.SetVisibility(Visibility::Shown); });
        Settle();
    }

    // Must stand before the window: no widget may be made before the QApplication or outlive it.
    Application application;
    MainWindow window{user};
};
