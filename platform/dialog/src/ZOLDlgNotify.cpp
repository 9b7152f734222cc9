#include "platform/dialog/ZOLDlgNotify.h"

#include "platform/core/ZOLError.h"
#include "platform/core/ZOLTrace.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/src/Toolkit.h"

#include <string>

ZOL_IMPLEMENT_CLASS(ZOLDlgNotify, ZOLDlgWindow);
ZOL_IMPLEMENT_CLASS(ZOLFrmNotify, ZOLDlgNotify);
ZOL_IMPLEMENT_CLASS(ZOLHUXUIPanelError, ZOLFrmNotify);
CONTROL_NOTIFICATION(ZOLDlgNotify::GetNfyOKNotification, ZOLDlgNfyOKNotification);
CONTROL_NOTIFICATION(ZOLDlgNotify::GetNfyCANCELNotification, ZOLDlgNfyCANCELNotification);

namespace {

ZOLDlgStyle SymbolOf(const ZOLError& error)
{
    switch (error.GetInformationOnErrorType()) {
    case ZOLError::Type::Information:
        return ZOLDlgNotify::kInformation;
    case ZOLError::Type::Warning:
        return ZOLDlgNotify::kWarning;
    default:
        return ZOLDlgNotify::kError;
    }
}

std::string SymbolName(const ZOLDlgNotify& box)
{
    if (box.HasStyle(ZOLDlgNotify::kError))
        return "Error";
    return box.HasStyle(ZOLDlgNotify::kWarning) ? "Warning" : "Information";
}

} // namespace

ZOLDlgNotify::ZOLDlgNotify(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgWindow(parent, name, style)
{
    SetIconName("I_" + SymbolName(*this));
    AddButton("OK", ToolkitText("ZOLDlgDialog.OKButton", "OK"), GetNfyOKNotification());
    if (HasStyle(kOkCancel))
        AddButton("Cancel", ToolkitText("ZOLDlgDialog.CancelButton", "Cancel"), GetNfyCANCELNotification());
    else
        SetEscapeButtonName("OK");
}

int ZOLDlgNotify::DisplayBlocked(const ZOLUnicodeString& text, const ZOLUnicodeString& title)
{
    const ZOLVar<ZOLDlgNotify> keptAlive = this;
    SetText(text);
    SetTitle(title);
    _Answer = kAnswerClosed;
    _Blocking = true;
    SetVisibility(Visibility::Shown);
    // A copy, since the hook may install another while it runs.
    if (const auto hook = Toolkit().modalHook)
        hook(*this);
    SetVisibility(Visibility::Hidden);
    _Blocking = false;
    return _Answer;
}

void ZOLDlgNotify::Answer(ZOLNotification* notification)
{
    if (!_Blocking)
        return ZOLDlgWindow::Answer(notification);
    if (notification != GetWindCloseNotification())
        _Answer = notification == GetNfyOKNotification() ? kAnswerOk : kAnswerCancel;
    SetVisibility(Visibility::Hidden);
}

void ZOLDlgNotify::CompleteDescription(ZOLControlDescription& description) const
{
    ZOLDlgWindow::CompleteDescription(description);
    description.text = _Text;
}

ZOLDialog* ZOLDlgNotify::GetFosterParent() const
{
    return GetVisibility() == Visibility::Shown ? ZOLApplicationFrame::FindMainWindow() : nullptr;
}

ZOLHUXUIPanelError::ZOLHUXUIPanelError(const ZOLError& error, ZOLDialog* parent, ZOLDlgStyle style)
    : ZOLFrmNotify(parent, "ErrorPanel", style != 0 ? style : SymbolOf(error)), _Key(error.GetMsgId())
{
    SetTitle(ToolkitText("ZOLDlgNotify." + SymbolName(*this), SymbolName(*this)));
    SetText(error.GetNLSMessage());
    SetVisibility(Visibility::Shown);
    if (!GetParent()) {
        ZOLSysLogAbend(GetText());
        ZOLFrmNotify::RequestDelayedDestruction();
    }
}

void ZOLHUXUIPanelError::Answer(ZOLNotification*)
{
    RequestDelayedDestruction();
}
