// What the user waits for after a click in a panel.

#include "benchmarks/Support.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/user/User.h"

#include "immersive/ZOLHUXUILinePanelVidWidget.h"
#include "immersive/ZOLHUXUIVidLinePanel.h"
#include "law/ZOLGuiBasicLawPanel.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

/// The commands that the menu offers, as a full workbench has them: an item that is not offered costs next to nothing.
std::vector<ZOLCommandHeader_var> InstallCommands()
{
    std::vector<ZOLCommandHeader_var> headers;
    for (const char* name :
         {"ZOLPlenformAssemble", "ZOLPlenformBoundary", "ZOLPlenformCurve", "ZOLPlenformExtractSMultiC",
          "ZOLPlenformExtractSolide", "ZOLPlenformExtrapol", "ZOLPlenformFill", "ZOLPlenformIntersect",
          "ZOLPlenformLoft", "ZOLPlenformParallel", "ZOLPlenformPlane", "ZOLPlenformProject", "ZOLPlenformRevol",
          "ZOLPlenformSweep", "ZOLPlfIsoparamCrvHdr", "ZOLTesselateCmdHdr"})
        headers.push_back(MakeComponent<ZOLCommandHeader>(name));
    return headers;
}

/// The longest menu there is, of 44 entries: that of the support of a point between two others.
void OpenMenu(benchmark::State& state)
{
    // The vector holds the headers until the function returns. It is declared first, so it is
    // destroyed after the user and the workbench.
    const auto headers = InstallCommands();
    Workbench workbench;
    User user(workbench);
    user.Start("Point");
    user.Click("BetweenType");
    user.OpenMenu("SupportSelector");
    // Reports the real length of the menu beside the timing, so a change in time can be told apart
    // from a change in the number of entries.
    state.counters["shown"] = static_cast<double>(user.MenuIds().size());
    Require(user.MenuIds().size() > 20, "the menu offers the installed commands");
    // This first menu only served the checks. It is dismissed before the loop, which opens and
    // closes its own.
    user.DismissMenu();

    // The control is looked up once, so that the search stays out of the timing. The reference
    // must stay valid while the loop opens and closes the menu.
    ZOLDialog& field = PlainPartOf(user.Control("SupportSelector"), {ZOLControlKind::List, ZOLControlKind::Editor});
    for (auto _ : state) {
        Require(ZOLDialogHost::Perform(field, ZOLUserAction::OpenMenu(0, 0)).empty(), "the menu opens");
        ZOLDialogHost::CloseMenu();
    }
}
BENCHMARK(OpenMenu);

// Times building a line panel together with its destruction. One line feature serves all the
// panels, so creating it is not measured.
void OpenLinePanel(benchmark::State& state)
{
    Workbench workbench;
    User user(workbench);
    const ZOLISpecObject_var line = QuillonServices::GetCurrentHUXFactory()->CreateLine(ZOLHUXLineType::PointPoint);
    const auto open = [&] {
        // The dialog has no parent and is held by a raw pointer: whoever calls open must hand the
        // result to close.
        auto* dialog = new ZOLHUXUIVidLinePanel(nullptr);
        dialog->SetFeature(line);
        dialog->Initialize();
        ZOLHUXLineType type = ZOLHUXLineType::PointPoint;
        dialog->GetVidWidget()->BuildPanel(type);
        return dialog;
    };
    // Takes the pointer by value and requests the destruction from within a dispatched event. The
    // check at the end of the benchmark relies on the panels being gone once their events have
    // run.
    const auto close = [](ZOLDialog* dialog) { ZOLEventLoop::Dispatch([=] { dialog->RequestDelayedDestruction(); }); };

    // One untimed pass proves that the panel really shows its fields. It is closed before the
    // loop, because a panel left open would make the last check find its Point1Selector.
    ZOLDialog* first = open();
    Require(user.IsShown("Point1Selector"), "the panel shows its fields");
    close(first);

    for (auto _ : state)
        close(open());
    Require(!user.FindControl("Point1Selector"), "the panels are gone");
}
BENCHMARK(OpenLinePanel);

/// The user changes the end value of an S-shaped law.
void LawRedraw(benchmark::State& state)
{
    using Panel = ZOLGuiBasicLawPanel;
    Workbench workbench;
    User user(workbench);
    const ZOLICkeParm_var start = ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Start", 0);
    const ZOLICkeParm_var end = ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "End", 1);
    auto* panel = new Panel(nullptr, 0);
    panel->BuildPanel(start, end, ZOLHUXBasicLawType::SType, Panel::kConstant | Panel::kLinear | Panel::kSType);
    panel->SetVisibility(Visibility::Shown);
    // The pointer has to be over the viewer first, since the menu opens where the pointer is.
    user.MoveTo(Pixel{5, 5}, "LawViewer");
    user.OpenMenuAtPointer();
    user.ChooseItem("Change Evaluation Step");
    // The fine step is what makes the redraw heavy: the check after the loop expects more than
    // 1000 shapes.
    user.Type("spinner", "0.001");

    int changes = 0;
    // The remainder is taken before the sum, so the values run 3, 2, 3, 2. Each differs from the
    // one before, including the initial 1, so no iteration sets a value that is already there.
    for (auto _ : state)
        ZOLEventLoop::Dispatch([&] { end->Valuate(2.0 + ++changes % 2); });

    const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer("LawViewer"));
    Require(drawing.shapes.size() > 1000, "the curve has a segment for each step");
    // The expected text is read from the parameter, because the last value is 3 after an odd
    // number of changes and 2 after an even one.
    Require(drawing.FindText(end->Show().Std() + " "), "the drawing follows the value");
}
BENCHMARK(LawRedraw);

} // namespace
