#pragma once

#include "platform/dialog/ZOLDialog.h"

#include <functional>
#include <string>
#include <vector>

class ZOLApplicationFrame;
class ZOLDlgNotify;

/// A host's side of the control tree. While one lives there is an application frame with a main window; when it dies,
/// so do the windows that are left. There is one at a time.
class ZOL_API ZOLDialogHost
{
public:
    /// Runs while a message box blocks its caller. It answers by clicking one of the box's buttons, or closing it,
    /// through `Perform`; the box is hidden from then on. A box that is left unanswered counts as closed.
    using ModalHook = std::function<void(ZOLDlgNotify&)>;

    ZOLDialogHost();
    ~ZOLDialogHost();
    ZOLDialogHost(const ZOLDialogHost&) = delete;
    ZOLDialogHost& operator=(const ZOLDialogHost&) = delete;

    /// Returns the hook that was installed before.
    static ModalHook SetModalHook(ModalHook hook);

    /// The windows that are shown, the main one apart, in the order they were made.
    static std::vector<ZOLDlgWindow*> GetWindows();
    /// The window that keeps the user from acting anywhere else, or null.
    static ZOLDlgWindow* GetModalWindow();

    /// Why the user could not act on the control now; empty when he could.
    static std::string WhyUnreachable(const ZOLDialog& control);
    /// The one entry for what a user does to a control; it runs as one event. Returns why the action was refused, or
    /// an empty string. The control may be dead afterwards. Any action but `OpenMenu` closes the open menu.
    static std::string Perform(ZOLDialog& control, const ZOLUserAction& action);

    /// What the controls told the user during the actions since the last call, such as why a field kept its value;
    /// empty when they told nothing. Each `Perform` starts without. A host shows it until the user's next action.
    /// When it tells why a field kept its value, that field describes it as its `refusal` until the next call.
    static ZOLUnicodeString TakeNotice();

    /// The entries of the open contextual menu; empty when none is open. The menus of a control and of the frames
    /// around it open as one.
    static std::vector<ZOLDialog*> GetMenuEntries();
    /// Dismisses the menu without a choice, as one event.
    static void CloseMenu();

private:
    static bool OpenMenus(ZOLDialog& control, const ZOLUserAction& action);

    ZOLVar<ZOLApplicationFrame> _Frame;
};
