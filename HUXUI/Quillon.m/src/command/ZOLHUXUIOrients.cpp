/*
 * Asks whether a feature's orientation should be inverted, showing the reference and the new
 * direction as two coloured arrows. SetOrientationData supplies the feature and both lines, and
 * BuildGraph then opens the panel, draws the arrows and links the answers to transitions. Yes runs
 * InvertAction, which replaces and updates the feature; no ends the question without touching it.
 * Cancel takes the panel and the arrows down.
 */
#include "ZOLHUXUIOrients.h"

#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/viewer/ZOLAuiBasicHandle.h"
#include "platform/shapedesign/commands/ZOLUpdateUI.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <utility>
#include <vector>

namespace {

constexpr unsigned kOldDirectionColour = 247;
constexpr unsigned kNewDirectionColour = 246;

/// Its OK button stands for yes; Apply and the close box stand for no.
class ZOLHUXUIOrientsPanel : public ZOLFrmDialog
{
    ZOL_DECLARE_RESOURCE(ZOLHUXUIOrientsPanel, ZOLFrmDialog);

    explicit ZOLHUXUIOrientsPanel(ZOLDialog* parent)
        : ZOLFrmDialog(parent, "OrientsPanel", kFitContents | kFixedSize | kApplyButton | kOkButton)
    {
        constexpr int kTabulationStep = 10;
        std::vector<ZOLDialog*> labels;
        for (const char* name : {"LabInvert1", "LabInvert2", "LabInvert3"}) {
            labels.push_back(new ZOLDlgLabel(this, name));
            // The size is read after the label is added, so the three labels land on tabulations
            // 10, 20 and 30.
            const int tabulation = kTabulationStep * static_cast<int>(labels.size());
            SetHorizontalAttachment(tabulation, Attachment::Leading, {labels.back()});
        }
        // All the labels share one vertical tabulation, which lines them up with each other.
        SetVerticalAttachment(kTabulationStep, Attachment::Leading, labels);
        SetOKTitle(GetResourceText("Yes"));
        SetAPPLYTitle(GetResourceText("No"));

        // The panel only passes its answers on; the command's agents decide what they mean.
        for (ZOLNotification* answer : {GetDiaOKNotification(), GetDiaAPPLYNotification(), GetWindCloseNotification()})
            AddAnalyseNotificationCB(
                this, answer, [this](ZOLCommand*, ZOLNotification* sent) { SendNotification(GetFather(), sent); });
    }
};

} // namespace

ZOLBaseUnknown* fctCreateZOLHUXUIOrients()
{
    return new ZOLHUXUIOrients("ZOLHUXUIOrients", 0, ZOLCommandMode::Normal);
}

// Has to be called before BuildGraph, which draws the arrows from these lines as they are at that
// moment.
void ZOLHUXUIOrients::SetOrientationData(ZOLISpecObject_var input, const ZOLMathLine& referenceLine,
                                         const ZOLMathLine& newLine, bool updateAll, bool overCommand)
{
    _Input = std::move(input);
    _ReferenceLine = referenceLine;
    _NewLine = newLine;
    _UpdateAll = updateAll;
    _OverCommand = overCommand;
}

void ZOLHUXUIOrients::BuildGraph()
{
    auto* panel = new ZOLHUXUIOrientsPanel(ZOLApplicationFrame::FindMainWindow());
    panel->SetVisibility(Visibility::Shown);
    // The reference is weak, so the panel may disappear on its own without leaving a dangling
    // pointer for Cancel.
    _Panel = panel;

    const auto yes = MakeComponent<ZOLDialogAgent>("YESAgent", kNotificationAgentBehavior);
    yes->AcceptOnNotify(panel, panel->GetDiaOKNotification());
    const auto no = MakeComponent<ZOLDialogAgent>("NOAgent", kNotificationAgentBehavior);
    no->AcceptOnNotify(panel, panel->GetDiaAPPLYNotification());
    // Closing the window feeds the same agent as the No button, so it cannot trigger an inversion.
    no->AcceptOnNotify(panel, panel->GetWindCloseNotification());

    ZOLDialogState* asking = GetInitialState("state1");
    asking->AddDialogAgent(yes);
    asking->AddDialogAgent(no);
    // Both transitions have a null target, and only this one carries an action.
    AddTransition(asking, nullptr, IsOutputSetCondition(yes), Action(&ZOLHUXUIOrients::InvertAction));
    AddTransition(asking, nullptr, IsOutputSetCondition(no));

    _StartArrow = ShowArrow("_InvertorDeb", _ReferenceLine, kOldDirectionColour);
    _EndArrow = ShowArrow("_InvertorFin", _NewLine, kNewDirectionColour);
}

ZOLCommand* ZOLHUXUIOrients::ShowArrow(const char* name, const ZOLMathLine& line, unsigned colour)
{
    // The command is given as the arrow's parent, while the caller keeps just a weak reference for
    // removing it.
    auto* arrow = new ZOLAuiInvertor(this, name, line.GetOrigin(), line.GetDirection());
    arrow->Initialize();
    arrow->SetColor(colour);
    arrow->RefreshRep();
    return arrow;
}

bool ZOLHUXUIOrients::InvertAction(void*)
{
    if (const ZOLIOrientationFlag_var flag = _Input) {
        // The flag is up only while the feature is replaced by itself, so code called from Replace
        // can tell this case from an ordinary replacement. It has to come down before the update
        // below.
        flag->SetOrientationFlag(true);
        ZOLGmoUtilitiesServices::Replace(_Input, _Input);
        flag->SetOrientationFlag(false);
    }
    // The update also runs for a feature without the orientation flag.
    const ZOLUpdateUI_var update = ZOLUpdateUI::CreateUpdateUI();
    update->SetUpdateAllArg(_UpdateAll);
    update->SetDestroyOldReport(false);
    update->SetAction(ZOLUpdateUI::Action::Update);
    update->AddElement(_Input);
    update->Run();
    // The report comes after Run, since it presents the outcome of that update; its mode depends
    // on whether another command is underneath.
    update->CreateReport(_OverCommand ? ZOLUpdateUI::ReportMode::InCommand : ZOLUpdateUI::ReportMode::Standalone);
    return true;
}

StatusChange ZOLHUXUIOrients::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    for (ZOLSysWeakRef<ZOLCommand>* shown : {&_StartArrow, &_EndArrow, &_Panel})
        if (ZOLCommand* command = std::exchange(*shown, nullptr).Get())
            command->RequestDelayedDestruction();
    return ZOLCommand::Cancel(from, why);
}
