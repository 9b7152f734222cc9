// Joins picked points by coupling lines, with the coupling frame and the coupling panel.

#include "workbench/commands/FrameSample.h"
#include "workbench/commands/SampleCommand.h"

#include "frames/ZOLGuiCouplingFrame.h"
#include "frames/ZOLGuiCouplingPanel.h"

#include "platform/core/ZOLError.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/scene/ZOLGraphicAttributeSet.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

namespace {

using Points = ZOLListValZOLISpecObject_var;

// The points panel can be confirmed from this many points on. BuildLines and WantedState also draw
// the line at two, each with its own literal, so a change here has to be made there too.
constexpr int kLeastPoints = 2;

std::string AttributeOf(int coupling)
{
    return "Coupling" + std::to_string(coupling);
}

// Draws one polyline for each coupling, through its points in list order. A coupling with fewer
// than two points is left out: with 3, 1 and 2 points in three couplings, two polylines go into
// the assembly. With no polyline at all the result is null, which turns OK off in Refresh.
ZOLBody_var BuildLines(ZOLFeature& feature)
{
    std::vector<ZOLBody_var> lines;
    for (int coupling = 1; coupling <= feature.GetInteger("Count"); ++coupling) {
        ZOLPolyline positions;
        for (const ZOLISpecObject_var& point : feature.GetInputs(AttributeOf(coupling))) {
            const auto position = point->GetBody() ? ZOLGeoQueries::AsPoint(*point->GetBody()) : std::nullopt;
            // A point without a body and a body that is not a single point both end here. The
            // dereference below relies on Raise not returning.
            if (!position)
                ZOLError::Raise(point->GetDisplayName() + " is not a single point.");
            positions.push_back(*position);
        }
        if (positions.size() >= 2)
            lines.push_back(ZOLShapes::Polyline(positions));
    }
    return lines.empty() ? nullptr : ZOLShapes::Assembly(lines);
}

const ZOLFeatureType couplingsType({.name = "CouplingLines", .stem = "Couplings", .build = BuildLines});

/// Coupling lines join points of different elements: dashed, and in the green of the coupling symbols, they cannot be
/// taken for wires of the part.
void DrawAsCouplings(const ZOLISpecObject_var& feature)
{
    const ZOLRgba green = ZOLColormap().GetColour(ZOLColour::Green);
    ZOLVisPropertiesValues look;
    look.SetColor(green.red, green.green, green.blue);
    look.Set(ZOLVisPropertyType::LineType, ZOLLineType::Dashed);
    const ZOLIVisProperties_var properties = feature;
    for (const ZOLVisPropertyType type : {ZOLVisPropertyType::Color, ZOLVisPropertyType::LineType})
        properties->SetPropertiesAtt(look, type, ZOLVisGeomType::Line);
}

// _Couplings holds what the user edits, and _Edited tells which coupling the points panel works
// on. The handlers that change these two end in Refresh, which writes them to the feature, the
// controls and the highlight, then signals _Moved if another dialog state fits better.
class CouplingsCommand : public FrameSample
{
    ZOL_DECLARE_RESOURCE(CouplingsCommand, FrameSample);

    CouplingsCommand() : FrameSample("Couplings") {}

    void BuildGraph() override
    {
        _Feature = couplingsType.Create(ZOLIContainer::GetCurrent());
        DrawAsCouplings(_Feature);
        _Frame = new ZOLGuiCouplingFrame(CreatePanel(), this);
        ZOLSysDynamicCast<ZOLDlgMultiList>(_Frame->FindControl("CouplingList"))->SetVisibleLineCount(4);
        _Frame->SetShowCouplingLines(_ShowsLines);
        ListenToFrame();
        BuildPointsPanel();

        // The status bar asks for what the coupling being edited still lacks, or for OK once the list has couplings.
        // `Refresh` moves to the state that fits.
        _States = {GetInitialPanelState("Points"), AddPanelState("NoPoint"), AddPanelState("OnePoint"),
                   AddPanelState("MorePoints"), AddPanelState("Listed")};
        const auto agent = MakeComponent<ZOLHUXUIFeatureAgent>("PointAgent");
        agent->SetOrderedPointAcq();
        // Picks count only while a coupling is edited: AddPoint indexes the list with _Edited, and
        // 0 is not a position in it.
        agent->SetFilter([this](ZOLDialogAgent*) { return _Edited != 0; });
        for (ZOLDialogState* state : _States) {
            state->AddDialogAgent(agent);
            // A pick stays in its state; the Refresh inside AddPoint asks for the move. The agent
            // is reset so that it can take the next point.
            AddTransition(state, state, IsOutputSetCondition(agent), {[this, agent] {
                              AddPoint(agent->GetFeature());
                              agent->InitializeAcquisition();
                              return true;
                          }});
            state->AddDialogAgent(_Moved);
            // Each ordered pair of different states gets a transition, 20 for the five states.
            // WantedState gives one answer at a time, so at most one of those leaving a state can
            // fire.
            for (ZOLDialogState* to : _States) {
                if (to != state)
                    AddTransition(
                        state, to,
                        AndCondition(IsOutputSetCondition(_Moved), [this, to] { return WantedState() == to; }),
                        {[this] {
                            _Moved->InitializeAcquisition();
                            return true;
                        }});
            }
        }
        // Comes last, because it uses the feature, the frame, the points panel and _States.
        Refresh();
    }

private:
    void ListenToFrame()
    {
        const auto on = [this](const char* notification, std::function<void()> action) {
            On(_Frame, notification, action);
        };
        // Positions count from 1. With three couplings and the second selected, Add inserts at 4,
        // AddAfter at 3 and AddBefore at 2.
        on(ZOLGuiCouplingAddNotif::ClassName(), [this] { Insert(_Couplings.Size() + 1); });
        on(ZOLGuiCouplingAddAfterNotif::ClassName(), [this] { Insert(Selected() + 1); });
        on(ZOLGuiCouplingAddBeforeNotif::ClassName(), [this] { Insert(Selected()); });
        on(ZOLGuiCouplingEditNotif::ClassName(), [this] { Edit(_Couplings.IsEmpty() ? 0 : Selected()); });
        on(ZOLGuiCouplingSelNotif::ClassName(), [this] {
            if (_Edited != 0)
                Edit(Selected());
        });
        on(ZOLGuiCouplingRemoveNotif::ClassName(), [this] {
            _Couplings.RemovePosition(Selected());
            // Later couplings have moved down one position, so an old _Edited could name the wrong
            // one.
            Edit(0);
        });
        on(ZOLGuiCouplingRemoveAllNotif::ClassName(), [this] {
            _Couplings.RemoveAll();
            Edit(0);
        });
        on(ZOLGuiCouplingShowLinesNotif::ClassName(), [this] {
            _ShowsLines = !_ShowsLines;
            SetTemporaryShowProperty(_Feature, _ShowsLines);
        });
    }

    void BuildPointsPanel()
    {
        _PointsPanel = new ZOLGuiCouplingPanel(GiveMyPanel());
        _PointsPanel->SetFather(this);
        _PointsPanel->Build();
        On(_PointsPanel, ZOLDlgDialog::GetDiaOKNotification(), [this] { Edit(0); });
        On(_PointsPanel, ZOLDlgDialog::GetDiaCANCELNotification(), [this] {
            // Must come before Edit, which resets both _Edited and the copy. A coupling just
            // inserted goes back to having no points, but stays in the list.
            _Couplings[_Edited] = _PointsBeforeEdit;
            Edit(0);
        });
        On(_PointsPanel, ZOLGuiCouplingSelPointNotif::ClassName(), [this] { HighlightSelectedPoint(); });
    }

    // The points panel makes way for the command that creates a point.
    void DesactivateCommand() override { _PointsPanel->SetVisibility(Visibility::Hidden); }
    void ActivateCommand() override { _PointsPanel->SetVisibility(ShownIf(_Edited != 0)); }

    int Selected() const
    {
        int index = 0;
        _Frame->GetSelected(index);
        return index;
    }

    void Insert(int index)
    {
        _Couplings.InsertAt(index, {});
        Edit(index);
    }

    /// 0 edits none.
    void Edit(int index)
    {
        _Edited = index;
        // The copy is what Cancel puts back. Moving straight to another coupling replaces it, so
        // the changes to the former one stay.
        _PointsBeforeEdit = index != 0 ? _Couplings[index] : Points();
        Refresh();
    }

    void AddPoint(const ZOLISpecObject_var& point)
    {
        // A point that is already in the coupling is ignored, so a line cannot return to its first
        // point.
        if (!_Couplings[_Edited].Contains(point))
            _Couplings[_Edited].Append(point);
        Refresh();
    }

    void HighlightSelectedPoint()
    {
        int index = 0;
        _PointsPanel->GetSelected(index);
        // Drops the highlight of the whole coupling, so that the selected point alone is lit until
        // the next Refresh.
        EmptySO();
        if (index >= 1 && index <= _Couplings[_Edited].Size())
            ZOLHUXUIHighlight(_Couplings[_Edited][index]);
    }

    ZOLDialogState* WantedState() const
    {
        if (_Edited == 0)
            return _Couplings.IsEmpty() ? _States[0] : _States[4];
        // One point gives _States[2], "OnePoint"; two, or five, give _States[3], "MorePoints".
        return _States[1 + std::min(_Couplings[_Edited].Size(), 2)];
    }

    void Refresh()
    {
        ZOLFeature& feature = *ZOLFeature::Of(_Feature);
        // Runs up to the larger of the new and the old count, so it must come before Count is set.
        // When three couplings become two, Coupling3 gets an empty list and keeps no link to its
        // former points.
        for (int index = 1; index <= std::max(_Couplings.Size(), feature.GetInteger("Count")); ++index)
            feature.Set(AttributeOf(index), index <= _Couplings.Size() ? _Couplings[index] : Points());
        feature.Set("Count", _Couplings.Size());
        Preview();
        EmptySO();
        GiveMyPanel()->SetOKSensitivity(SensitiveIf(feature.GetBody()));

        using Frame = ZOLGuiCouplingFrame;
        constexpr int kOnACoupling = Frame::kAddAfter | Frame::kAddBefore | Frame::kEdit | Frame::kRemove;
        _Frame->SetNumberOfCoupling(_Couplings.Size());
        _Frame->SetObjectActions(Frame::kAdd | (_Couplings.IsEmpty() ? 0 : kOnACoupling));
        _PointsPanel->SetVisibility(ShownIf(_Edited != 0));
        if (_Edited != 0) {
            _Frame->SetSelected(_Edited);
            _PointsPanel->SetCouplingPoints(_Couplings[_Edited]);
            // A coupling joins two points at least; until then its panel can only be cancelled.
            _PointsPanel->SetOKSensitivity(SensitiveIf(_Couplings[_Edited].Size() >= kLeastPoints));
            for (const ZOLISpecObject_var& point : _Couplings[_Edited])
                ZOLHUXUIHighlight(point);
        }
        if (const ZOLDialogState* state = GetCurrentState(); state && state != WantedState())
            _Moved->SetValuation();
    }

    ZOLGuiCouplingFrame* _Frame = nullptr;
    ZOLGuiCouplingPanel* _PointsPanel = nullptr;
    ZOLList<Points> _Couplings;
    int _Edited = 0;
    Points _PointsBeforeEdit;
    bool _ShowsLines = true;
    // WantedState finds states by position: 0 for an empty list, 1 to 3 for a coupling with no,
    // one or more points, 4 for a list with none being edited.
    std::vector<ZOLDialogState*> _States;
    // Carries no pick: Refresh values it to leave a state that no longer fits.
    ZOLDialogAgent_var _Moved = MakeComponent<ZOLDialogAgent>("Moved", kNotificationAgentBehavior);
};

const SampleCommand couplings{"Couplings", SampleCommand::Group::Frames, "Join points by coupling lines",
                              [] { new CouplingsCommand; }};

} // namespace
