#include "platform/dialog/ZOLDlgWindow.h"

#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/src/Toolkit.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLDlgWindow, ZOLDlgContainer);
ZOL_IMPLEMENT_CLASS(ZOLDlgDialog, ZOLDlgWindow);
ZOL_IMPLEMENT_CLASS(ZOLFrmDialog, ZOLDlgDialog);
CONTROL_NOTIFICATION(ZOLDlgWindow::GetWindCloseNotification, ZOLDlgWindCloseNotification);
CONTROL_NOTIFICATION(ZOLDlgDialog::GetDiaOKNotification, ZOLDlgDiaOKNotification);
CONTROL_NOTIFICATION(ZOLDlgDialog::GetDiaAPPLYNotification, ZOLDlgDiaAPPLYNotification);
CONTROL_NOTIFICATION(ZOLDlgDialog::GetDiaCANCELNotification, ZOLDlgDiaCANCELNotification);
CONTROL_NOTIFICATION(ZOLDlgDialog::GetDiaCLOSENotification, ZOLDlgDiaCLOSENotification);
CONTROL_NOTIFICATION(ZOLDlgDialog::GetDiaPREVIEWNotification, ZOLDlgDiaPREVIEWNotification);

class ZOLDlgWindow::Button : public ZOLDlgPushButton
{
public:
    Button(ZOLDlgWindow& window, const ZOLString& name, ZOLUnicodeString title, ZOLNotification* notification)
        : ZOLDlgPushButton(&window, name), _Window(window), _DefaultTitle(std::move(title)), _Notification(notification)
    {}

protected:
    bool Perform(const ZOLUserAction& action) override
    {
        if (action.kind != ZOLUserAction::Kind::Click)
            return false;
        _Window.Answer(_Notification);
        return true;
    }

    ZOLUnicodeString GetDefaultTitle() const override { return _DefaultTitle; }

private:
    ZOLDlgWindow& _Window;
    ZOLUnicodeString _DefaultTitle;
    ZOLNotification* _Notification;
};

ZOLDlgWindow::ZOLDlgWindow(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgContainer(parent ? parent : ZOLApplicationFrame::FindMainWindow(), name, style)
{
    ZOLDialog::SetVisibility(Visibility::Hidden);
    Toolkit().windows.push_back(this);
}

ZOLDlgWindow::~ZOLDlgWindow()
{
    std::erase(Toolkit().windows, this);
}

ZOLDlgPushButton* ZOLDlgWindow::AddButton(const ZOLString& name, const ZOLUnicodeString& title,
                                          ZOLNotification* notification)
{
    return _Buttons.emplace_back(new Button(*this, name, title, notification));
}

ZOLDlgPushButton* ZOLDlgWindow::GetButton(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(_Buttons, [&](const auto* button) { return button->GetName().Std() == name; });
    return found == _Buttons.end() ? nullptr : *found;
}

bool ZOLDlgWindow::IsButton(const ZOLDialog* child) const
{
    return std::ranges::count(_Buttons, child) > 0;
}

void ZOLDlgWindow::CompleteDescription(ZOLControlDescription& description) const
{
    description.modal = IsModal();
    for (ZOLDialog* button : _Buttons)
        if (button->GetVisibility() == Visibility::Shown)
            description.buttons.push_back(button);
    description.defaultButton = GetButton(_DefaultButton);
    description.escapeButton = GetButton(_EscapeButton);
}

bool ZOLDlgWindow::Perform(const ZOLUserAction& action)
{
    if (action.kind != ZOLUserAction::Kind::Close)
        return false;
    Answer(GetWindCloseNotification());
    return true;
}

bool ZOLDlgWindow::Displays(const ZOLDialog& child) const
{
    return IsButton(&child) || ZOLDlgContainer::Displays(child);
}

ZOLUnicodeString ZOLDlgWindow::GetDefaultTitle() const
{
    return GetName().Std();
}

void ZOLDlgWindow::ForgetChild(const ZOLDialog& child)
{
    std::erase(_Buttons, &child);
    ZOLDlgContainer::ForgetChild(child);
}

std::vector<ZOLDialog*> ZOLDlgWindow::GetLayoutChildren() const
{
    std::vector<ZOLDialog*> children = ZOLDlgContainer::GetLayoutChildren();
    std::erase_if(children, [this](const ZOLDialog* child) { return IsButton(child); });
    return children;
}

ZOLDlgDialog::ZOLDlgDialog(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgWindow(parent, name, style)
{
    struct StandardButton
    {
        ZOLDlgStyle style;
        std::string name;
        ZOLNotification* notification;
    };
    const StandardButton standardButtons[] = {
        {kOkButton | kValidateButton, "OK", GetDiaOKNotification()}, {kApplyButton, "Apply", GetDiaAPPLYNotification()},
        {kCancelButton, "Cancel", GetDiaCANCELNotification()},       {kCloseButton, "Close", GetDiaCLOSENotification()},
        {kPreviewButton, "Preview", GetDiaPREVIEWNotification()},
    };
    if (HasStyle(kNoButtons))
        return;
    if (std::ranges::none_of(standardButtons, [this](const auto& button) { return HasStyle(button.style); }))
        style |= kOkButton | kCancelButton;
    for (const StandardButton& button : standardButtons)
        if (style & button.style)
            AddButton(button.name, ToolkitText("ZOLDlgDialog." + button.name + "Button", button.name),
                      button.notification);
}

void ZOLDlgDialog::SetOKTitle(const ZOLUnicodeString& title)
{
    if (ZOLDialog* button = GetButton("OK"))
        button->SetTitle(title);
}

void ZOLDlgDialog::SetAPPLYTitle(const ZOLUnicodeString& title)
{
    if (ZOLDialog* button = GetButton("Apply"))
        button->SetTitle(title);
}

void ZOLDlgDialog::SetOKSensitivity(Sensitivity sensitivity)
{
    if (ZOLDialog* button = GetButton("OK"))
        button->SetSensitivity(sensitivity);
}

void ZOLDlgDialog::SetPREVIEWSensitivity(Sensitivity sensitivity)
{
    if (ZOLDialog* button = GetButton("Preview"))
        button->SetSensitivity(sensitivity);
}
