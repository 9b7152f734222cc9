#include "platform/shapedesign/commands/ZOLUpdateUI.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIModelEvents.h"

#include <algorithm>
#include <string>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLUpdateUI, ZOLBaseUnknown);

namespace {

constexpr const char* kCatalogue = "ZOLUpdateUI";
/// A longer list would not fit on the screen.
constexpr int kMostReportedFeatures = 8;

ZOLSysWeakRef<ZOLCommand> lastReport;

/// The report that each running command has open: a newer update of the command replaces it, and one without
/// errors closes it, so that the user answers only what still fails.
struct CommandReport
{
    ZOLSysWeakRef<ZOLCommand> command;
    ZOLSysWeakRef<ZOLCommand> report;
};
std::vector<CommandReport> commandReports;

void CloseReportOf(const ZOLCommand* command)
{
    std::erase_if(commandReports, [](const CommandReport& each) { return !each.command || !each.report; });
    for (const CommandReport& each : commandReports)
        if (each.command.Get() == command)
            each.report->RequestDelayedDestruction();
    std::erase_if(commandReports, [command](const CommandReport& each) { return each.command.Get() == command; });
}

void FollowTheCommand(ZOLHUXUIPanelError& panel, const ZOLUnicodeString& standalone)
{
    ZOLCommand* command = ZOLCommand::GetActiveCommand();
    if (!command)
        return;
    // The advice to mend the inputs in the command holds only while it runs. Once its changes are kept the failures
    // stay, to be mended from the tree; once they are undone there is nothing left to report.
    panel.AddCallback(command, ZOLCommand::EndEvent(), [&panel, standalone](ZOLNotification* why) {
        const auto* end = ZOLSysDynamicCast<ZOLStateCancelNotification>(why);
        if (end && end->GetType() == ZOLStateCancelNotification::Type::End)
            panel.SetText(standalone);
        else
            panel.RequestDelayedDestruction();
    });
}

} // namespace

ZOLUpdateUI_var ZOLUpdateUI::CreateUpdateUI()
{
    return MakeComponent<ZOLUpdateUI>();
}

void ZOLUpdateUI::AddElement(const ZOLISpecObject_var& feature)
{
    if (feature)
        _Elements.Append(feature);
}

ZOLStatus ZOLUpdateUI::Run()
{
    _ErrorFeatures.RemoveAll();
    _Messages.RemoveAll();
    if (_DestroyOldReport && lastReport)
        lastReport->RequestDelayedDestruction();
    if (_Action != Action::Update || _Elements.IsEmpty())
        return kFalse;

    bool updated = true;
    for (const ZOLISpecObject_var& element : _Elements)
        updated = Update(element) && updated;
    const ZOLIMechanicalFeature_var first = _Elements[1];
    if (updated && _UpdateAll && first && first->GetPart())
        updated = Update(first->GetPart());
    if (updated)
        if (ZOLCommand* command = ZOLCommand::GetActiveCommand())
            CloseReportOf(command);
    return updated ? kOk : kFail;
}

bool ZOLUpdateUI::Update(const ZOLISpecObject_var& feature)
{
    ZOLListValZOLISpecObject_var failures;
    const bool updated = Succeeded(ZOLFeature::Of(feature)->Update(failures));
    if (!updated && failures.IsEmpty())
        failures.Append(feature);
    for (const ZOLISpecObject_var& failure : failures) {
        const ZOLMfErrUpdate_var error = ZOLFeature::Of(failure)->GetError();
        _ErrorFeatures.Append(failure);
        _Messages.Append(error ? error->GetDiagnostic() : ZOLUnicodeString());
    }
    if (const ZOLIRedrawEvent_var redraw = feature; redraw && _UpdateVisu)
        redraw->Redraw();
    return updated;
}

void ZOLUpdateUI::GetErrorFeatures(ZOLListValZOLISpecObject_var& features, ZOLListValZOLUnicodeString& messages) const
{
    features = _ErrorFeatures;
    messages = _Messages;
}

void ZOLUpdateUI::CreateReport(ReportMode mode) const
{
    if (_ErrorFeatures.IsEmpty())
        return;
    ZOLUnicodeString lines;
    for (int index = 1; index <= std::min(_ErrorFeatures.Size(), kMostReportedFeatures); ++index) {
        lines += index > 1 ? "\n" : "";
        lines += ZOLMsgCatalog::BuildMessage(kCatalogue, "Line",
                                             {_ErrorFeatures[index]->GetDisplayName(), _Messages[index]});
    }
    if (const int others = _ErrorFeatures.Size() - kMostReportedFeatures; others > 0)
        lines += "\n" + ZOLMsgCatalog::BuildMessage(kCatalogue, "Others", {std::to_string(others)});

    const auto text = [&](const char* request) {
        ZOLError report(request, kCatalogue);
        report.SetDiagnosticText(lines);
        return report;
    };
    ZOLCommand* command = mode == ReportMode::InCommand ? ZOLCommand::GetActiveCommand() : nullptr;
    if (command)
        CloseReportOf(command);
    auto* panel = new ZOLHUXUIPanelError(text(mode == ReportMode::InCommand ? "InCommand" : "Standalone"));
    lastReport = panel;
    if (!command)
        return;
    FollowTheCommand(*panel, text("Standalone").GetNLSMessage());
    commandReports.push_back({command, panel});
}
