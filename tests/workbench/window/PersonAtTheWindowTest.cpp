// Real mouse and key events, sent to the window as the window system would send them.

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgLists.h"
#include "platform/dialog/ZOLDlgNotify.h"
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
#include <QTimer>

namespace {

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
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Settle()
    {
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
        auto& tree = *static_cast<PartTree*>(window.findChild<QTreeWidget*>());
        Click(tree, *tree.PlaceOf(Feature(feature).Get()));
    }

    /// The control whose widget has the keyboard, or null.
    static const ZOLDialog* KeyboardControl()
    {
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

    Application application;
    MainWindow window{user};
};

TEST_F(PersonAtTheWindow, CreatesAnOffsetThenUndoesAndEditsIt)
{
    Start("Offset");
    EXPECT_EQ(window.findChild<QLabel*>("Prompt")->text().toStdString(), user.Prompt());
    Click(Viewer(), PlaceOf({0, 40, 30}));
    EXPECT_EQ(user.Text("Element"), "Point.4");

    TypeOver("Length", "nonsense");
    Key(Qt::Key_Return);
    EXPECT_EQ(WidgetOf("Length").property("text").toString(), "10mm");
    EXPECT_EQ(user.CommandCount(), 1);

    TypeOver("Length", "25mm");
    Click(WidgetOf("OK"));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")).DistanceTo({0, 40, 30}), 25));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(user.HasFeature("Offset.1"));
    Key(Qt::Key_Y, Qt::ControlModifier);

    auto& tree = *static_cast<PartTree*>(window.findChild<QTreeWidget*>());
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                       InWindow(tree, *tree.PlaceOf(Feature("Offset.1").Get())));
    Settle();
    TypeOver("Length", "5mm");
    Key(Qt::Key_Return);
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")).DistanceTo({0, 40, 30}), 5));
}

TEST_F(PersonAtTheWindow, TypesTheLengthStraightAfterThePick)
{
    Start("Offset");
    Click(Viewer(), PlaceOf({0, 40, 30}));
    ASSERT_EQ(user.Text("Element"), "Point.4");
    EXPECT_EQ(KeyboardControl(), user.Control("Length").GetActionTarget());

    TypeKeys("25");
    Key(Qt::Key_Return);
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")).DistanceTo({0, 40, 30}), 25));
}

TEST_F(PersonAtTheWindow, TheKeyboardWaitsForTheLastPick)
{
    Start("Line");
    PickInTree("Point.1");
    ASSERT_EQ(user.Text("Point1Selector"), "Point.1");
    const ZOLDialog* during = KeyboardControl();
    EXPECT_TRUE(!during || during->GetKind() != ZOLControlKind::Spinner);

    PickInTree("Point.2");
    ASSERT_EQ(user.Text("Point2Selector"), "Point.2");
    ASSERT_NE(KeyboardControl(), nullptr);
    EXPECT_EQ(KeyboardControl()->GetKind(), ZOLControlKind::Spinner);
}

TEST_F(PersonAtTheWindow, HearsWhyATypedLengthIsRefusedUntilTheNextAction)
{
    Start("Offset");
    Click(Viewer(), PlaceOf({0, 40, 30}));
    const std::pair<const char*, const char*> refusals[] = {{"10mm5", "\"10mm5\" is not in a unit that suits Offset."},
                                                            {"abc", "\"abc\" is not a number."}};
    for (const auto& [typed, why] : refusals) {
        TypeOver("Length", typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(WidgetOf("Length").property("text").toString(), "10mm");
        EXPECT_EQ(PromptText(), why);
        EXPECT_EQ(user.CommandCount(), 1);
    }

    QTest::mouseMove(window.windowHandle(), InWindow(Viewer(), {20, 20}));
    Settle();
    EXPECT_EQ(PromptText(), "\"abc\" is not a number.");
    Click(Viewer(), {20, 20});
    EXPECT_EQ(PromptText(), user.Prompt());
}

TEST_F(PersonAtTheWindow, CreatesTheMissingPointFromTheFieldsMenu)
{
    const std::string before = workbench.Print();
    Start("Offset");
    Click(WidgetOf("Element"), Qt::RightButton);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(user.MenuIds().empty());

    Click(WidgetOf("Element"), Qt::RightButton);
    ChooseInMenu({"Insert Wireframe", "Create Point"});
    EXPECT_EQ(user.CommandCount(), 2);
    TypeOver("XParmCtrl", "0"); // the value it has already
    Key(Qt::Key_Return);
    EXPECT_EQ(user.Text("Element"), "Point.5");

    Key(Qt::Key_Escape);
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(PersonAtTheWindow, OrbitsWithTheMenuButtonAndPansWithTheMiddleOne)
{
    const auto drag = [&](Qt::MouseButton button) {
        QTest::mousePress(window.windowHandle(), button, {}, InWindow(Viewer(), {100, 100}));
        QTest::mouseMove(window.windowHandle(), InWindow(Viewer(), {160, 120}));
        QTest::mouseRelease(window.windowHandle(), button, {}, InWindow(Viewer(), {160, 120}));
        Settle();
    };
    const QPoint origin = PlaceOf({0, 0, 0}), xAxis = PlaceOf({60, 0, 0}) - origin;
    drag(Qt::MiddleButton);
    EXPECT_EQ(PlaceOf({0, 0, 0}), origin + QPoint(60, 20));
    drag(Qt::RightButton);
    EXPECT_GT((PlaceOf({60, 0, 0}) - PlaceOf({0, 0, 0}) - xAxis).manhattanLength(), 10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(PersonAtTheWindow, DragsAManipulatorAndOpensTheMenuOfAPanelsViewer)
{
    Start("Law");
    QWidget& viewer = WidgetOf("LawViewer");
    const auto place = [&](double x, double y) {
        const Pixel pixel = user.PixelOf("LawViewer", x, y);
        return InWindow(viewer, QPointF(pixel.x, pixel.y).toPoint());
    };
    const double middle = viewer.height() / double(viewer.width()); // of a law from 10 to 30
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, place(0.5, middle));
    QTest::mouseMove(window.windowHandle(), place(1.1, middle));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, place(1.1, middle));
    Settle();
    EXPECT_EQ(std::ranges::count(user.ViewerTexts("LawViewer"), " 30mm"), 1);

    Click(viewer, {5, 5}, Qt::RightButton);
    ChooseInMenu({"Change Evaluation Step"});
    EXPECT_TRUE(user.IsShown("Enter Step"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(user.CommandCount(), 1);
    Key(Qt::Key_Escape);
    EXPECT_EQ(user.CommandCount(), 0);
}

TEST_F(PersonAtTheWindow, ReachesEachKindOfControl)
{
    auto* panel = new ZOLDlgDialog(nullptr, "Panel");
    auto* check = new ZOLDlgCheckButton(panel, "Check");
    auto* spinner = new ZOLDlgSpinner(panel, "Spinner");
    auto* combo = new ZOLDlgCombo(panel, "Combo");
    auto* list = new ZOLDlgMultiList(panel, "List");
    for (ZOLDlgLines* lines : std::initializer_list<ZOLDlgLines*>{combo, list})
        lines->SetColumnItems(0, {"one", "two"});
    auto* tabs = new ZOLDlgTabContainer(panel, "Tabs");
    new ZOLDlgTabPage(tabs, "First");
    auto* editor = new ZOLDlgEditor(new ZOLDlgTabPage(tabs, "Second"), "Editor");
    Open(*panel);

    Click(WidgetOf("Check"));
    Click(WidgetOf("Spinner"));
    Key(Qt::Key_Up);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    Click(WidgetOf("List"), {20, Theme::kLineHeight * 3 / 2});
    Key(Qt::Key_Tab);
    Key(Qt::Key_Right);
    TypeOver("Editor", "text");
    Key(Qt::Key_Tab);

    EXPECT_TRUE(check->IsChecked() && WidgetOf("Check").property("checked").toBool());
    EXPECT_EQ(spinner->GetCurrentValue(), 1);
    EXPECT_EQ(combo->GetSelect(), 1);
    EXPECT_EQ(list->GetSelect(), 1);
    EXPECT_EQ(editor->GetText(), "text");
}

TEST_F(PersonAtTheWindow, BlockingBoxWaitsForItsAnswerAndHoldsUpTheRest)
{
    auto* box = new ZOLDlgNotify(nullptr, "Box", ZOLDlgNotify::kOkCancel);
    int answer = -1;
    window.Post([&](User&) {
        QTimer::singleShot(0, [&] {
            Start("Offset");
            Click(WidgetOf("Box/Cancel"));
        });
        answer = box->DisplayBlocked("Go on?", "Question");
    });
    Settle();

    EXPECT_EQ(answer, ZOLDlgNotify::kAnswerCancel);
    EXPECT_EQ(user.CommandCount(), 0);
}

} // namespace
