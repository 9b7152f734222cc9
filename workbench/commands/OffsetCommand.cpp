// Moves a point, a plane or a surface by a length. This is the worked example of docs/writing-a-command.md.

#include "command/ZOLHUXUIDialog.h"
#include "command/ZOLHUXUIStateCommand.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "workbench/commands/SampleCommand.h"

namespace {

// Starting length of a new offset only. An edited offset keeps its own, because BuildGraph skips
// the creation branch in edit mode.
constexpr double kDefaultLength = 10.0;

/// The commands that can make the element without leaving this one: each makes an element of a kind that the field
/// takes.
ZOLGuiContextualMenuData ElementMenu()
{
    return ZOLGuiContextualMenuData("ZOLHUXWireframeCategory", "ZOLHUXPointMenu") |
           ZOLGuiContextualMenuData("ZOLHUXSurfacesCategory", "ZOLHUXExtrudeMenu");
}

// The panel edits the offset's own length parameter, handed in by the command, so no code here
// copies a typed length back. The element field works the other way: the command fills it.
class OffsetPanel : public ZOLHUXUIDialog
{
    ZOL_DECLARE_RESOURCE(OffsetPanel, ZOLHUXUIDialog);

    explicit OffsetPanel(const ZOLICkeParm_var& length)
        : ZOLHUXUIDialog(ZOLApplicationFrame::FindMainWindow(), "OffsetPanel",
                         kOkButton | kCancelButton | kPreviewButton)
    {
        auto* grid = new ZOLDlgFrame(this, "Inputs", ZOLDlgFrame::kNoBorder);
        // The assignment inside the call stores the selector in the member while it is being
        // placed, so that the command can reach it later.
        AddRow(grid, 0, "ElementLabel", element = new ZOLHUXUISelector(grid, "Element", ElementMenu()));
        AddRow(grid, 1, "LengthLabel", new ZOLCkeParamFrame(grid, "Length", length, ZOLCkeNoLabel | ZOLCkeWithSpinner));
        AddRepetitionFrame(grid, 2, 0, 1, 2);
        // Column 1 holds the fields, so they take the extra width when the panel is resized.
        grid->SetGridColumnResizable(1);
        element->SetSelect();
    }

    ZOLHUXUISelector* element;

private:
    // Sets only the grid position: the field must already have the grid as its parent. Row 1, for
    // example, puts the label at (1, 0) and the field at (1, 1).
    static void AddRow(ZOLDlgFrame* grid, int row, const char* label, ZOLDialog* field)
    {
        (new ZOLDlgLabel(grid, label))->SetGridConstraints({.row = row, .column = 0});
        field->SetGridConstraints({.row = row, .column = 1});
    }
};

// The offset itself holds the state. A pick passes CanBuildOn, TakeElement writes it to the
// offset, and ShowElement redraws the panel and the highlight from there.
class OffsetCommand : public ZOLHUXUIStateCommand
{
    ZOL_DECLARE_RESOURCE(OffsetCommand, ZOLHUXUIStateCommand);

    // For creation: the offset stays null until BuildGraph makes it.
    OffsetCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
        : ZOLHUXUIStateCommand(info, name, behavior, mode)
    {}

    // For editing: the offset is there from the start, and BuildGraph must find edit mode on, or
    // it would replace it with a new one.
    OffsetCommand(ZOLIHUXOffset_var edited, const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
        : ZOLHUXUIStateCommand(name, behavior, mode), _Offset(std::move(edited))
    {}

    ZOLISpecObject_var GiveMyFeature() override { return _Offset; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    // The order matters: the panel needs the length of an existing offset, ShowElement needs the
    // panel, and the transitions need the agent.
    void BuildGraph() override
    {
        if (!IsEditModeOn()) {
            _Offset = QuillonServices::GetCurrentHUXFactory()->CreateOffset(nullptr, kDefaultLength);
            InsertInCurrentContext(_Offset, nullptr, IsDatumModeOn());
        }
        _Panel = new OffsetPanel(_Offset->GetDistance());
        // Sets the first display. A new offset has no element yet, so OK and Preview start greyed;
        // an edited one with an element has them available at once.
        ShowElement(nullptr);

        _Agent = MakeComponent<ZOLHUXUIFeatureAgent>("Element");
        _Agent->SetOrderedPointAcq();
        _Agent->AddOrderedPlaneAcq();
        _Agent->AddOrderedSurfAcq();
        _Agent->SetFilter(Filter(&OffsetCommand::CanBuildOn));
        AddCSOClient(_Agent.Get());

        // The status bar asks for the element until there is one, and then for the length.
        ZOLDialogState* pickElement = _Offset->GetSurface() ? nullptr : GetInitialPanelState("PickElement");
        // With an element already set, "TypeLength" is the initial state and "PickElement" is not
        // made at all. Without one, the path runs from "PickElement" to "TypeLength".
        ZOLDialogState* typeLength = pickElement ? AddPanelState("TypeLength") : GetInitialPanelState("TypeLength");
        if (pickElement)
            TakeElementIn(pickElement, typeLength);
        // The state leads to itself, so that a further pick replaces the element while the prompt
        // asks for the length.
        TakeElementIn(typeLength, typeLength);
    }

    // The result is validated before the base class does its own work for OK.
    bool UpdateOKAction(void* data) override
    {
        ValidateResult(nullptr, true);
        return ZOLHUXUIStateCommand::UpdateOKAction(data);
    }

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        // The element comes before the length, the same order as in CreateOffset.
        return ZOLHuxJournaling::WriteCreation(feature, "Offset", {_Offset->GetSurface(), _Offset->GetDistance()});
    }

private:
    /// In that state a pick of the element leads to the next.
    void TakeElementIn(ZOLDialogState* state, ZOLDialogState* next)
    {
        state->AddDialogAgent(_Agent);
        // The three actions are do, undo and redo. The last two only redraw from what the offset
        // holds at that moment; they do not set the surface themselves.
        AddTransition(state, next, IsOutputSetCondition(_Agent),
                      Action(&OffsetCommand::TakeElement, &OffsetCommand::ShowElement, &OffsetCommand::ShowElement));
    }

    /// Refuses the offset itself, and whatever depends on it.
    bool CanBuildOn(ZOLDialogAgent*, void*)
    {
        // If a surface S is built on this offset, picking S would make the offset depend on
        // itself, so the link is checked before the pick is taken.
        return Succeeded(ZOLMmrOrderingServices::CheckLink(_Offset, _Agent->GetValue()->Find<ZOLISpecObject>()));
    }

    bool TakeElement(void*)
    {
        // The feature is read before the agent is reset on the next line. The reset is needed
        // because "TypeLength" loops to itself on the same condition, and the next pick must count
        // as a new one.
        _Offset->SetSurface(_Agent->GetFeature());
        _Agent->InitializeAcquisition();
        RunUpdate(nullptr, false, true);
        return ShowElement(nullptr);
    }

    // Has the form of an action, since undo and redo call it too, and reads everything from the
    // offset, so it is right whichever way the offset changed.
    bool ShowElement(void*)
    {
        const ZOLISpecObject_var element = _Offset->GetSurface();
        _Panel->element->SetFeature(element);
        _Panel->SetOKSensitivity(SensitiveIf(element != nullptr));
        _Panel->SetPREVIEWSensitivity(SensitiveIf(element != nullptr));
        // Emptied first, or the element shown before would stay highlighted beside the new one.
        GetHSO()->Empty();
        ZOLHUXUIHighlight(element);
        AppendDimensions(nullptr);
        return true;
    }

    ZOLIHUXOffset_var _Offset;
    ZOLHUXUIFeatureAgent_var _Agent;
    OffsetPanel* _Panel = nullptr;
};

class OffsetRunCommand : public ZOLIHUXRunCommand
{
public:
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                         ZOLCommandMode mode) override
    {
        return new OffsetCommand(info, name, behavior, mode);
    }

    ZOLCommand* Edit(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode) override
    {
        // The argument becomes a ZOLIHUXOffset_var here, and BuildGraph uses it without a test, so
        // the feature has to be an offset.
        return new OffsetCommand(feature, name, behavior, mode);
    }
};

// The row and the button below must name the same feature type: the button starts a creation by
// that type, and the row ties the type to OffsetRunCommand.
const ZOLExtensionRow<OffsetRunCommand> runCommand{strHUXOffsetOpe};
const ZOLCommandHeader header{"ZOLPlenformOffset"};
const SampleCommand button{"Offset", SampleCommand::Group::Create, "Move a point, a plane or a surface by a length",
                           [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(strHUXOffsetOpe)); }};

} // namespace
