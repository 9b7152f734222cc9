// Keeps one of the corners of a regular polygon as a point, with the keyed combo and the solution selector. The
// tolerant-modelling frame stands below them; a point needs no smoothing, so its options are only read back.

#include "workbench/commands/FrameSample.h"
#include "workbench/commands/SampleCommand.h"

#include "frames/ZOLGuiCombo.h"
#include "frames/ZOLGuiSolutionSelectorFrame.h"
#include "frames/ZOLGuiTolerantModelingFrame.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Smoothing = ZOLHUXTolerantModelingSmoothingType;

constexpr double kRadius = 40;
// The row order is also the combo order: the selected index is used directly on this table, and
// the first row gives the initial number of corners.
constexpr struct
{
    const char* key;
    int corners;
} kPolygons[] = {{"Square", 4}, {"Triangle", 3}, {"Hexagon", 6}};

// Keeps the choice in the solution selector and derives the point from it. A step or a change of
// polygon ends in MoveToSolution, which reads the current number and total afresh. The smoothing
// part runs beside this and changes just its own frame and the summary.
class SolutionsCommand : public FrameSample
{
    ZOL_DECLARE_RESOURCE(SolutionsCommand, FrameSample);

    SolutionsCommand() : FrameSample("Solutions") {}

    void BuildGraph() override
    {
        // The origin is a temporary position. MoveToSolution moves the point to the first corner
        // once the selector exists, so it has to come after BuildSolutions.
        _Feature = QuillonServices::GetCurrentHUXFactory()->CreatePoint(ZOLMathO);
        ZOLDialog* panel = CreatePanel();
        BuildSolutions(panel);
        BuildSmoothing(panel);
        MoveToSolution();
        ZOLHUXUIHighlight(_Feature);
    }

private:
    void BuildSolutions(ZOLDialog* panel)
    {
        auto* polygon = new ZOLGuiCombo(panel, "Polygon", ZOLDlgCombo::kDropDown);
        for (const auto& choice : kPolygons)
            polygon->Set(choice.key);
        _Solutions = new ZOLGuiSolutionSelectorFrame(panel, 1, kPolygons[0].corners, true, this);
        const auto stepped = AddSecondStep("Choose", "Stepped");
        On(_Solutions, ZOLNotification::ClassName(), [this, stepped] {
            MoveToSolution();
            stepped();
        });
        On(polygon, polygon->GetComboSelectNotification(), [this, polygon] {
            _Solutions->SetTotal(kPolygons[polygon->GetSelect()].corners);
            // Applied again because the total may have dropped below the current number: corner 5
            // of the hexagon has no counterpart in the triangle.
            _Solutions->SetCurrent(_Solutions->GetCurrent());
            MoveToSolution();
        });
    }

    void MoveToSolution()
    {
        // Solutions count from 1, so number 1 lies at angle 0, at (40, 0). Number 2 of the square
        // gives 2π · 1 / 4, a quarter turn, at (0, 40).
        const double angle = 2 * kPi * (_Solutions->GetCurrent() - 1) / _Solutions->GetTotal();
        const ZOLIHUXPoint_var point = _Feature;
        ZOLIParmAsStored_var(point->GetParameter(1))->SetStoredValue(kRadius * std::cos(angle));
        ZOLIParmAsStored_var(point->GetParameter(2))->SetStoredValue(kRadius * std::sin(angle));
        Preview();
    }

    void BuildSmoothing(ZOLDialog* panel)
    {
        const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
        // Without settings the deviation starts at 0.
        const ZOLICkeParm_var deviation = ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Deviation",
                                                             settings ? settings->GetTMDeviationValue() : 0.0);
        _Smoothing = new ZOLGuiTolerantModelingFrame(panel, "Smoothing", ZOLDlgFrame::kNoBorder);
        _Smoothing->Build(deviation, Smoothing::None, false);
        _Smoothing->ManageDeviationStatusFromSettings(true);
        _Summary = new ZOLDlgLabel(panel, "Summary");
        for (const char* change :
             {ZOLHUXUIChangeSmoothingTypeNotification::ClassName(), ZOLHUXUI3DSmoothingNotification::ClassName()})
            On(_Smoothing, change, [this] { FollowSmoothing(); });
    }

    void FollowSmoothing()
    {
        Smoothing type = Smoothing::None;
        _Smoothing->GetSmoothingType(type);
        // Rebuilds the frame for the type just read from it. The 3D option is read before the
        // rebuild and passed back in, so the user's choice carries over.
        _Smoothing->Build(nullptr, type, _Smoothing->Is3DSmoothing());
        // None is tested first, so the 3D option has no effect on the summary while there is no
        // smoothing.
        const char* key = type == Smoothing::None       ? "Summary.Title"
                          : _Smoothing->Is3DSmoothing() ? "SmoothedIn3D"
                                                        : "Smoothed";
        _Summary->SetTitle(FindResource(key, {type == Smoothing::G1 ? "G1" : "G2"}));
    }

    ZOLGuiSolutionSelectorFrame* _Solutions = nullptr;
    ZOLGuiTolerantModelingFrame* _Smoothing = nullptr;
    ZOLDialog* _Summary = nullptr;
};

const SampleCommand solutions{"Solutions", SampleCommand::Group::Frames,
                              "Step through the corners of a polygon and keep one", [] { new SolutionsCommand; }};

} // namespace
