/*
 * Acts as a user who does random things in the workbench. A step draws one move by weight from
 * those that fit the present state, tells what it is about to do through beforeStep, and carries
 * it out through the simulated user. Targets are drawn from what is open or drawn at that moment,
 * so they must be looked up afresh for each step. A move that is refused is replaced by another
 * draw. Moves on the view go through RandomHands, whose methods below call the viewer directly.
 */
#include "workbench/user/random/RandomUser.h"

#include "workbench/commands/SampleCommand.h"
#include "workbench/user/ControlSearch.h"

#include "platform/command/ZOLStateCommand.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/model/ZOLIDescendants.h"

#include <cmath>

namespace {

using enum ZOLControlKind;

// Raised to the power of the notches, so equal turns in and out cancel: two notches give 1.3225,
// and two back give its inverse.
constexpr double kZoomPerNotch = 1.15;
/// Farther than any host's distance that starts a drag, so that a drag with a button that turns the view turns it.
constexpr int kLeastDrag = 20; // pixels
// Bounds the part that is drawn on top of kLeastDrag, not the whole drag: the longest is 20 + 149
// = 169 pixels along an axis.
constexpr int kMostDrag = 150;

// Adds the least distance before giving the sign, so a draw of 0 still moves 20 pixels, forwards
// or backwards. The drawn number must not be negative.
int AnyDrag(int drawn, bool backwards)
{
    return (kLeastDrag + drawn) * (backwards ? -1 : 1);
}

// Texts that a numeric field can plausibly take, with and without a unit. Whether one is accepted
// depends on the field, as an angle is no length.
constexpr const char* kSoundTexts[] = {"1", "2", "5", "12.5", "30", "-20", "0.5", "0.05", "45", "10mm", "90deg"};
// Texts to try the parsing and the limits: blanks, signs on zero, a decimal comma, unknown units,
// format directives and a letter outside ASCII. 1e308 still fits a double, while 1e999 overflows
// it.
constexpr const char* kOddTexts[] = {"",           " ",      "0",     "-0",          "abc",  "1,5",
                                     "12 parsecs", "nan",    "inf",   "1e-300",      "1e-7", "1e9",
                                     "1e308",      "-1e308", "1e999", "99999999999", "%s%n", "é{1}"};

/// What the user can act on in the open windows, their rows of buttons apart.
std::vector<ZOLDialog*> ReachableControls(const User& user)
{
    // The pointers are not owned and hold only until the next action, which may close a window.
    // The list is therefore built anew for each move.
    std::vector<ZOLDialog*> found;
    for (ZOLDlgWindow* window : ZOLDialogHost::GetWindows()) {
        // Menus are left out because ChooseInMenu handles them.
        if (window->GetKind() == Menu || !window->IsOnScreen())
            continue;
        for (ZOLDialog* control : ShownControlsIn(*window)) {
            const bool passive =
                std::ranges::count(std::array{Window, Frame, Label, Separator}, control->GetKind()) > 0;
            if (!passive && user.CanReach(*control))
                found.push_back(control);
        }
    }
    return found;
}

// Takes the list by value, so that the filtering leaves the caller's own list alone. The order is
// kept.
std::vector<ZOLDialog*> OfKinds(std::vector<ZOLDialog*> controls, std::initializer_list<ZOLControlKind> kinds)
{
    std::erase_if(controls, [&](ZOLDialog* control) { return std::ranges::count(kinds, control->GetKind()) == 0; });
    return controls;
}

// Collects the feature itself before its children, depth first, so the result holds at least the
// root. A feature without the descendants interface gives a null handle and ends the branch.
void CollectFeatures(const ZOLISpecObject_var& feature, std::vector<ZOLISpecObject_var>& found)
{
    found.push_back(feature);
    if (const ZOLIDescendants_var children = feature)
        for (const ZOLISpecObject_var& child : children->GetDirectChildren())
            CollectFeatures(child, found);
}

} // namespace

std::vector<RandomUser::Move> RandomUser::PossibleMoves() const
{
    using Self = RandomUser;
    // An open menu narrows the choice to dealing with it. The weights add up to 24, so an item is
    // chosen in 20 of 24 draws.
    if (!ZOLDialogHost::GetMenuEntries().empty())
        return {{20, &Self::ChooseInMenu}, {2, &Self::GiveUp}, {1, &Self::ClickInViewer}, {1, &Self::Wait}};

    const bool idle = _User.CommandCount() == 0;
    // Weights count only relative to their sum. While idle and without a message they add up to
    // 4108, of which starting a command takes 2000; within a command the sum is 948 and starting
    // takes 5. A weight of 0 rules a move out. The flag true marks moves that act on the view
    // through RandomHands.
    return {{_User.Message().empty() ? 0 : 1500, &Self::AnswerBox},
            {idle ? 2000 : 5, &Self::Start},
            {idle ? 900 : 5, &Self::Edit},
            {idle ? 300 : 30, &Self::UndoOrRedo},
            {300, &Self::Pick},
            {15, &Self::PickTogether},
            {220, &Self::UseControl},
            {50, &Self::OpenMenu},
            {40, &Self::Hover},
            {70, &Self::ClickInViewer},
            {30, &Self::UseMouseButton},
            {30, &Self::Drag},
            {5, &Self::TurnView},
            {8, &Self::Wheel, true},
            {8, &Self::PanView, true},
            {8, &Self::OrbitView, true},
            {4, &Self::FitAll},
            {3, &Self::Resize, true},
            {15, &Self::Wait},
            {80, &Self::Ok},
            {20, &Self::GiveUp},
            {2, &Self::ReopenEditor}};
}

void RandomUser::Step()
{
    const std::vector<Move> moves = PossibleMoves();
    int total = 0;
    for (const Move& move : moves)
        total += move.weight;
    // The list of moves is not rebuilt after a refusal, so a new draw is made from the same
    // weights. Exceptions other than Refusal leave the loop and reach the caller.
    for (;;) {
        int drawn = Below(total);
        // Subtracts the weights in turn until the number drops below zero. With weights 20, 2, 1,
        // 1 and 21 drawn, 21 - 20 = 1 and 1 - 2 = -1, so the second move is taken. As the draw is
        // below the total, a move is found.
        const auto move = std::ranges::find_if(moves, [&](const Move& each) { return (drawn -= each.weight) < 0; });
        try {
            // These moves already pass through _User.Do inside the RandomHands methods below, so
            // they are not wrapped here as the others are.
            if (move->onView)
                return (this->*move->make)();
            return _Hands.Do([&] { (this->*move->make)(); });
        } catch (const Refusal&) {
            // A person would have seen that door closed, so it counts as no step.
        }
    }
}

// Commands

void RandomUser::Start()
{
    const std::string name = AnyOf(SampleCommand::All()).first;
    // The step is told before it is made, here and in the other moves, so that one that fails or
    // does not return is still the last one named.
    beforeStep("Start " + name);
    _User.Start(name);
}

void RandomUser::Edit()
{
    // Drawn from the whole tree, the part itself included, so a feature without an editor may come
    // up as well.
    const ZOLISpecObject_var feature = AnyFeature();
    beforeStep("Edit " + feature->GetDisplayName().Std());
    _User.Edit(feature);
}

void RandomUser::Ok()
{
    const ZOLControlDescription window = AnyOf(ZOLDialogHost::GetWindows())->Describe();
    // Takes the default button three times in four if the window has one, and otherwise any of its
    // buttons, which can also be Cancel. The window is drawn from all that are open, not just the
    // front one.
    Act(*(window.defaultButton && !OneIn(4) ? window.defaultButton : AnyOf(window.buttons)), ZOLUserAction::Click(),
        "Press");
}

void RandomUser::GiveUp()
{
    // One time in three a window is closed by its frame; otherwise Escape is pressed, which is
    // aimed at no window in particular.
    if (OneIn(3))
        return Act(*AnyOf(ZOLDialogHost::GetWindows()), ZOLUserAction::Close(), "Close");
    beforeStep("Escape");
    _User.Escape();
}

void RandomUser::UndoOrRedo()
{
    const bool undo = OneIn(2);
    beforeStep(undo ? "Undo" : "Redo");
    undo ? _User.Undo() : _User.Redo();
}

void RandomUser::Wait()
{
    const int milliseconds = Below(1000);
    beforeStep("Wait " + std::to_string(milliseconds) + " ms");
    _User.Wait(milliseconds);
}

void RandomUser::ReopenEditor()
{
    beforeStep("Close the editor and open a new part");
    // One time in ten the new part is empty, so that commands also meet a tree with next to
    // nothing to pick.
    _User.GetWorkbench().Open(OneIn(10) ? Workbench::Content::EmptyPart : Workbench::Content::BuiltInPart);
}

// Controls

void RandomUser::Act(ZOLDialog& control, const ZOLUserAction& action, const std::string& verb)
{
    // The name is read before the action, because the action may close the window that the control
    // belongs to.
    beforeStep(verb + " " + control.GetName().Std() + " (" + NameInWords(control) + ")");
    _User.Act(control, action);
}

ZOLUserAction RandomUser::AnySelection(const ZOLControlDescription& control)
{
    // The braces make a list of one drawn line, not a list of that length.
    std::vector<int> lines{Below(control.lines.size())};
    // The second line is drawn independently, so the same line can come twice.
    if (control.multipleSelection && OneIn(3))
        lines.push_back(Below(control.lines.size()));
    // Only a list can be double-clicked, and only the first line drawn is used for it.
    return control.kind == List && OneIn(10) ? ZOLUserAction::Activate(lines[0]) : ZOLUserAction::Select(lines);
}

void RandomUser::UseControl()
{
    ZOLDialog& control = *AnyOf(ReachableControls(_User));
    const ZOLControlKind kind = control.GetKind();
    if (kind == Spinner && OneIn(3)) {
        // Gives -3 to 3, so a spin by 0 is possible too.
        const int steps = Below(7) - 3;
        Act(control, ZOLUserAction::Step(steps), "Spin by " + std::to_string(steps));
    } else if (kind == Spinner || kind == Editor) {
        const std::string text = OneIn(4) ? AnyOf(kOddTexts) : AnyOf(kSoundTexts);
        Act(control, ZOLUserAction::Type(text), "Type \"" + text + "\" in");
    } else if (kind == Combo || kind == List || kind == Tabs) {
        const ZOLUserAction action =
            kind == Tabs ? ZOLUserAction::Select({Below(control.GetChildCount())}) : AnySelection(control.Describe());
        std::string verb = action.kind == ZOLUserAction::Kind::Activate ? "Double-click line" : "Select line";
        for (const int line : action.lines)
            verb += " " + std::to_string(line);
        Act(control, action, verb + " of");
    } else {
        Act(control, ZOLUserAction::Click(), "Click");
    }
}

void RandomUser::OpenMenu()
{
    ZOLDialog& control = *AnyOf(OfKinds(ReachableControls(_User), {List, Editor, Spinner}));
    const ZOLControlDescription description = control.Describe();
    // Gives -1 up to the last line, where -1 stands for a click beside the lines. With three lines
    // the range is -1 to 2, and a control without lines gets -1.
    const int line = Below(description.lines.size() + 1) - 1;
    const int column = Below(description.columnTitles.size());
    Act(control, ZOLUserAction::OpenMenu(line, column),
        "Right-click line " + std::to_string(line) + ", column " + std::to_string(column) + " of");
}

void RandomUser::ChooseInMenu()
{
    std::vector<ZOLDialog*> items = ListMenuItems();
    // Most creation items have no command in the workbench; those that do are what stacks commands.
    std::vector<ZOLDialog*> stacking = items;
    std::erase_if(stacking, [](ZOLDialog* item) {
        return item->GetName() != "ItemPtCreate" && item->GetName() != "ItemLnCreate";
    });
    // If the menu has such an item, one draw in three is kept for these alone. The other draws
    // cover all items, so they can still hit one.
    Act(*AnyOf(!stacking.empty() && OneIn(3) ? stacking : items), ZOLUserAction::Click(), "Choose");
}

void RandomUser::AnswerBox()
{
    const ZOLDlgWindow* modal = ZOLDialogHost::GetModalWindow();
    // A modal window has to be answered first, as it holds up the rest. Without one, the last
    // window in the list is taken.
    const ZOLDlgWindow* box = modal ? modal : ZOLDialogHost::GetWindows().back();
    Act(*AnyOf(box->Describe().buttons), ZOLUserAction::Click(), "Answer");
}

// The tree and the viewers

ZOLISpecObject_var RandomUser::AnyFeature()
{
    // The part heads the list, so there is at least one feature to draw.
    std::vector<ZOLISpecObject_var> features;
    CollectFeatures(_User.GetWorkbench().Part(), features);
    return AnyOf(features);
}

/// A person sees, by hovering, what the command would take.
ZOLISpecObject_var RandomUser::AnyWantedFeature()
{
    // Without an active state command there is no state to ask, and the first feature drawn is
    // returned as it is.
    const auto* command = ZOLSysDynamicCast<ZOLStateCommand>(ZOLCommand::GetActiveCommand());
    const ZOLDialogState* state = command ? command->GetCurrentState() : nullptr;
    constexpr int kLooks = 12;
    ZOLISpecObject_var feature = AnyFeature();
    // Captures the feature by reference, so each round tests the one just drawn.
    const auto takes = [&](const ZOLDialogAgent_var& agent) { return agent->TryValue(feature.Get()); };
    // Looks at no more than twelve features. The twelfth is returned untested, so the caller may
    // still get one that no agent of the state takes.
    for (int look = 1; state && look < kLooks && !std::ranges::any_of(state->GetAgents(), takes); ++look)
        feature = AnyFeature();
    return feature;
}

void RandomUser::Pick()
{
    // One pick in four ignores what the command wants, so that refusals are tried as well.
    const ZOLISpecObject_var feature = OneIn(4) ? AnyFeature() : AnyWantedFeature();
    beforeStep("Pick " + feature->GetDisplayName().Std());
    _User.Pick(feature);
}

void RandomUser::PickTogether()
{
    // The three are drawn independently, so the same feature may be picked twice in one go.
    const std::vector<ZOLISpecObject_var> features{AnyFeature(), AnyFeature(), AnyFeature()};
    std::string words = "Pick together";
    for (const ZOLISpecObject_var& feature : features)
        words += " " + feature->GetDisplayName().Std();
    beforeStep(words);
    _User.PickTogether(features);
}

ZOLViewer& RandomUser::AnyViewer()
{
    std::vector<ZOLDialog*> viewers = OfKinds(ReachableControls(_User), {Viewer});
    // The part's viewer is added in any case, so there is one to draw even if the windows have
    // none in reach.
    viewers.push_back(&_User.Viewer());
    return *ZOLSysDynamicCast<ZOLViewer>(AnyOf(viewers));
}

Pixel RandomUser::AnyPixel(ZOLViewer& viewer)
{
    // One time in four the pixel is drawn blindly, with x from -100 to 1099 and y from -100 to
    // 799, so it can lie outside the viewer.
    if (OneIn(4))
        return {double(Below(1200) - 100), double(Below(900) - 100)};
    // Handles, symbols and overlays are drawn last, and a cloud must not drown them.
    constexpr std::size_t kTopmost = 60;
    // The drawing must outlive the span, which only refers to its shapes.
    const ZOLDrawing drawing = ZOLViewerInput::Draw(viewer);
    const std::span shapes(drawing.shapes);
    // Half the draws use all shapes, half only the last 60. The minimum keeps last() within
    // bounds: with 20 shapes both halves draw from the same 20.
    const ZOLPixel centre = AnyOf(OneIn(2) ? shapes : shapes.last(std::min(kTopmost, shapes.size()))).GetCentre();
    return {centre.x, centre.y};
}

void RandomUser::Point(ZOLViewer& viewer, ZOLPointerAction action, Pixel pixel, const char* verb)
{
    beforeStep(std::string(verb) + " at " + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) + " in " +
               viewer.GetName().Std());
    _User.Point(viewer, action, pixel);
}

void RandomUser::Hover()
{
    ZOLViewer& viewer = AnyViewer();
    Point(viewer, ZOLPointerAction::Move, AnyPixel(viewer), "Hover");
}

void RandomUser::ClickInViewer()
{
    // Held weakly because the move or the press may close the panel with this viewer in it. The
    // press and the release are then skipped.
    const ZOLSysWeakRef<ZOLViewer> viewer = &AnyViewer();
    const Pixel pixel = AnyPixel(*viewer.Get());
    Point(*viewer.Get(), ZOLPointerAction::Move, pixel, "Click");
    // Press and release belong to the step already told as a click, so they go to the user
    // directly and not through Point. Reach is tested again before each, since the press can open
    // a window in front.
    for (const auto action : {ZOLPointerAction::Press, ZOLPointerAction::Release})
        if (viewer && _User.CanReach(*viewer.Get()))
            _User.Point(*viewer.Get(), action, pixel);
}

void RandomUser::UseMouseButton()
{
    using enum ZOLPointerAction;
    // The actions are sent singly, so a release can come without a press, or a press can stay
    // unanswered until some later move.
    constexpr std::pair<ZOLPointerAction, const char*> kActions[] = {{Press, "Press"},
                                                                     {Release, "Release"},
                                                                     {DoubleClick, "Double-click"},
                                                                     {Context, "Right-click"},
                                                                     {Leave, "Leave"}};
    const auto [action, verb] = AnyOf(kActions);
    ZOLViewer& viewer = AnyViewer();
    Point(viewer, action, AnyPixel(viewer), verb);
}

/// One in four is left in mid-drag, for whatever comes next.
void RandomUser::Drag()
{
    const ZOLSysWeakRef<ZOLViewer> viewer = &AnyViewer();
    const Pixel from = AnyPixel(*viewer.Get());
    // The end lies -150 to 149 pixels from the start along each axis, so very short drags happen
    // as well.
    const Pixel to{from.x + Below(300) - 150, from.y + Below(300) - 150};
    Point(*viewer.Get(), ZOLPointerAction::Press, from, "Press");
    if (viewer)
        Point(*viewer.Get(), ZOLPointerAction::Move, to, "Drag on to");
    // The viewer is tested again, because the move may have ended it just as the press may have.
    if (viewer && !OneIn(4))
        Point(*viewer.Get(), ZOLPointerAction::Release, to, "Release");
}

void RandomUser::TurnView()
{
    // Each sight comes with an up direction that is not parallel to it, as a view needs: looking
    // down, along Y, against X, and from a corner.
    const std::pair<ZOLMathVector, ZOLMathVector> views[] = {
        {-ZOLMathK, ZOLMathJ}, {ZOLMathJ, ZOLMathK}, {-ZOLMathI, ZOLMathK}, {ZOLMathVector(-1, 1, -1), ZOLMathK}};
    const auto [sight, up] = AnyOf(views);
    beforeStep("Turn the view");
    _User.LookAlong(sight, up);
    // Fits the part in again, since the new direction may leave it outside the frame.
    _User.FitAll();
}

/// A few notches of the wheel, in or out, over any pixel of the part's viewer.
void RandomUser::Wheel()
{
    ZOLViewer& viewer = _User.Viewer();
    // One to three notches with a sign, so the wheel always turns.
    const int notches = (Below(3) + 1) * (OneIn(2) ? 1 : -1);
    const Pixel at = AnyPixel(viewer);
    beforeStep("Turn the wheel by " + std::to_string(notches) + " at " + std::to_string(at.x) + ", " +
               std::to_string(at.y));
    _Hands.Wheel(viewer, notches, at);
}

void RandomUser::PanView()
{
    DragView("Pan the view", &RandomHands::Pan);
}

void RandomUser::OrbitView()
{
    DragView("Orbit", &RandomHands::Orbit);
}

// Pan and orbit differ only in the hand passed as a member pointer; the drawing of the drag and
// its telling are shared.
void RandomUser::DragView(const char* verb, void (RandomHands::*hand)(ZOLViewer&, Pixel, Pixel))
{
    ZOLViewer& viewer = _User.Viewer();
    const Pixel from = AnyPixel(viewer);
    // Each axis gets its own length and sign, so the drag always runs at least 20 pixels both
    // across and up or down.
    const Pixel to{from.x + AnyDrag(Below(kMostDrag), OneIn(2)), from.y + AnyDrag(Below(kMostDrag), OneIn(2))};
    beforeStep(std::string(verb) + " by " + std::to_string(to.x - from.x) + ", " + std::to_string(to.y - from.y));
    (_Hands.*hand)(viewer, from, to);
}

void RandomUser::FitAll()
{
    beforeStep("Fit all in");
    _User.FitAll();
}

void RandomUser::Resize()
{
    // The workbench's usual size is among the choices, so the viewer can return to it after a
    // smaller one.
    constexpr std::pair<int, int> kSizes[] = {{Workbench::kViewWidth, Workbench::kViewHeight}, {640, 480}, {1000, 560}};
    const auto [width, height] = AnyOf(kSizes);
    beforeStep("Give the viewer " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
    _Hands.Resize(_User.Viewer(), width, height);
}

// The hands of a host that has no window

void RandomHands::Wheel(ZOLViewer& viewer, int notches, Pixel at)
{
    // The pixel goes along with the factor, so the zoom relates to where the pointer is and not
    // just to the view as a whole.
    _User.Do("Zoom", [&] { ZOLViewerInput::Zoom(viewer, std::pow(kZoomPerNotch, notches), at.x, at.y); });
}

void RandomHands::Pan(ZOLViewer& viewer, Pixel from, Pixel to)
{
    // Only the difference between the two pixels counts, so a start outside the viewer does no
    // harm; the same goes for Orbit.
    _User.Do("Pan", [&] { ZOLViewerInput::Pan(viewer, to.x - from.x, to.y - from.y); });
}

void RandomHands::Orbit(ZOLViewer& viewer, Pixel from, Pixel to)
{
    _User.Do("Orbit", [&] { ZOLViewerInput::Orbit(viewer, to.x - from.x, to.y - from.y); });
}

void RandomHands::Resize(ZOLViewer& viewer, int width, int height)
{
    _User.Do("Resize", [&] { ZOLViewerInput::Resize(viewer, width, height); });
}
