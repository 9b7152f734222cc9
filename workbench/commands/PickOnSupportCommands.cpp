/*
 * Fills a panel field by clicks on the working support, with a point in one command and with the
 * line that stands on the support in the other. The shared base keeps a list of what the field
 * held after each step, and undo and redo move an index through it. A subclass creates its panel
 * and agent in BuildGraph and then calls AddInput, which needs the panel to exist. What the agent
 * made itself is remembered apart from what was only picked, because OK turns just the former into
 * a feature in its own right.
 */
#include "workbench/commands/FieldsPanel.h"
#include "workbench/commands/SampleCommand.h"

#include "agents/ZOLGuiAgentFactories.h"
#include "agents/ZOLGuiWOSAxisAgent.h"
#include "agents/ZOLGuiWOSSupportAgent.h"
#include "agents/ZOLGuiWorkingSupportServices.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

namespace {

// False too when there is no current support, since the handle is tested before the grid is asked
// for.
bool HasGrid()
{
    ZOLIHUXWorkingSupport_var support;
    ZOLGuiGetCurrentWorkingSupport(nullptr, support);
    return support && support->GetGrid();
}

/// Fills one field through an agent that works on the support. Each click is a step that can be undone, and OK keeps
/// what the agent has made as a feature in its own right.
class PickOnSupportCommand : public ZOLMMUIPanelStateCmd
{
public:
    // The dimension is the one a pick must have to be taken: 0 for the point command, 1 for the
    // axis command.
    PickOnSupportCommand(const char* name, int dimension) : ZOLMMUIPanelStateCmd(name), _Dimension(dimension) {}

    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    bool OkAction(void*) override
    {
        // An existing element that the user merely picked is not in the list and is left as it is.
        if (const ZOLISpecObject_var result = _Field->GetFeature(); _Made.Contains(result)) {
            ZOLIMmiContextualManager_var(result)->SetContextualMode(ZOLIMmiContextualManager::Mode::None);
            ZOLIHUXContextualVisu_var(result)->UnsetContextualVisu();
        }
        return true;
    }

protected:
    void AfterCancel(bool aborted) override
    {
        // The highlight is emptied before the base class does its own part of the cancel, and
        // there may be no highlight set at that point.
        if (GetHSO())
            GetHSO()->Empty();
        ZOLMMUIPanelStateCmd::AfterCancel(aborted);
    }

    /// Each pick in the state leads to the state "Placed", whose prompt asks for OK or for another pick; an undo of
    /// the first pick brings the first prompt back.
    void AddInput(ZOLDialogState* state, const char* field, const ZOLHUXUIFeatureAgent_var& agent)
    {
        _Field = _Panel->AddField(field);
        _Field->SetSelect();
        // Step 0 is the null entry that the list starts with, so the field is empty and OK is
        // greyed.
        ShowStep(0);
        _Agent = agent;
        ZOLDialogState* placed = AddPanelState("Placed");
        // Both states lead to "Placed": the first pick enters it, and each later one loops on it.
        for (ZOLDialogState* from : {state, placed}) {
            from->AddDialogAgent(agent);
            // Undo and redo move the index and leave the list alone. After picks A and B the list
            // is {null, A, B} at step 2; undo shows A at step 1, and redo shows B again.
            AddTransition(from, placed, IsOutputSetCondition(agent),
                          {.run = [this] { return Take(); },
                           .undo = [this] { return ShowStep(_Step - 1); },
                           .redo = [this] { return ShowStep(_Step + 1); }});
        }

        auto* snap = _Panel->AddControl<ZOLDlgCheckButton>("Snap");
        // Without a grid there is nothing to snap to, so the box is greyed, though it still shows
        // the setting.
        snap->SetSensitivity(SensitiveIf(HasGrid()));
        snap->SetState(CheckedIf(ZOLHUXSettings::GetHUXSettings()->IsWorkOnSupportSnapOn()));
        AddAnalyseNotificationCB(snap, snap->GetModifyNotification(), [snap](ZOLCommand*, ZOLNotification*) {
            ZOLHUXSettings::GetHUXSettings()->SetWorkOnSupportSnap(snap->IsChecked());
        });
    }

    FieldsPanel* _Panel = nullptr;

private:
    bool Take()
    {
        // Read before the agent is reset on the next line, which readies it for the following
        // pick.
        const ZOLISpecObject_var feature = _Agent->GetFeature();
        _Agent->InitializeAcquisition();
        // Equality with the on-the-fly feature tells what the agent made from what was there
        // before. The last test keeps each feature in the list once.
        if (feature && feature == _Agent->GetOTFFeature() && !_Made.Contains(feature))
            _Made.Append(feature);

        // Over a curved support the agent hands on any other surface that the user clicks.
        const bool fits = ZOLGmoUtilitiesBody::GetHigherDimFromSpec(feature) == _Dimension;
        const ZOLISpecObject_var former = _Field->GetFeature();
        // Drops the steps that were undone. With {null, A, B} and an undo to step 1, a pick of C
        // cuts the list to {null, A}, then gives {null, A, C} at step 2.
        _Picks.resize(_Step + 1);
        // A pick of the wrong dimension repeats the former entry, so it still counts as a step but
        // leaves the field unchanged.
        _Picks.push_back(fits ? feature : former);
        if (former != _Picks.back() && _Made.Contains(former))
            ZOLGmoUtilitiesServices::RemoveIfUnusedContextual(former);
        return ShowStep(_Step + 1);
    }

    // The step must be an index into the list, whose entry 0 stands for the time before the first
    // pick.
    bool ShowStep(std::size_t step)
    {
        _Step = step;
        _Field->SetFeature(_Picks[step]);
        _Panel->ShowHeldIn(GetHSO());
        _Panel->SetOKSensitivity(SensitiveIf(_Picks[step] != nullptr));
        return true;
    }

    int _Dimension;
    ZOLHUXUISelector* _Field = nullptr;
    ZOLHUXUIFeatureAgent_var _Agent;
    // The features that the agent made during this command.
    ZOLListValZOLISpecObject_var _Made;
    /// What the field held after each step; before the first, nothing.
    std::vector<ZOLISpecObject_var> _Picks{1};
    // Index of the entry now shown; the entries after it are those that redo can return to.
    std::size_t _Step = 0;
};

class PointOnSupportCommand : public PickOnSupportCommand
{
    ZOL_DECLARE_RESOURCE(PointOnSupportCommand, PickOnSupportCommand);

    PointOnSupportCommand() : PickOnSupportCommand("Point on Support", 0) {}

    void BuildGraph() override
    {
        _Panel = new FieldsPanel("PointOnSupportCommand");
        const auto agent = CreateHUXFeatureAgent("PointAgent", nullptr, ZOLPathElementAgent::kSingleValue);
        agent->SetOrderedPointAcq();
        // The prompt depends on the support: without an active one, the user is asked for an
        // existing point.
        AddInput(GetInitialPanelState(IsAnActiveWorkingSupport() ? "Point" : "ExistingPoint"), "Point", agent);
    }
};

class AxisOnSupportCommand : public PickOnSupportCommand
{
    ZOL_DECLARE_RESOURCE(AxisOnSupportCommand, PickOnSupportCommand);

    AxisOnSupportCommand() : PickOnSupportCommand("Axis on Support", 1) {}

    void BuildGraph() override
    {
        _Panel = new FieldsPanel("AxisOnSupportCommand");
        const ZOLHUXUIFeatureAgent_var axisAgent = CreateHUXAxisFeatureAgent("AxisAgent");
        // The factory decides which agent it returns. Its type tells whether lines can be made
        // here or only existing ones picked, and the prompt follows.
        const bool makesLines = ZOLSysDynamicCast<ZOLGuiWOSAxisAgent>(axisAgent.Get()) != nullptr;
        ZOLDialogState* supportState = GetInitialPanelState("Support");
        ZOLDialogState* axisState = AddPanelState(makesLines ? "Axis" : "ExistingLine");

        ZOLHUXUISelector* field = _Panel->AddField("Support");
        const ZOLHUXUIFeatureAgent_var agent = MakeComponent<ZOLGuiWOSSupportAgent>("SupportAgent");
        agent->SetOrderedPlaneAcq();
        supportState->AddDialogAgent(agent);
        // The field and the agent are captured by value, as these locals are gone by the time the
        // transition fires.
        AddTransition(supportState, axisState, IsOutputSetCondition(agent), {[=, this] {
                          field->SetFeature(agent->GetFeature());
                          _Panel->ShowHeldIn(GetHSO());
                          return true;
                      }});

        // Adds the second field, and with it the undo steps: picking the support is not one of
        // them.
        AddInput(axisState, "Axis", axisAgent);
    }
};

const SampleCommand pointOnSupport{"Point on Support", SampleCommand::Group::Pick,
                                   "Make a point by clicking on the working support",
                                   [] { new PointOnSupportCommand; }};
const SampleCommand axisOnSupport{"Axis on Support", SampleCommand::Group::Pick,
                                  "Make the line that stands on the working support where you click",
                                  [] { new AxisOnSupportCommand; }};

} // namespace
