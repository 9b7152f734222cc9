/*
 * Plays a user's actions on dialog controls and checks what the controls show, store, refuse and
 * report. Actions go through ZOLDialogHost, which returns an empty text when the action was
 * carried out and otherwise the reason why not. A fixture callback on the panel writes the name of
 * each sender whose notification reaches it into heard, so tests can see which actions had an
 * effect and in what order. A refused value is a different matter from a refused action: the
 * action succeeds, and the reason is found in the host's notice and in the field's description.
 */
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgLists.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/model/ZOLICkeParm.h"
#include "tests/support/CleanTest.h"

namespace {

using Action = ZOLUserAction;

class TextsPanel : public ZOLFrmDialog
{
    ZOL_DECLARE_RESOURCE(TextsPanel, ZOLFrmDialog);
    using ZOLFrmDialog::ZOLFrmDialog;
};

class TextsFrame : public ZOLDlgFrame
{
    ZOL_DECLARE_RESOURCE(TextsFrame, ZOLDlgFrame);
    using ZOLDlgFrame::ZOLDlgFrame;
};

class Controls : public CleanTest
{
protected:
    Controls()
    {
        panel->SetVisibility(Visibility::Shown);
        // With no sender given and the base class named, this catches whatever climbs to the panel
        // without being taken on the way.
        panel->AddAnalyseNotificationCB(nullptr, "ZOLNotification", [this](ZOLCommand* sender, ZOLNotification*) {
            heard += sender->GetName().Std() + " ";
        });
    }

    // Without an action, the default one is used, which presses a button or chooses a menu entry.
    static std::string Do(ZOLDialog* control, const Action& action = {})
    {
        return ZOLDialogHost::Perform(*control, action);
    }
    // Not deleted here: the label belongs to the tree of its parent, the panel.
    ZOLDialog* Label(const char* name) { return new ZOLDlgLabel(panel, name); }

    /// Each cell as name@row,column+span, with a star when it fills its width.
    std::string Layout() const
    {
        std::string text;
        for (const auto& cell : panel->GetLayout().cells)
            text += cell.control->GetName().Std() + "@" + std::to_string(cell.row) + "," + std::to_string(cell.column) +
                    "+" + std::to_string(cell.columnSpan) + (cell.fillsWidth ? "* " : " ");
        return text;
    }

    // Declared before panel so that the host exists when the first window is made.
    ZOLDialogHost host;
    TextsPanel* panel = new TextsPanel(nullptr, "Panel");
    std::string heard;
};

TEST_F(Controls, TheUserReachesOnlyWhatIsShownPlacedAndSensitive)
{
    auto* tabs = new ZOLDlgTabContainer(panel, "Tabs");
    auto* front = new ZOLDlgPushButton(new ZOLDlgTabPage(tabs, "First"), "Front");
    auto* back = new ZOLDlgPushButton(new ZOLDlgTabPage(tabs, "Second"), "Back");
    auto* unplaced = new ZOLDlgPushButton(panel, "Unplaced");
    // Attaching the tabs gives them a place; Unplaced never gets one and so counts as not shown.
    panel->Attach4Sides(tabs);

    EXPECT_EQ(Do(front), "");
    EXPECT_EQ(Do(back), "\"Back\" is not shown");
    EXPECT_EQ(Do(unplaced), "\"Unplaced\" is not shown");
    // A push button cannot be typed into, so a reason comes back.
    EXPECT_NE(Do(front, Action::Type("x")), "");
    // Pages count from 0, so this brings "Second" to the front.
    EXPECT_EQ(Do(tabs, Action::Select({1})), "");
    EXPECT_EQ(Do(back), "");
    // Switching off the container is enough to make the button on its page insensitive.
    tabs->SetSensitivity(Sensitivity::Off);
    EXPECT_EQ(Do(back), "\"Back\" is insensitive");
    EXPECT_EQ(Do(panel->GetButton("OK")), "");
    // Refused actions leave no trace. The OK button is heard under the name of its panel.
    EXPECT_EQ(heard, "Front Tabs Back Panel ");
}

TEST_F(Controls, AControlMayEndItsOwnWindowWhileItNotifies)
{
    auto* button = new ZOLDlgPushButton(new ZOLDlgFrame(panel, "Frame"), "End");
    const ZOLSysWeakRef<ZOLDialog> watched = button;
    button->AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), [&](auto*, auto*) {
        button->RequestDelayedDestruction();
        panel->RequestDelayedDestruction();
        // The window leaves the host's list at once, but the objects live on until the action is
        // over, since the button is still in the middle of notifying.
        EXPECT_TRUE(ZOLDialogHost::GetWindows().empty());
    });
    Do(button);
    EXPECT_FALSE(watched);
}

TEST_F(Controls, TextsComeFromTheResourcesOfTheAncestors)
{
    auto* frame = new TextsFrame(panel, "Inner");
    const std::pair<const char*, const char*> titles[] = {
        {"Go", "Go on"}, {"Stop", "Halt"}, {"Wait", "Wait"}, {"Unknown", "Unknown"}};
    // Each title is looked up by the control's name in the resources of its ancestors; where there
    // is none, as for Unknown, the name itself is shown.
    for (const auto& [name, title] : titles)
        EXPECT_EQ((new ZOLDlgPushButton(frame, name))->GetTitle(), title);
    EXPECT_EQ(panel->GetTitle(), "A panel");
    // A frame without a title shows nothing, where a button would show its name.
    EXPECT_EQ(frame->GetTitle(), "");
    EXPECT_EQ(panel->FindControl("Inner.Go")->GetResourceText("Greeting"), "Hello");
}

TEST_F(Controls, TabulationLinesBecomeAGrid)
{
    ZOLDialog *wide = Label("Wide"), *x = Label("X"), *y = Label("Y"), *late = Label("Late");
    // The null entry leaves no empty row: X comes in row 1, right below Wide.
    panel->SetVerticalAttachment(1, Attachment::Leading, {wide, nullptr, x});
    // Held at both tabulations, Wide spans columns 0 and 1 and fills them, hence "+2*". Late is
    // attached to nothing yet and is missing from the layout.
    panel->SetVerticalAttachment(2, Attachment::Stretch, {wide});
    panel->SetHorizontalAttachment(1, Attachment::Centre, {x, y});
    EXPECT_EQ(Layout(), "Wide@0,0+2* X@1,0+1 Y@1,1+1 ");
    EXPECT_EQ(panel->GetLayout().stretchedColumns, std::vector{1});

    // Late goes in right after X. It ends up in column 1 because Y, which had that column, leaves
    // the layout as soon as its destruction is requested.
    panel->InsertAlongHorizontalTab(1, late, x);
    // New takes over row, span and stretching from Wide, but is listed last.
    panel->ReplaceKeepAttachments(wide, Label("New"));
    y->RequestDelayedDestruction();
    EXPECT_EQ(Layout(), "X@1,0+1 Late@1,1+1 New@0,0+2* ");
}

TEST_F(Controls, FieldsIgnoreNonsenseAndKeepToTheirRange)
{
    auto* spinner = new ZOLDlgSpinner(panel, "Spinner");
    // Four steps from 1 to 3 make each step 0.5, so two steps down from 2.5 give 1.5.
    spinner->SetRange(1, 3, 4);
    const std::pair<Action, double> steps[] = {{Action::Type(" 2.5"), 2.5}, {Action::Type("2x"), 2.5},
                                               {Action::Type("nan"), 2.5},  {Action::Step(-2), 1.5},
                                               {Action::Type("1e30"), 3},   {Action::Step(1), 3}};
    for (const auto& [action, value] : steps) {
        Do(spinner, action);
        EXPECT_EQ(spinner->GetCurrentValue(), value);
    }
    // Three of the six actions changed the value: 2.5, 1.5 and 3. Nonsense, and a step beyond the
    // upper end, notify nobody.
    EXPECT_EQ(heard, "Spinner Spinner Spinner ");

    auto* editor = new ZOLDlgEditor(panel, "Editor", ZOLDlgEditor::kInteger);
    Do(editor, Action::Type("99999999999"));
    Do(editor, Action::Type("1.5"));
    // The large number is cut to the limit of int, and 1.5 is then refused without touching it.
    EXPECT_EQ(editor->GetIntegerValue(), INT_MAX);
}

TEST_F(Controls, AParametersFieldTellsWhyItKeepsItsValueAndDoesNotRoundIt)
{
    using Bound = ZOLIParmManipulator::Bound;
    const ZOLICkeParm_var length = ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Length", 42.4264069);
    length->GetManipulator()->SetRange(0, Bound::Included, 100, Bound::Included);
    // The frame is a composite; actions go to the control inside it that takes the input.
    ZOLDialog* field = (new ZOLCkeParamFrame(panel, "Length", length, ZOLCkeWithSpinner))->GetActionTarget();

    const std::pair<const char*, const char*> refusals[] = {
        {"10mm5", "\"10mm5\" is not a length, such as 25mm or 2.5cm."},
        {"5deg", "\"5deg\" is an angle, and Length takes a length."},
        {"500", "500 is out of range for Length."}};
    for (const auto& [typed, why] : refusals) {
        // Empty although the value is refused: the typing itself was carried out.
        EXPECT_EQ(Do(field, Action::Type(typed)), "");
        EXPECT_EQ(ZOLDialogHost::TakeNotice(), why);
        EXPECT_EQ(field->Describe().text, "42.426mm");
        EXPECT_EQ(field->Describe().refusal, why) << "until the next notice is taken";
    }
    // The field shows 42.4264069 as 42.426mm. Typing the shown text back, in whatever spelling,
    // must not replace the stored value with the rounded one.
    for (const char* shownAgain : {"42.426mm", " 42.426 ", "42.426 mm"})
        Do(field, Action::Type(shownAgain));
    EXPECT_EQ(ZOLStoredValueOf(length), 42.4264069);

    // Its notice is deliberately not taken, so that the next action has one to clear.
    Do(field, Action::Type("abc"));
    Do(field, Action::Step(1)); // the next action has nothing to tell
    EXPECT_TRUE(ZOLDialogHost::TakeNotice().IsEmpty());
    EXPECT_TRUE(field->Describe().refusal.IsEmpty());
    // The step starts from the stored value and not from the shown 42.426.
    EXPECT_DOUBLE_EQ(ZOLStoredValueOf(length), 43.4264069);
    Do(field, Action::Type("42.43"));
    EXPECT_EQ(ZOLStoredValueOf(length), 42.43);
    // One for the step and one for 42.43; refusals and retyped values are not heard.
    EXPECT_EQ(heard, "Length Length ");
}

TEST_F(Controls, ANumberFieldTellsWhyItKeepsItsValue)
{
    auto* spinner = new ZOLDlgSpinner(panel, "Spinner", ZOLDlgSpinner::kEntry);
    spinner->SetRange(0, 10, 10);
    spinner->SetCurrentValue(4);
    auto* editor = new ZOLDlgEditor(panel, "Editor", ZOLDlgEditor::kInteger);
    editor->SetText("3");

    const std::tuple<ZOLDialog*, const char*, const char*> refusals[] = {
        {spinner, "abc", "\"abc\" is not a number."},
        {editor, "2.5", "\"2.5\" is not a whole number."},
        {editor, " x ", "\"x\" is not a whole number."}};
    for (const auto& [field, typed, why] : refusals) {
        Do(field, Action::Type(typed));
        EXPECT_EQ(ZOLDialogHost::TakeNotice(), why);
        EXPECT_EQ(field->Describe().refusal, why);
        // The reason stays with the field and does not spread to the panel around it.
        EXPECT_TRUE(panel->Describe().refusal.IsEmpty());
    }
    EXPECT_EQ(spinner->GetCurrentValue(), 4);
    EXPECT_EQ(editor->GetText(), "3");

    Do(spinner, Action::Type("6"));
    Do(editor, Action::Type("7"));
    EXPECT_TRUE(ZOLDialogHost::TakeNotice().IsEmpty());
    EXPECT_EQ(spinner->GetCurrentValue(), 6);
    EXPECT_EQ(editor->GetText(), "7");
}

TEST_F(Controls, RemovingLinesKeepsTheSelectionOnItsLines)
{
    auto* list = new ZOLDlgMultiList(panel, "List", ZOLDlgMultiList::kMultipleSelection);
    list->SetColumnItems(0, {"a", "b", "c", "d"});
    list->SetColumnItem(1, "late", 3);
    // Lines count from 0, so 4 lies outside the four lines.
    EXPECT_NE(Do(list, Action::Select({4})), "");
    Do(list, Action::Select({3, 0}));
    // The numbers mean the lines as they were before the call, and 7, which does not exist, is
    // ignored. b and d remain; the selected a is gone, and the selected d moves from 3 to 1.
    list->ClearLine({0, 2, 7});

    using Lines = std::vector<std::vector<ZOLUnicodeString>>;
    EXPECT_EQ(list->Describe().lines, (Lines{{"b", ""}, {"d", "late"}}));
    EXPECT_EQ(list->GetSelectedLines(), std::vector{1});
}

TEST_F(Controls, TheMenusOfAControlAndOfItsFrameOpenAsOne)
{
    auto* frame = new ZOLDlgFrame(panel, "Frame");
    auto* list = new ZOLDlgMultiList(frame, "List");
    auto* lasting = new ZOLDlgPushItem(new ZOLDlgContextualMenu(list, "Own"), "Lasting");
    auto* transient = new ZOLDlgContextualMenu(frame, "Outer", ZOLDlgContextualMenu::kTransient);
    // The transient menu is filled each time it is about to open.
    frame->AddAnalyseNotificationCB(transient, transient->GetVisibilityNotification(),
                                    [=](auto*, auto*) { new ZOLDlgPushItem(transient, "Passing"); });
    // An entry cannot be chosen before its menu is open.
    EXPECT_NE(Do(lasting), "");

    Do(list, Action::OpenMenu());
    // The second opening must not pile up entries: with Passing added twice there would be three.
    Do(list, Action::OpenMenu());
    ASSERT_EQ(ZOLDialogHost::GetMenuEntries().size(), 2u);
    heard.clear();
    // The control's own entries come first, so index 1 is Passing, from the menu of the frame.
    Do(ZOLDialogHost::GetMenuEntries()[1]);
    EXPECT_EQ(heard, "Passing Own ");
    EXPECT_TRUE(ZOLDialogHost::GetMenuEntries().empty());
}

TEST_F(Controls, ABlockingBoxIsAnsweredThroughTheHookAndShutsOutOtherWindows)
{
    auto* box = new ZOLDlgNotify(panel, "Box", ZOLDlgNotify::kOkCancel);
    // With no hook to answer it, the box returns at once as closed instead of blocking the test.
    EXPECT_EQ(box->DisplayBlocked("Sure?", "Question"), ZOLDlgNotify::kAnswerClosed);

    // Runs while DisplayBlocked is waiting, and thus stands in for the user. It must answer the
    // box itself, since the other windows refuse actions meanwhile.
    ZOLDialogHost::SetModalHook([&](ZOLDlgNotify& shown) {
        EXPECT_EQ(shown.Describe().text, "Sure?");
        EXPECT_EQ(Do(panel->GetButton("OK")), "\"Box\" waits for an answer");
        Do(shown.GetButton("Cancel"));
    });
    EXPECT_EQ(box->DisplayBlocked("Sure?", "Question"), ZOLDlgNotify::kAnswerCancel);
    EXPECT_EQ(ZOLDialogHost::GetModalWindow(), nullptr);
}

TEST_F(Controls, AnErrorOutlivesItsPanelUntilItIsDismissed)
{
    ZOLGuiInputError error;
    error.SetDiagnosticText("Too short.");
    // Weak, because the box destroys itself once it is dismissed.
    const ZOLSysWeakRef<ZOLDlgWindow> box = new ZOLHUXUIPanelError(error, panel);
    // The panel is really gone after this event, which leaves the box as the one window open.
    ZOLEventLoop::Dispatch([&] { panel->RequestDelayedDestruction(); });

    ASSERT_EQ(ZOLDialogHost::GetWindows(), std::vector{box.Get()});
    EXPECT_EQ(box->Describe().text, "Too short.");
    Do(box->GetButton("OK"));
    EXPECT_FALSE(box);
}

} // namespace
