#pragma once

#include "platform/dialog/host/ZOLDialogHost.h"
#include "workbench/user/Workbench.h"

#include <deque>
#include <stdexcept>

class ZOLViewer;
enum class ZOLPointerAction;
struct ZOLPointerKeys;

/// Thrown when the scripted user is asked for what a person could not do; it says why.
class Refusal : public std::runtime_error
{
    using runtime_error::runtime_error;
};

/// A position in a viewer, in pixels from its top left corner.
struct Pixel
{
    double x = 0;
    double y = 0;
};

/// Acts on a workbench as a person would, through the entries that the window uses. Each action is a whole event: when
/// it returns, delayed destructions have run.
///
/// A *control* is named by its own name, or by a path of names with any levels left out ("Frame2/XParm"). Of several
/// that match, one that is shown in the newest window is taken. The name of a composite control stands for its first
/// part that can take the action: typing in a parameter's frame types in its field. A *choice* (a line of a combo or
/// list, a menu item, a tab, a button of a question) is named by its text, a menu item also by its id. Lines and
/// columns count from 0. *Features* go by their display names.
class User
{
public:
    /// Where the hand is: on a control, at a pixel of a viewer, or on a feature of the tree.
    struct Hand
    {
        ZOLSysWeakRef<ZOLDialog> control;
        std::optional<Pixel> pixel;
        ZOLSysWeakRef<> feature;
        ZOLSysWeakRef<ZOLDialog> menuEntry;
    };

    explicit User(Workbench& workbench);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    Workbench& GetWorkbench() const { return _Workbench; }

    /// Called after each action with the action in words. The tour takes its pictures here.
    std::function<void(const std::string& step)> afterStep;
    const std::string& LastStep() const { return _LastStep; }
    const Hand& GetHand() const { return _Hand; }

    // Commands

    /// Presses the button of a sample command.
    void Start(std::string_view command);
    /// Double-clicks a feature in the tree, which edits it. While a command runs, the double click is a pick for that
    /// command, as its first click is, and the command goes on.
    void Edit(std::string_view feature);
    void Edit(const ZOLISpecObject_var& feature);
    /// The second click of a double click in the tree, whose first was `Pick`: what the window adds to it.
    void DoubleClickAfterPick(const ZOLISpecObject_var& feature);
    /// Runs any code as one event of the host: starts a command that has no button, changes a setting.
    void Do(const std::string& inWords, const std::function<void()>& action);
    /// The buttons of the newest window.
    void Ok();
    void Preview();
    void Cancel();
    /// The cross in the title bar of the named window, or of the newest.
    void CloseWindow(std::string_view window = {});
    /// Presses the default button of the window that has the focus, or of the newest.
    void Enter(const ZOLDialog* focus = nullptr);
    /// Gives up the first there is of these: the open menu, the newest window, the running command.
    void Escape();
    void Undo();
    void Redo();
    /// Lets the host's clock run.
    void Wait(int milliseconds);

    // Controls

    /// Presses a button, switches a check or radio button, or puts the focus in a selector's field.
    void Click(std::string_view control);
    /// Replaces the text of a field and confirms it.
    void Type(std::string_view control, std::string_view text);
    /// Presses a spinner's up arrow that many times, or its down arrow for a negative count.
    void Spin(std::string_view control, int steps);
    /// Chooses a line of a combo or list, or a tab.
    void Choose(std::string_view control, std::string_view choice);
    void Choose(std::string_view control, int line);
    void SelectLines(std::string_view list, const std::vector<int>& lines);
    /// The general form of them all.
    void Act(ZOLDialog& control, const ZOLUserAction& action);

    // Contextual menus

    /// Right-clicks a control; in a list, on that cell. The menu stays open until an item is chosen or it is dismissed.
    void OpenMenu(std::string_view control, int line = -1, int column = 0);
    /// Right-clicks where the pointer is.
    void OpenMenuAtPointer();
    /// The items of the open menu, sub-menus included.
    std::vector<std::string> MenuIds() const;
    std::vector<std::string> MenuTexts() const;
    void ChooseItem(std::string_view item);
    void DismissMenu();
    /// Opens a control's menu and chooses in it.
    void ChooseFromMenu(std::string_view control, std::string_view item, int line = -1, int column = 0);

    // Messages and questions

    /// Presses a button ("OK", "Yes", "No", "Cancel") of the message or question that is shown.
    void Answer(std::string_view button);
    /// A blocking box opens in the middle of an action, so its answer is decided before. A box that finds no answer
    /// decided is closed by its first button.
    void WillAnswer(std::string_view button);
    /// The text of the message or question that is shown; empty when there is none.
    std::string Message() const;
    /// The texts of all the boxes, blocking or not, that were answered since the last call.
    std::vector<std::string> TakeMessages();

    // The tree and the viewers

    /// Clicks a feature in the tree.
    void Pick(std::string_view feature);
    void Pick(const ZOLISpecObject_var& feature);
    /// The same for several, with the control key held.
    void PickTogether(const std::vector<ZOLISpecObject_var>& features);
    /// Where a point of the model is seen in the part's viewer.
    Pixel PixelOf(const ZOLMathPoint& point) const;
    /// Where a point of its drawing is seen in a 2D viewer that a panel embeds.
    Pixel PixelOf(std::string_view viewer, double x, double y) const;
    /// Where a text is drawn in the part's viewer or its overlay: a site's number, a button of a legend.
    Pixel PixelOfText(std::string_view text) const;
    /// The pointer stays in the viewer that it last moved in: the part's, or the named one of a panel.
    void MoveTo(Pixel pixel, std::string_view viewer = {});
    void MoveTo(const ZOLMathPoint& point) { MoveTo(PixelOf(point)); }
    void Press();
    void Release();
    void ClickAt(Pixel pixel, std::string_view viewer = {});
    void ClickAt(const ZOLMathPoint& point) { ClickAt(PixelOf(point)); }
    /// A click with keys held: with the control key it picks one element more, as in the tree.
    void ClickAt(Pixel pixel, ZOLPointerKeys keys, std::string_view viewer = {});
    void ClickAt(const ZOLMathPoint& point, ZOLPointerKeys keys);
    void Drag(Pixel from, Pixel to, std::string_view viewer = {});
    void Drag(const ZOLMathPoint& from, const ZOLMathPoint& to) { Drag(PixelOf(from), PixelOf(to)); }
    /// The general form of them all.
    void Point(ZOLViewer& viewer, ZOLPointerAction action, Pixel pixel);
    void Point(ZOLViewer& viewer, ZOLPointerAction action, Pixel pixel, ZOLPointerKeys keys);
    /// Above 1, things grow.
    void Zoom(double factor);
    void LookAlong(const ZOLMathVector& sight, const ZOLMathVector& up);
    void FitAll();

    // What the user sees

    /// The control, shown or not, or null. `Control` refuses instead of giving null.
    ZOLDialog* FindControl(std::string_view control) const;
    ZOLDialog& Control(std::string_view control) const;
    bool CanReach(const ZOLDialog& control) const { return ZOLDialogHost::WhyUnreachable(control).empty(); }
    /// The viewer of that name in a panel, or the part's.
    ZOLViewer& Viewer(std::string_view viewer = {}) const;
    bool IsShown(std::string_view control) const;
    bool IsEnabled(std::string_view control) const;
    bool IsChecked(std::string_view control) const;
    /// What a field, a selector or a combo holds; the caption of a label or a button.
    std::string Text(std::string_view control) const;
    /// The lines of a combo, or one column of a list.
    std::vector<std::string> Lines(std::string_view control, int column = 0) const;
    /// Every text drawn in the part's viewer and its overlay, or in the named viewer of a panel.
    std::vector<std::string> ViewerTexts(std::string_view viewer = {}) const;
    std::string Prompt() const;
    /// What the controls told the user of the last action, such as why a field kept its value; empty when they told
    /// nothing. It lasts until the next action.
    const std::string& Notice() const { return _Notice; }
    /// The running command and those that wait under it.
    int CommandCount() const;
    /// Refuses when there is no such feature.
    ZOLISpecObject_var Feature(std::string_view name) const;
    bool HasFeature(std::string_view name) const { return static_cast<bool>(_Workbench.Find(name)); }

private:
    void Step(const std::string& inWords);
    void RequireFreeHands();
    void PressWindowButton(std::string_view name);
    void AnswerBlockingBox(ZOLDlgNotify& box);
    void PointAgain(ZOLPointerAction action, ZOLPointerKeys keys);
    void AbandonDrag();

    Workbench& _Workbench;
    ZOLDialogHost::ModalHook _OuterHook;
    std::deque<std::string> _Answers;
    std::vector<std::string> _Messages;
    std::string _LastStep;
    std::string _Notice;
    Hand _Hand;
    ZOLSysWeakRef<ZOLDialog> _PointedViewer;
    Pixel _Pointer;
};
