// Draws a coupling line through the points that the user picks, beside the coupling points of a section and its
// direction.

#include "workbench/commands/FeedbackSample.h"
#include "workbench/commands/SampleCommand.h"

#include "feedback/ZOLGuiCouplingPointSymbol.h"
#include "feedback/ZOLGuiCouplingSymbol.h"
#include "feedback/ZOLGuiDirectionSymbol.h"

#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/shapedesign/symbols/ZOLGuiSymbols.h"

namespace {

// Start builds the scene and wires the callbacks. From then on picks, a click on the coupling and
// its contextual menu change `_Points` or `_Selected`, and the changed value is handed to the
// symbol again.
class SymbolsCommand : public FeedbackSample
{
    ZOL_DECLARE_RESOURCE(SymbolsCommand, FeedbackSample);

    SymbolsCommand() : FeedbackSample("Symbols") {}

private:
    void Start() override
    {
        ShowSection({{-70, 0, 0}, {-70, -30, 0}, {-40, -60, 0}, {-10, -60, 0}});

        // The symbol must exist before the callbacks, the switch and the pick handler below are
        // set up, since each of them works through `_Coupling`.
        _Coupling = AddSymbol<ZOLGuiCouplingSymbol>();
        _Coupling->SetText(FindResource("Coupling"));
        AddAnalyseNotificationCB(_Coupling, ZOLActivate::ClassName(), [this](auto...) { ToggleSelection(); });
        AddAnalyseNotificationCB(_Coupling, ZOLHUXUIContextNotification::ClassName(), &SymbolsCommand::FillMenu);
        AddSwitch("Pickable", true,
                  [this](bool on) { _Coupling->SetNoPick(on ? ZOLPickMode::Pickable : ZOLPickMode::NoPick); });
        // A point that is picked again is not added twice. Picking A, B, A leaves the list at A,
        // B, and the symbol is simply given the same list once more.
        OnPick("ZOLIMfPoint", [this](const ZOLISpecObject_var& point, const auto&) {
            if (!_Points.Contains(point))
                _Points.Append(point);
            _Coupling->SetCouplingPoints(_Points);
        });
    }

    void ShowSection(const ZOLPolyline& corners)
    {
        auto* section = AddSymbol<ZOLGuiCouplingPointSymbol>();
        section->SetBody(ZOLShapes::Polyline(corners));
        // The four numbers go with the four corners that `Start` passes; the list does not grow
        // with the polyline.
        section->SetPoints(ZOLListValZOLMathPoint(corners), {1, 2, 2, 3});
        AddSymbol<ZOLGuiDirectionSymbol>(ZOLMathK, corners.front())->AssociateText(FindResource("Direction"));
    }

    void ToggleSelection()
    {
        _Selected = !_Selected;
        _Coupling->SetText(FindResource(_Selected ? "SelectedCoupling" : "Coupling"));
    }

    // The entry is built anew for each contextual menu, so its sensitivity reflects the number of
    // points at that moment.
    void FillMenu(ZOLCommand*, ZOLNotification* notification, void*)
    {
        ZOLDialog* menu = ZOLSysDynamicCast<ZOLHUXUIContextNotification>(notification)->GetContextualMenu();
        auto* entry = new ZOLDlgPushItem(menu, "RemoveLast");
        entry->SetTitle(FindResource("RemoveLast"));
        // The menu never takes the line below two points: with three points the entry can be
        // pressed and leaves two, and the next menu shows it insensitive.
        entry->SetSensitivity(SensitiveIf(_Points.Size() > 2));
        entry->SetFather(this);
        AddAnalyseNotificationCB(entry, entry->GetPushBActivateNotification(), [this](auto...) {
            // Positions count from 1, so the size is also the position of the last point.
            _Points.RemovePosition(_Points.Size());
            _Coupling->SetCouplingPoints(_Points);
        });
    }

    ZOLGuiCouplingSymbol* _Coupling = nullptr;
    // The picked points in the order of picking. The symbol is told of a change only through
    // `SetCouplingPoints`, so each edit of this list is followed by that call.
    ZOLListValZOLISpecObject_var _Points;
    bool _Selected = false;
};

const SampleCommand symbols{"Symbols", SampleCommand::Group::Feedback,
                            "Show coupling points, a coupling and a direction", [] { new SymbolsCommand; }};

} // namespace
