#pragma once

#include "platform/dialog/ZOLDlgFrame.h"

#include <string_view>
#include <vector>

class ZOLDlgPushButton;

/// A top-level container with a row of buttons. It is hidden until it is shown, and neither its close box nor its
/// buttons hide it: they only notify. Made without a parent, it belongs to the main window when there is one.
class ZOL_API ZOLDlgWindow : public ZOLDlgContainer
{
    ZOL_DECLARE_CLASS(ZOLDlgWindow);

    /// While the window is shown the user can act in no other.
    static constexpr ZOLDlgStyle kModal = 0x100000;

    ZOLDlgWindow(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);
    ~ZOLDlgWindow() override;

    static ZOLNotification* GetWindCloseNotification();

    /// Adds a button to the row. A click makes the window send the notification, which must outlive the window.
    ZOLDlgPushButton* AddButton(const ZOLString& name, const ZOLUnicodeString& title, ZOLNotification* notification);
    /// Null when the row has no such button.
    ZOLDlgPushButton* GetButton(std::string_view name) const;
    void SetDefaultButtonName(const ZOLString& name) { _DefaultButton = name; }
    void SetEscapeButtonName(const ZOLString& name) { _EscapeButton = name; }

    virtual bool IsModal() const { return HasStyle(kModal); }
    ZOLControlKind GetKind() const override { return ZOLControlKind::Window; }

protected:
    /// The user pressed a button or the close box; the window sends the notification.
    virtual void Answer(ZOLNotification* notification) { Notify(notification); }

    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;
    bool Displays(const ZOLDialog& child) const override;
    ZOLUnicodeString GetDefaultTitle() const override;
    void ForgetChild(const ZOLDialog& child) override;
    std::vector<ZOLDialog*> GetLayoutChildren() const override;

private:
    class Button;
    bool IsButton(const ZOLDialog* child) const;

    std::vector<ZOLDlgPushButton*> _Buttons;
    ZOLString _DefaultButton = "OK";
    ZOLString _EscapeButton = "Cancel";
};

/// A window with the standard buttons that its style asks for, named "OK", "Apply", "Cancel", "Close" and "Preview".
/// A style that names none gives OK and Cancel.
class ZOL_API ZOLDlgDialog : public ZOLDlgWindow
{
    ZOL_DECLARE_CLASS(ZOLDlgDialog);

    static constexpr ZOLDlgStyle kPreviewButton = 0x100, kOkButton = 0x400, kCancelButton = 0x1000,
                                 kApplyButton = 0x2000, kNoButtons = 0x4000, kCloseButton = 0x8000;
    /// An OK button too: the stand-in does not tell the two apart.
    static constexpr ZOLDlgStyle kValidateButton = 0x4000000;
    /// Hints on size and stacking, which the stand-in leaves to its host. It has no help pages either.
    static constexpr ZOLDlgStyle kHelpButton = 0x800, kFixedSize = 0x40000, kFloating = 0x200000,
                                 kFitContents = 0x400000, kResizable = 0x1000000;

    ZOLDlgDialog(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);

    static ZOLNotification* GetDiaOKNotification();
    static ZOLNotification* GetDiaAPPLYNotification();
    static ZOLNotification* GetDiaCANCELNotification();
    static ZOLNotification* GetDiaCLOSENotification();
    static ZOLNotification* GetDiaPREVIEWNotification();

    /// These do nothing for a button that the dialog lacks.
    void SetOKTitle(const ZOLUnicodeString& title);
    void SetAPPLYTitle(const ZOLUnicodeString& title);
    void SetOKSensitivity(Sensitivity sensitivity);
    void SetPREVIEWSensitivity(Sensitivity sensitivity);
};

/// A dialog of the application frame.
class ZOL_API ZOLFrmDialog : public ZOLDlgDialog
{
    ZOL_DECLARE_CLASS(ZOLFrmDialog);

    using ZOLDlgDialog::ZOLDlgDialog;
};
