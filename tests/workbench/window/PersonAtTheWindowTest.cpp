// Real mouse and key events, sent to the window as the window system would send them.

#include "tests/workbench/window/PersonAtTheWindow.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgLists.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "workbench/window/PartTree.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

TEST_F(PersonAtTheWindow, CreatesAnOffsetThenUndoesAndEditsIt)
{
    Start("Offset");
    EXPECT_EQ(window.findChild<QLabel*>("Prompt")->text().toStdString(), user.Prompt());
    Click(Viewer(), PlaceOf({0, 40, 30}));
    EXPECT_EQ(user.Text("Element"), "Point.4");

    // Text that is no length is dropped: the field shows its old 10mm again and the command stays
    // open.
    TypeOver("Length", "nonsense");
    Key(Qt::Key_Return);
    EXPECT_EQ(WidgetOf("Length").property("text").toString(), "10mm");
    EXPECT_EQ(user.CommandCount(), 1);

    TypeOver("Length", "25mm");
    // No Return was pressed, so the click on OK must first take the typed 25mm and then finish the
    // command.
    Click(WidgetOf("OK"));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")).DistanceTo({0, 40, 30}), 25));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(user.HasFeature("Offset.1"));
    // Brings the offset back, since the double click below needs its row in the tree.
    Key(Qt::Key_Y, Qt::ControlModifier);

    auto& tree = *static_cast<PartTree*>(window.findChild<QTreeWidget*>());
    // A double click on the row opens the feature for editing. Return then both takes the 5mm and
    // ends the command, which leaves the count at 0.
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

    // Typed with no click and no Ctrl+A, so the digits give 25 only if the pick has moved the
    // keyboard to the field and they replace the old text instead of joining it.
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
    // While the second point is still to be picked, the keyboard may be nowhere or on another kind
    // of control, but not on a value to type.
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
    const std::pair<const char*, const char*> refusals[] = {
        {"10mm5", "\"10mm5\" is not a length, such as 25mm or 2.5cm."},
        {"5deg", "\"5deg\" is an angle, and Offset takes a length."}};
    // The field is marked too, and says why beside it.
    const auto marked = [&] {
        // The text counts only if the field has the refused role and its note is visible, so an
        // empty result means that at least one of the two is missing. The cast throws if the
        // widget is no ControlView.
        const QWidget* note = dynamic_cast<ControlView&>(WidgetOf("Length")).Note();
        const bool refused = WidgetOf("Length").property("role").toString() == "refused" && note->isVisible();
        return refused ? static_cast<const QLabel*>(note)->text().toStdString() : "";
    };
    // Both texts fail for different reasons: the first cannot be read as a length, the second can
    // be read but is of the wrong kind. Each time the old 10mm returns and the command stays open.
    for (const auto& [typed, why] : refusals) {
        TypeOver("Length", typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(WidgetOf("Length").property("text").toString(), "10mm");
        EXPECT_EQ(PromptText(), why);
        EXPECT_EQ(marked(), why);
        EXPECT_EQ(user.CommandCount(), 1);
    }

    // Moving the mouse is no action, so the refusal stays in the prompt and beside the field. The
    // click at the same place is one, and clears both.
    QTest::mouseMove(window.windowHandle(), InWindow(Viewer(), {20, 20}));
    Settle();
    EXPECT_EQ(PromptText(), refusals[1].second);
    EXPECT_EQ(marked(), refusals[1].second);
    Click(Viewer(), {20, 20});
    EXPECT_EQ(PromptText(), user.Prompt());
    EXPECT_EQ(marked(), "");
}

TEST_F(PersonAtTheWindow, EnterTakesAValueThatTheFieldShowsRounded)
{
    Start("Offset");
    Click(Viewer(), PlaceOf({0, 40, 30}));
    TypeOver("Length", "10.0001mm");
    Key(Qt::Key_Return);
    EXPECT_EQ(user.CommandCount(), 0);
    // The tolerance is far below the 0.0001 that rounding would lose, so a value read back from a
    // rounded text, such as 10mm, would fail here.
    EXPECT_NEAR(PositionOf(Feature("Offset.1")).DistanceTo({0, 40, 30}), 10.0001, 1e-9);
}

TEST_F(PersonAtTheWindow, AClickThatRefusesTheTypedLengthIsNotCarriedOut)
{
    Start("Offset");
    Click(Viewer(), PlaceOf({0, 40, 30}));
    const std::pair<const char*, const char*> refusals[] = {{"Preview", "abc"}, {"OK", "10mm5"}};
    // The click takes the keyboard from the field, which has the typed text refused. The button
    // must then do nothing, the prompt must quote the text, and the keyboard must be back in the
    // field for another try.
    for (const auto& [button, typed] : refusals) {
        TypeOver("Length", typed);
        Click(WidgetOf(button));
        ASSERT_EQ(user.CommandCount(), 1) << button;
        EXPECT_EQ(WidgetOf("Length").property("text").toString(), "10mm") << button;
        EXPECT_NE(PromptText().find(typed), std::string::npos) << button << ": " << PromptText();
        EXPECT_EQ(KeyboardControl(), user.Control("Length").GetActionTarget()) << button;
    }

    TypeOver("Length", "abc");
    // Press and release are sent apart so that they can land on different widgets. The press alone
    // has the text refused, and the click on OK that follows must still count as a fresh one.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, InWindow(WidgetOf("OK"), {10, 5}));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, InWindow(Viewer(), {20, 20}));
    Settle();
    ASSERT_EQ(user.CommandCount(), 1); // let go of off the button: no click
    Click(WidgetOf("OK"));             // the user has read why, and takes the old length
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")).DistanceTo({0, 40, 30}), 10));

    Start("Offset");
    Click(Viewer(), PlaceOf({0, 40, 30}));
    TypeOver("Length", "abc");
    Click(WidgetOf("Cancel")); // who cancels wants out
    EXPECT_EQ(user.CommandCount(), 0);
    // Offset.1 exists from the first half of the test, so a second offset would have been named
    // Offset.2.
    EXPECT_FALSE(user.HasFeature("Offset.2"));
}

TEST_F(PersonAtTheWindow, CreatesTheMissingPointFromTheFieldsMenu)
{
    // Kept for the last line: after everything is cancelled, the part must print exactly as it did
    // here.
    const std::string before = workbench.Print();
    Start("Offset");
    Click(WidgetOf("Element"), Qt::RightButton);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The menu is a window of its own, so the key goes to it and not to the main window.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(user.MenuIds().empty());

    Click(WidgetOf("Element"), Qt::RightButton);
    ChooseInMenu({"Insert Wireframe", "Create Point"});
    // Offset waits beneath the command that makes the point, hence two. When the inner one ends,
    // its new Point.5 fills the field that the menu was opened on.
    EXPECT_EQ(user.CommandCount(), 2);
    TypeOver("XParmCtrl", "0"); // the value it has already
    Key(Qt::Key_Return);
    EXPECT_EQ(user.Text("Element"), "Point.5");

    // A single Escape cancels the offset and takes back the point made on its behalf.
    Key(Qt::Key_Escape);
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(PersonAtTheWindow, OrbitsWithTheMenuButtonAndPansWithTheMiddleOne)
{
    // Every drag goes from (100, 100) to (160, 120), 60 pixels right and 20 down, whichever button
    // is held.
    const auto drag = [&](Qt::MouseButton button) {
        QTest::mousePress(window.windowHandle(), button, {}, InWindow(Viewer(), {100, 100}));
        QTest::mouseMove(window.windowHandle(), InWindow(Viewer(), {160, 120}));
        QTest::mouseRelease(window.windowHandle(), button, {}, InWindow(Viewer(), {160, 120}));
        Settle();
    };
    // The axis is kept as a difference of two places, so panning does not change it and only a
    // turn of the view does.
    const QPoint origin = PlaceOf({0, 0, 0}), xAxis = PlaceOf({60, 0, 0}) - origin;
    drag(Qt::MiddleButton);
    // Panning moves the picture by just as much as the mouse: 60 and 20 pixels.
    EXPECT_EQ(PlaceOf({0, 0, 0}), origin + QPoint(60, 20));
    drag(Qt::RightButton);
    EXPECT_GT((PlaceOf({60, 0, 0}) - PlaceOf({0, 0, 0}) - xAxis).manhattanLength(), 10);
    // The button that orbits also opens menus, but not at the end of a drag.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(PersonAtTheWindow, DragsAManipulatorAndOpensTheMenuOfAPanelsViewer)
{
    Start("Law");
    QWidget& viewer = WidgetOf("LawViewer");
    const auto place = [&](double x, double y) {
        const Pixel pixel = user.PixelOf("LawViewer", x, y);
        // The pixel is relative to the panel's viewer, while the events below are sent to the
        // window, so it is carried over.
        return InWindow(viewer, QPointF(pixel.x, pixel.y).toPoint());
    };
    const double middle = viewer.height() / double(viewer.width()); // of a law from 10 to 30
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, place(0.5, middle));
    QTest::mouseMove(window.windowHandle(), place(1.1, middle));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, place(1.1, middle));
    Settle();
    EXPECT_EQ(std::ranges::count(user.ViewerTexts("LawViewer"), " 30mm"), 1);

    // Pressed and released in one place, the right button opens the menu.
    Click(viewer, {5, 5}, Qt::RightButton);
    ChooseInMenu({"Change Evaluation Step"});
    EXPECT_TRUE(user.IsShown("Enter Step"));
    // The first Escape closes only the box for the step, and the law's command stays open. The
    // second ends that too.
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
    // Up raises the spinner from 0 to 1. Tab passes the keyboard to the combo, where Down goes
    // from the first line to the second, index 1.
    Key(Qt::Key_Up);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    // One and a half line heights down is the middle of the second line: with lines of 20 pixels,
    // y is 30, between 20 and 40.
    Click(WidgetOf("List"), {20, Theme::kLineHeight * 3 / 2});
    Key(Qt::Key_Tab);
    // Turns to the second tab page, because the editor on it can be clicked only once it is shown.
    Key(Qt::Key_Right);
    TypeOver("Editor", "text");
    // Moves the keyboard out of the editor, which ends the typing before its text is read.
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
        // DisplayBlocked returns only when the box is answered, so the clicks are queued
        // beforehand and run from the event loop that turns while it waits. The click on Offset
        // comes first and must start nothing, as the count of 0 shows.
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

namespace {

/// The texts selected in values that are greyed: selected text says where typing goes, and a greyed value takes none.
std::vector<std::string> SelectedInGreyedValues(const QWidget& window)
{
    std::vector<std::string> selected;
    // A line counts as disabled when any widget around it is, so values greyed along with their
    // group are found too.
    for (const QLineEdit* line : window.findChildren<QLineEdit*>())
        if (line->isVisible() && !line->isEnabled() && line->hasSelectedText())
            selected.push_back(line->selectedText().toStdString());
    return selected;
}

} // namespace

// The law's start value has the keyboard when its panel opens; the implicit type greys it. Whether or not the window
// is the active one when that happens, as while the person looks at another program, the value keeps no selection.
TEST_F(PersonAtTheWindow, AValueThatIsGreyedShowsNoSelectedText)
{
    Start("Law");
    ASSERT_NE(KeyboardControl(), nullptr);
    // The second round repeats the change while another window is active. The end of each round
    // prepares the field for the next.
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "in the active window" : "in a window that is not the active one");
        QWidget other;
        if (!active) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        // Chosen through the user and not with the mouse, since a mouse click in the second round
        // would go to a window that is not active.
        window.Post([](User& user) { user.Click("ImplicitBut"); });
        Settle();
        // The text after << is evaluated only on failure, when the list has at least one entry for
        // front() to give.
        EXPECT_TRUE(SelectedInGreyedValues(window).empty()) << SelectedInGreyedValues(window).front();
        // Back to the linear type, so that the start value can be typed in again. The window is
        // then made active and the value's text selected, which gives the next round a selection
        // to lose.
        window.Post([](User& user) { user.Click("LinearBut"); });
        Settle();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Click(WidgetOf("FraParam1"));
        Key(Qt::Key_A, Qt::ControlModifier);
    }
}
