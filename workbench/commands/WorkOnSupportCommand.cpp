/*
 * Collects a support and an optional origin in a panel, and at OK turns them into the current
 * working support. BuildGraph makes the panel, the states and two agents; AddInput ties an agent
 * to its field with an action that stores the pick and refreshes the highlighting and the grid
 * switch. The fields hold the picks between the states, and OkAction reads them back from there.
 * CreateSupport then builds the support, with a grid if one is wanted and possible.
 */
#include "workbench/commands/FieldsPanel.h"
#include "workbench/commands/SampleCommand.h"

#include "agents/ZOLGuiWorkingSupportServices.h"

#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/commands/ZOLMMUIPanelStateCmd.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

namespace {

/// Makes a plane or a surface the current working support. With the support field left empty, OK ends the work on the
/// present one.
class WorkOnSupportCommand : public ZOLMMUIPanelStateCmd
{
    ZOL_DECLARE_RESOURCE(WorkOnSupportCommand, ZOLMMUIPanelStateCmd);

    WorkOnSupportCommand() : ZOLMMUIPanelStateCmd("Work on Support") {}

    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    void BuildGraph() override
    {
        _Panel = new FieldsPanel("WorkOnSupportCommand");
        _Support = _Panel->AddField("Support");
        _Origin = _Panel->AddField("Origin");
        _Grid = _Panel->AddControl<ZOLDlgCheckButton>("Grid");
        _Grid->SetState(CheckState::On);

        // The two inputs are of different kinds, so both agents can listen at once. The status bar asks for them
        // until both are given, and then for OK.
        _Inputs = GetInitialPanelState("Inputs");
        // A state is named after the input it still asks for. The states must exist before
        // AddInput runs, which passes the four pointers on as they are at that moment.
        _WithoutSupport = AddPanelState("Support");
        _WithoutOrigin = AddPanelState("Origin");
        _Ready = AddPanelState("Ready");
        // The last argument is the state for a pick made while the other field is empty: an origin
        // picked first leads to the state that asks for the support.
        AddInput(_Origin, _Support, _WithoutSupport)->SetOrderedPointAcq();
        AddInput(_Support, _Origin, _WithoutOrigin)->SetOrderedSurfAcq();
    }

    bool OkAction(void*) override
    {
        const ZOLISpecObject_var& element = _Support->GetFeature();
        const ZOLIHUXWorkingSupportFactory_var factory = ZOLIContainer::GetCurrent();
        // The set is created just when there is a support to put into it. With an empty field and
        // no set there is nothing to end, and OK still succeeds.
        const ZOLIHUXWorkingSupportSet_var set = factory->GetWorkingSupportSet(/*create=*/element != nullptr);
        if (set)
            set->SetCurrent(element ? CreateSupport(*set) : nullptr);
        return true;
    }

    void AfterCancel(bool aborted) override
    {
        if (GetHSO())
            GetHSO()->Empty();
        ZOLMMUIPanelStateCmd::AfterCancel(aborted);
    }

private:
    /// In both states a pick fills the field; once the other field is filled, only OK is left.
    ZOLHUXUIFeatureAgent_var AddInput(ZOLHUXUISelector* field, ZOLHUXUISelector* other, ZOLDialogState* withoutOther)
    {
        // Named after its field, which keeps the two agents apart.
        const auto agent = MakeComponent<ZOLHUXUIFeatureAgent>(field->GetName() + "Agent");
        const ZOLDiaAction take{[=, this] {
            field->SetFeature(agent->GetFeature());
            _Panel->ShowHeldIn(GetHSO());
            // Resets the agent for another pick; its feature has been stored in the field by then.
            agent->InitializeAcquisition();
            // Evaluated after a pick of either kind. A curved surface greys the switch out, while
            // an empty support field leaves it usable.
            _Grid->SetSensitivity(SensitiveIf(!_Support->GetFeature() || IsPlanar()));
            return true;
        }};
        AddPickOfOneOfTwo(*this, {_Inputs, _WithoutSupport, _WithoutOrigin, _Ready}, _Ready, withoutOther, agent, other,
                          take);
        return agent;
    }

    bool IsPlanar() const { return ZOLIMfPlane_var(_Support->GetFeature()) != nullptr; }

    // OkAction calls this with a filled support field; the origin may still be empty.
    ZOLIHUXWorkingSupport_var CreateSupport(ZOLIHUXWorkingSupportSet& set) const
    {
        const ZOLIHUXWorkingSupport_var support =
            set.CreateWorkingSupport(_Support->GetFeature(), _Origin->GetFeature());
        // The switch may still be checked when it is greyed out, so the support is tested again
        // here.
        if (_Grid->IsChecked() && IsPlanar()) {
            const ZOLIHUXCartesianGrid_var grid = support->CreateCartesianGrid();
            grid->SetSpacing(ZOLIHUXCartesianGrid::Axis::H, 10.0, 2);
            grid->SetSpacing(ZOLIHUXCartesianGrid::Axis::V, 10.0, 2);
        }
        // The update comes before the support is handed to ZOLHUXGridVisuModify and before
        // OkAction makes it current.
        ZOLISpecObject_var(support)->Update();
        ZOLHUXGridVisuModify(support, support);
        return support;
    }

    FieldsPanel* _Panel = nullptr;
    ZOLHUXUISelector* _Support = nullptr;
    ZOLHUXUISelector* _Origin = nullptr;
    ZOLDlgCheckButton* _Grid = nullptr;
    ZOLDialogState* _Inputs = nullptr;
    ZOLDialogState* _WithoutSupport = nullptr;
    ZOLDialogState* _WithoutOrigin = nullptr;
    ZOLDialogState* _Ready = nullptr;
};

const SampleCommand workOnSupport{"Work on Support", SampleCommand::Group::Pick,
                                  "Choose the plane or surface on which points are picked",
                                  [] { new WorkOnSupportCommand; }};

} // namespace
