#pragma once

#include "platform/dialog/ZOLDlgWindow.h"

class ZOLError;

/// A message box with an "OK" button, or with "OK" and "Cancel". It outlives the window it was opened over.
class ZOL_API ZOLDlgNotify : public ZOLDlgWindow
{
    ZOL_DECLARE_CLASS(ZOLDlgNotify);

    static constexpr ZOLDlgStyle kOkOnly = 0x200, kOkCancel = 0x400;
    /// The symbol, described as the icon "I_Information", "I_Error" or "I_Warning".
    static constexpr ZOLDlgStyle kInformation = 0x8000000, kError = 0x10000000, kWarning = 0x20000000;

    /// What `DisplayBlocked` answers.
    static constexpr int kAnswerClosed = 0, kAnswerOk = 1, kAnswerCancel = 2;

    ZOLDlgNotify(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);

    static ZOLNotification* GetNfyOKNotification();
    static ZOLNotification* GetNfyCANCELNotification();

    void SetText(const ZOLUnicodeString& text) { _Text = text; }
    const ZOLUnicodeString& GetText() const { return _Text; }

    /// Shows the box, and returns when the user has answered. The box sends no notification meanwhile.
    int DisplayBlocked(const ZOLUnicodeString& text, const ZOLUnicodeString& title);

    bool IsModal() const override { return _Blocking || ZOLDlgWindow::IsModal(); }

protected:
    void Answer(ZOLNotification* notification) override;
    void CompleteDescription(ZOLControlDescription& description) const override;
    ZOLDialog* GetFosterParent() const override;

private:
    ZOLUnicodeString _Text;
    bool _Blocking = false;
    int _Answer = kAnswerClosed;
};

/// A message box of the application frame.
class ZOL_API ZOLFrmNotify : public ZOLDlgNotify
{
    ZOL_DECLARE_CLASS(ZOLFrmNotify);

    using ZOLDlgNotify::ZOLDlgNotify;
};

/// The window in which the workbench shows an error. It shows itself without blocking and ends itself when the user
/// dismisses it, so its maker keeps no pointer; the error stays the caller's. In a host without a main window the
/// message goes to the abend log.
class ZOL_API ZOLHUXUIPanelError : public ZOLFrmNotify
{
    ZOL_DECLARE_CLASS(ZOLHUXUIPanelError);

    /// Without a style, the symbol follows the error's type.
    explicit ZOLHUXUIPanelError(const ZOLError& error, ZOLDialog* parent = nullptr, ZOLDlgStyle style = 0);

    /// The key of the error shown, such as "HUXUIINPUT_ERR_400".
    const ZOLString& GetMessageKey() const { return _Key; }

protected:
    void Answer(ZOLNotification* notification) override;

private:
    ZOLString _Key;
};
