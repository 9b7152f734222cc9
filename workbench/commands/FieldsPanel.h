#pragma once

#include "platform/command/ZOLDialogState.h"
#include "platform/command/ZOLStateCommand.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/ZOLSO.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

/// Adds to the set what every field of the panel holds, whatever kind of panel it is, so that while a command runs each
/// of its inputs is lit, the direction and the plane as much as the elements.
inline void HighlightHeldIn(const ZOLDialog& panel, ZOLSO* highlighted)
{
    if (!highlighted)
        return;
    // The panel itself may not be shown yet; a hidden part of it holds nothing that the user sees.
    const auto add = [highlighted](const auto& self, const ZOLDialog& control) -> void {
        if (const auto* field = ZOLSysDynamicCast<ZOLHUXUISelector>(&control); field && field->GetFeature())
            highlighted->AddElement(field->GetFeature().Get(), false);
        for (const ZOLDialog* child : control.GetChildren()) {
            if (child->GetVisibility() != Visibility::Hidden)
                self(self, *child);
        }
    };
    add(add, panel);
    highlighted->EndAddElements();
}

/// A panel of captioned fields and plain controls, one under the other. Its texts are in the catalogue of its name,
/// where the caption of the field X is XLabel.Title.
class FieldsPanel : public ZOLDlgDialog
{
public:
    explicit FieldsPanel(const char* name) : ZOLDlgDialog(nullptr, name) { SetGridColumnResizable(1); }

    const char* GetResourceFilename(int level = 0) const override
    {
        return level <= 0 ? GetName().Std().c_str() : ZOLDlgDialog::GetResourceFilename(level - 1);
    }

    ZOLHUXUISelector* AddField(const std::string& name)
    {
        (new ZOLDlgLabel(this, name + "Label"))->SetGridConstraints({.row = _Rows, .column = 0});
        auto* field = new ZOLHUXUISelector(this, name);
        field->SetGridConstraints({.row = _Rows++, .column = 1});
        return field;
    }

    /// Makes the set hold what the fields hold, and nothing else: so the inputs of a command are lit while it runs.
    void ShowHeldIn(ZOLSO* highlighted) const
    {
        if (!highlighted)
            return;
        highlighted->Empty(false);
        HighlightHeldIn(*this, highlighted);
    }

    template <class Control>
    Control* AddControl(const char* name, ZOLDlgStyle style = 0)
    {
        auto* control = new Control(this, name, style);
        control->SetGridConstraints({.row = _Rows++, .column = 0, .columns = 2});
        return control;
    }

private:
    int _Rows = 0;
};

/// For a command with two fields to fill: in each of the `states` a pick of the agent runs `take`, and leads to `ready`
/// once the other field is filled too, else to `withoutOther`, the state that asks for the other field alone; so the
/// status bar asks for what is still missing.
inline void AddPickOfOneOfTwo(ZOLStateCommand& command, std::initializer_list<ZOLDialogState*> states,
                              ZOLDialogState* ready, ZOLDialogState* withoutOther, const ZOLDialogAgent_var& agent,
                              const ZOLHUXUISelector* other, const ZOLDiaAction& take)
{
    for (ZOLDialogState* state : states) {
        state->AddDialogAgent(agent);
        command.AddTransition(state, ready,
                              ZOLStateCommand::AndCondition(ZOLStateCommand::IsOutputSetCondition(agent),
                                                            [other] { return bool(other->GetFeature()); }),
                              take);
        command.AddTransition(state, withoutOther, ZOLStateCommand::IsOutputSetCondition(agent), take);
    }
}
