// The scripted user's commands, controls, menus and messages.

#include "workbench/user/User.h"

#include "platform/command/ZOLStateCommand.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/command/host/ZOLUndoRedo.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "workbench/commands/SampleCommand.h"
#include "workbench/user/ControlSearch.h"

namespace {

using enum ZOLControlKind;

std::string Quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// A modal window goes before newer ones; null when no window is open.
ZOLDlgWindow* NewestWindow()
{
    const std::vector<ZOLDlgWindow*> windows = ZOLDialogHost::GetWindows();
    ZOLDlgWindow* modal = ZOLDialogHost::GetModalWindow();
    return modal || windows.empty() ? modal : windows.back();
}

/// Whether the window was opened from another panel that is still shown.
bool ServesAPanel(const ZOLDlgWindow& window)
{
    return std::ranges::count(ZOLDialogHost::GetWindows(), window.GetFatherWindow()) != 0;
}

// Gives the page titles of tabs, or one column of the described lines. A line too short for the
// column yields an empty text, so that an index in the result is still the line number.
std::vector<std::string> ChoicesOf(const ZOLDialog& control, int column)
{
    std::vector<std::string> choices;
    if (control.GetKind() == Tabs) {
        for (const ZOLControlLayout::Cell& page : control.GetLayout().cells)
            choices.push_back(page.control->GetTitle().Std());
    }
    for (const std::vector<ZOLUnicodeString>& line : control.Describe().lines)
        choices.push_back(column < std::ssize(line) ? line[column].Std() : "");
    return choices;
}

// The words are made before the host has accepted the action, so a line number out of range must
// be survived here; it appears as "?".
std::string SelectionInWords(const ZOLDialog& control, const std::vector<int>& lines)
{
    const std::vector<std::string> choices = ChoicesOf(control, 0);
    std::string chosen;
    for (const int line : lines)
        chosen +=
            (chosen.empty() ? "" : ", ") + (line >= 0 && line < std::ssize(choices) ? Quoted(choices[line]) : "?");
    return "Choose " + (chosen.empty() ? "nothing" : chosen) + " in " + NameInWords(control);
}

std::string InWords(const ZOLDialog& control, const ZOLUserAction& action)
{
    const std::string name = NameInWords(control);
    switch (action.kind) {
    case ZOLUserAction::Kind::Click:
        return "Click " + name;
    case ZOLUserAction::Kind::Type:
        return "Type " + Quoted(action.text) + " in " + name;
    case ZOLUserAction::Kind::Step:
        return "Spin " + name + " by " + std::to_string(action.steps);
    case ZOLUserAction::Kind::Select:
        return IsSelectorField(control) ? "Click " + name : SelectionInWords(control, action.lines);
    case ZOLUserAction::Kind::Activate:
        return "Double-click in " + name;
    case ZOLUserAction::Kind::OpenMenu:
        return "Right-click " + name;
    case ZOLUserAction::Kind::Close:
        break;
    }
    return "Close " + name;
}

/// The message box that the action would answer, or null.
const ZOLDlgNotify* BoxOf(const ZOLDialog& control)
{
    // A window is tested itself, another control through the window it belongs to.
    return ZOLSysDynamicCast<ZOLDlgNotify>(control.GetKind() == Window ? &control : control.GetFatherWindow());
}

} // namespace

// The hook installed before is kept and put back by the destructor. The new one captures this, so
// it must not outlive the user.
User::User(Workbench& workbench)
    : _Workbench(workbench),
      _OuterHook(ZOLDialogHost::SetModalHook([this](ZOLDlgNotify& box) { AnswerBlockingBox(box); }))
{}

User::~User()
{
    ZOLDialogHost::SetModalHook(std::move(_OuterHook));
}

// Called once an action has succeeded, so after a refusal LastStep still names the step before it.
// The notice is replaced too, by an empty one if there is none, and both are set before afterStep
// runs, which may read them.
void User::Step(const std::string& inWords)
{
    _LastStep = inWords;
    _Notice = ZOLDialogHost::TakeNotice().Std();
    if (afterStep)
        afterStep(inWords);
}

/// For what is done in the main window.
void User::RequireFreeHands()
{
    if (!_Workbench.IsOpen())
        throw Refusal("no part is open");
    // An unanswered modal window is a refusal, whereas an open menu is simply closed, as a click
    // elsewhere would do.
    if (const ZOLDlgWindow* modal = ZOLDialogHost::GetModalWindow())
        throw Refusal(NameInWords(*modal) + " waits for an answer" + (Message().empty() ? "" : ": " + Message()));
    if (!ZOLDialogHost::GetMenuEntries().empty())
        ZOLDialogHost::CloseMenu();
    _Hand = {};
}

void User::Start(std::string_view command)
{
    // Looked up first, so that an unknown name leaves an open menu as it is.
    const auto sample = SampleCommand::All().find(std::string(command));
    if (sample == SampleCommand::All().end())
        throw Refusal("there is no command " + Quoted(command));
    RequireFreeHands();
    Do("Start " + sample->first, sample->second->start);
}

// For actions that go to no particular control, hence the emptied hand.
void User::Do(const std::string& inWords, const std::function<void()>& action)
{
    _Hand = {};
    ZOLEventLoop::Dispatch(action);
    Step(inWords);
}

void User::PressWindowButton(std::string_view name)
{
    ZOLDialog* button = FindWindowButton(name);
    if (!button)
        throw Refusal("no window shows a button " + Quoted(name));
    // Goes through Act, so that pressing a button of a message box also records its message.
    Act(*button, ZOLUserAction::Click());
}

void User::Ok()
{
    PressWindowButton("OK");
}

void User::Preview()
{
    PressWindowButton("Preview");
}

void User::Cancel()
{
    PressWindowButton("Cancel");
}

void User::CloseWindow(std::string_view window)
{
    // An empty name stands for the newest window, or the modal one.
    ZOLDialog* target = window.empty() ? NewestWindow() : &Control(window);
    if (!target)
        throw Refusal("no window is open");
    Act(*target, ZOLUserAction::Close());
}

void User::Enter(const ZOLDialog* focus)
{
    // The focus decides whose default button is pressed: its own window's, or the window itself
    // when that has the focus. Without a focus, or while a modal window is open, NewestWindow
    // decides.
    const ZOLDialog* window = focus && focus->GetKind() != Window ? focus->GetFatherWindow() : focus;
    if (!window || ZOLDialogHost::GetModalWindow())
        window = NewestWindow();
    // A window without a default button ignores the key, and no step is recorded.
    if (ZOLDialog* button = window ? window->Describe().defaultButton : nullptr)
        Act(*button, ZOLUserAction::Click());
}

// Takes the first that applies: dismiss the open menu, press the window's escape button, close the
// window, cancel the active command. A drag is abandoned before the last three.
void User::Escape()
{
    if (!ZOLDialogHost::GetMenuEntries().empty())
        return DismissMenu();
    AbandonDrag();

    ZOLDlgWindow* window = NewestWindow();
    ZOLDialog* button = window ? window->Describe().escapeButton : nullptr;
    if (button && CanReach(*button))
        return Act(*button, ZOLUserAction::Click());
    // Closes modal windows and message boxes, and a window without an escape button if its father
    // is still shown. For other windows the key goes to the active command.
    if (window && (window->IsModal() || BoxOf(*window) || (!button && ServesAPanel(*window))))
        return Act(*window, ZOLUserAction::Close());
    Do("Escape", ZOLEventLoop::CancelActiveCommand);
}

void User::Undo()
{
    RequireFreeHands();
    if (!ZOLUndoRedo::CanUndo())
        throw Refusal("there is nothing to undo");
    Do("Undo", ZOLUndoRedo::Undo);
}

void User::Redo()
{
    RequireFreeHands();
    if (!ZOLUndoRedo::CanRedo())
        throw Refusal("there is nothing to redo");
    Do("Redo", ZOLUndoRedo::Redo);
}

// Leaves the hand where it is, unlike Do.
void User::Wait(int milliseconds)
{
    ZOLEventLoop::AdvanceClock(milliseconds);
    Step("Wait " + std::to_string(milliseconds) + " ms");
}

void User::Act(ZOLDialog& control, const ZOLUserAction& action)
{
    // Worded before the action, which may destroy the control: a click on OK can close its window.
    const std::string inWords = InWords(control, action);
    const ZOLDlgNotify* box = BoxOf(control);
    // The text of a box is likewise saved while the box exists. A right-click does not answer it,
    // so it records nothing.
    if (box && CanReach(control) && action.kind != ZOLUserAction::Kind::OpenMenu)
        _Messages.push_back(box->GetText().Std());

    _Hand = {.control = &control};
    // A refused action records no step. The text of an open message box is added, since it often
    // explains the refusal.
    if (const std::string refusal = ZOLDialogHost::Perform(control, action); !refusal.empty())
        throw Refusal(Message().empty() ? refusal : refusal + ": " + Message());
    Step(inWords);
}

void User::Click(std::string_view control)
{
    ZOLDialog& target = PlainPartOf(Control(control), {PushButton, CheckButton, RadioButton, List, Editor});
    // A list has no click of its own here; its first line is selected instead.
    Act(target, target.GetKind() == List ? ZOLUserAction::Select({0}) : ZOLUserAction::Click());
}

void User::Type(std::string_view control, std::string_view text)
{
    Act(PlainPartOf(Control(control), {Editor, Spinner}), ZOLUserAction::Type(ZOLUnicodeString(text)));
}

void User::Spin(std::string_view control, int steps)
{
    Act(PlainPartOf(Control(control), {Spinner}), ZOLUserAction::Step(steps));
}

void User::Choose(std::string_view control, std::string_view choice)
{
    const std::vector<std::string> choices = Lines(control);
    // The position found is the line number. Where two lines have the same text, the first is
    // chosen.
    const auto found = std::ranges::find(choices, choice);
    if (found == choices.end())
        throw Refusal(Quoted(control) + " offers no " + Quoted(choice));
    Choose(control, static_cast<int>(found - choices.begin()));
}

void User::Choose(std::string_view control, int line)
{
    SelectLines(control, {line});
}

void User::SelectLines(std::string_view list, const std::vector<int>& lines)
{
    Act(PlainPartOf(Control(list), {Combo, List, Tabs}), ZOLUserAction::Select(lines));
}

void User::OpenMenu(std::string_view control, int line, int column)
{
    ZOLDialog& target = PlainPartOf(Control(control), {List, Editor, Spinner});
    // A selector's field has a single line, so the requested line is ignored there.
    Act(target, ZOLUserAction::OpenMenu(IsSelectorField(target) ? 0 : line, column));
}

std::vector<std::string> User::MenuIds() const
{
    std::vector<std::string> ids;
    for (const ZOLDialog* item : ListMenuItems())
        ids.push_back(item->GetName().Std());
    return ids;
}

std::vector<std::string> User::MenuTexts() const
{
    std::vector<std::string> texts;
    for (const ZOLDialog* item : ListMenuItems())
        texts.push_back(item->GetTitle().Std());
    return texts;
}

void User::ChooseItem(std::string_view item)
{
    for (ZOLDialog* entry : ListMenuItems()) {
        if (entry->GetName().Std() != item && entry->GetTitle().Std() != item)
            continue;
        // Pointing is a step of its own, so that afterStep sees the entry in the hand before the
        // click. Act then replaces the hand.
        _Hand.menuEntry = entry;
        Step("Point at " + NameInWords(*entry));
        return Act(*entry, ZOLUserAction::Click());
    }
    throw Refusal("no open menu offers " + Quoted(item));
}

void User::DismissMenu()
{
    Do("Dismiss the menu", ZOLDialogHost::CloseMenu);
}

void User::ChooseFromMenu(std::string_view control, std::string_view item, int line, int column)
{
    OpenMenu(control, line, column);
    ChooseItem(item);
}

void User::Answer(std::string_view button)
{
    PressWindowButton(button);
}

// Answers are used up in the order given, one for a blocking box. They must be queued before the
// action that opens the box, because that action does not return until it is answered.
void User::WillAnswer(std::string_view button)
{
    _Answers.emplace_back(button);
}

// Runs from the modal hook, in the middle of the action that opened the box. The hand is emptied
// for the reading step and restored at the end, because the outer action is still going on.
void User::AnswerBlockingBox(ZOLDlgNotify& box)
{
    const Hand before = std::exchange(_Hand, {});
    Step("Read " + NameInWords(box));
    // Without a prepared answer the first button is pressed.
    ZOLDialog* button = box.Describe().buttons.at(0);
    if (!_Answers.empty()) {
        button = FindWindowButton(_Answers.front());
        // The answer is used up even when no window shows such a button.
        _Answers.pop_front();
    }
    // Saved before the click, after which the box may be gone.
    _Messages.push_back(box.GetText().Std());
    // Nothing may be thrown through the command that waits: a box without that button is left, and counts as closed.
    if (button)
        ZOLDialogHost::Perform(*button, ZOLUserAction::Click());
    _Hand = before;
}

std::string User::Message() const
{
    std::string text;
    for (const ZOLDlgWindow* window : ZOLDialogHost::GetWindows()) {
        // Later windows overwrite earlier ones, so the text of the newest box remains; empty when
        // there is no box.
        if (const ZOLDlgNotify* box = BoxOf(*window))
            text = box->GetText().Std();
    }
    return text;
}

// Hands the messages over and leaves the list empty, so a message is returned once.
std::vector<std::string> User::TakeMessages()
{
    return std::exchange(_Messages, {});
}

ZOLDialog* User::FindControl(std::string_view control) const
{
    return FindByPath(control);
}

ZOLDialog& User::Control(std::string_view control) const
{
    if (ZOLDialog* found = FindControl(control))
        return *found;
    throw Refusal("there is no control " + Quoted(control));
}

// An unknown name gives false here, where the other queries refuse it through Control.
bool User::IsShown(std::string_view control) const
{
    const ZOLDialog* found = FindControl(control);
    return found && found->IsOnScreen();
}

bool User::IsEnabled(std::string_view control) const
{
    // Asks the part that takes the actions, which in a composite control is not the composite
    // itself.
    return Control(control).GetActionTarget()->IsEnabled();
}

bool User::IsChecked(std::string_view control) const
{
    return PlainPartOf(Control(control), {CheckButton, RadioButton}).Describe().checked;
}

std::string User::Text(std::string_view control) const
{
    ZOLDialog& named = Control(control);
    const ZOLDialog& target =
        named.GetKind() == Window ? named : PlainPartOf(named, {Editor, Spinner, Combo, List, Tabs});
    const ZOLControlDescription description = target.Describe();
    if (description.kind == Editor || description.kind == Spinner)
        return description.text.Std();
    const std::vector<std::string> choices = ChoicesOf(target, 0);
    if (choices.empty())
        return description.title.Std();
    // With nothing selected, the first line stands for the control; with several selected, the
    // first of them.
    return choices.at(description.selection.empty() ? 0 : description.selection.front());
}

std::vector<std::string> User::Lines(std::string_view control, int column) const
{
    return ChoicesOf(PlainPartOf(Control(control), {Combo, List, Tabs}), column);
}

std::string User::Prompt() const
{
    // The cast gives null when no command is active or it is not a state command, and the prompt
    // is then empty.
    const auto* command = ZOLSysDynamicCast<ZOLStateCommand>(ZOLCommand::GetActiveCommand());
    return command ? command->GetPrompt().Std() : "";
}

int User::CommandCount() const
{
    return static_cast<int>(ZOLEventLoop::GetRunningCommands().size());
}
