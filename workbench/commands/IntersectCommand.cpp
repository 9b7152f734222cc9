/*
 * Lets the user pick a line and a surface in either order, feeds them to an intersection feature,
 * and steps through the solutions when there are several. `BuildGraph` makes the feature, the
 * panel and the states; the agents made by `AddInput` then write each pick to its field and to the
 * feature, and ask the base class to preview the solutions. `AdjustData` receives the number of
 * the solution to show and writes it to the feature. The feature, the two fields and the number of
 * solutions are the shared state, and the buttons follow that number.
 */
#include "workbench/commands/FieldsPanel.h"
#include "workbench/commands/SampleCommand.h"

#include "preview/ZOLHUXUIPreviewCommand.h"

#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/features/ZOLIHUXIntersect.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

namespace {

/// The point where a line meets a surface. Where there are several, the user chooses one.
class IntersectCommand : public ZOLHUXUIPreviewCommand
{
    ZOL_DECLARE_RESOURCE(IntersectCommand, ZOLHUXUIPreviewCommand);

    IntersectCommand() : ZOLHUXUIPreviewCommand(nullptr, "Intersect", 0, ZOLCommandMode::Normal) {}

    ZOLISpecObject_var GiveMyFeature() override { return _Intersect; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    void BuildGraph() override
    {
        _Intersect = ZOLCreateIntersect(ZOLIContainer::GetCurrent());
        _Panel = new FieldsPanel("IntersectCommand");
        _Line = _Panel->AddField("Line");
        _Surface = _Panel->AddField("Surface");
        _Previous = AddStepButton("Previous", &IntersectCommand::PreviousSol);
        _Next = AddStepButton("Next", &IntersectCommand::NextSol);
        // Must come after the step buttons are made, since it sets the sensitivity of both.
        EnableButtons();

        // The status bar asks for what is missing of the two, and then for the solution.
        _Inputs = GetInitialPanelState("Inputs");
        _WithoutLine = AddPanelState("Line");
        _WithoutSurface = AddPanelState("Surface");
        _Choose = AddPanelState("Choose");
        // The state passed here is the one for the other field: a line picked while the surface is
        // empty leads to the state "Surface", which asks for the surface.
        AddInput(_Line, _Surface, _WithoutSurface, &ZOLIHUXIntersect::SetLine)->SetOrderedLineAcq();
        AddInput(_Surface, _Line, _WithoutLine, &ZOLIHUXIntersect::SetSurface)->SetOrderedSurfAcq();
        // A solution can be picked in the viewer in each of the four states, and the pick leaves
        // the state as it is.
        for (ZOLDialogState* state : {_Inputs, _WithoutLine, _WithoutSurface, _Choose}) {
            state->AddDialogAgent(_ActivateAgent);
            AddTransition(state, state, IsOutputSetCondition(_ActivateAgent),
                          Action(&IntersectCommand::SelPreviewBody));
        }
    }

    void AdjustData(int solution) override
    {
        // The solution is set before the update, so that the shape computed is that of the new
        // choice. With one field still empty, the update is skipped.
        _Intersect->SetSolution(solution);
        EnableButtons();
        if (_Line->GetFeature() && _Surface->GetFeature())
            UpdateCurrentFeature(nullptr, /*updateAll=*/false, /*visualization=*/true);
    }

    bool UpdateOKAction(void* data) override
    {
        // The base class is reached only if the result is valid; otherwise false is returned at
        // once.
        return Succeeded(ValidateResult(nullptr, /*updateAll=*/false)) && ZOLHUXUIPreviewCommand::UpdateOKAction(data);
    }

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        return ZOLHuxJournaling::WriteCreation(feature, "Intersect", {_Line->GetFeature(), _Surface->GetFeature()});
    }

private:
    /// In both states a pick fills the field; it leads to the choice of the solution once the other field is filled.
    ZOLHUXUIFeatureAgent_var AddInput(ZOLHUXUISelector* field, ZOLHUXUISelector* other, ZOLDialogState* withoutOther,
                                      void (ZOLIHUXIntersect::*set)(const ZOLISpecObject_var&))
    {
        const auto agent = MakeComponent<ZOLHUXUIFeatureAgent>(field->GetName() + "Agent");
        // The captures are copies, as the action runs long after `AddInput` has returned. The
        // picked feature is read from the agent before `InitializeAcquisition` clears it for the
        // next pick.
        const ZOLDiaAction take{[=, this] {
            field->SetFeature(agent->GetFeature());
            _Panel->ShowHeldIn(GetHSO());
            agent->InitializeAcquisition();
            (_Intersect.Get()->*set)(field->GetFeature());
            // Comes after the setter, so that the solutions are those of the new input.
            PreviewSolutions();
            return true;
        }};
        AddPickOfOneOfTwo(*this, {_Inputs, _WithoutLine, _WithoutSurface, _Choose}, _Choose, withoutOther, agent, other,
                          take);
        return agent;
    }

    // `step` points to a member of the base class, because that is the type of
    // `&IntersectCommand::PreviousSol` for an inherited method.
    ZOLDialog* AddStepButton(const char* name, void (ZOLHUXUIPreviewCommand::*step)())
    {
        auto* button = _Panel->AddControl<ZOLDlgPushButton>(name);
        AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(),
                                 [=, this](ZOLCommand*, ZOLNotification*) { (this->*step)(); });
        return button;
    }

    // With no solution all three buttons are off; with one, only OK is on; with two or more, the
    // user can also step.
    void EnableButtons()
    {
        _Previous->SetSensitivity(SensitiveIf(GetNbSol() > 1));
        _Next->SetSensitivity(SensitiveIf(GetNbSol() > 1));
        _Panel->SetOKSensitivity(SensitiveIf(GetNbSol() > 0));
    }

    ZOLIHUXIntersect_var _Intersect;
    FieldsPanel* _Panel = nullptr;
    ZOLHUXUISelector* _Line = nullptr;
    ZOLHUXUISelector* _Surface = nullptr;
    ZOLDialog* _Previous = nullptr;
    ZOLDialog* _Next = nullptr;
    ZOLDialogState* _Inputs = nullptr;
    ZOLDialogState* _WithoutLine = nullptr;
    ZOLDialogState* _WithoutSurface = nullptr;
    ZOLDialogState* _Choose = nullptr;
};

const SampleCommand intersect{"Intersect", SampleCommand::Group::Pick,
                              "Choose one of the points where a line meets a surface", [] { new IntersectCommand; }};

} // namespace
