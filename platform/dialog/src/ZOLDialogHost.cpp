/*
 * Lets a host drive the dialogs as a user would: it lists windows and menu entries, checks that a
 * control can be reached and performs actions on it. Perform runs the action inside an event loop
 * dispatch and answers with an empty string or the reason for a refusal. A field that rejects a
 * typed text reports it through TellRefusal, and the host then collects it with TakeNotice, which
 * also marks the field for its next description. All of this passes through the single
 * ToolkitState.
 */
#include "platform/dialog/host/ZOLDialogHost.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/dialog/src/Toolkit.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

ToolkitState& Toolkit()
{
    // The state is never deleted, so controls destroyed late in the program's exit can still use
    // it.
    static auto* const state = new ToolkitState;
    return *state;
}

ZOLUnicodeString ToolkitText(std::string_view key, std::string_view defaultText)
{
    return ZOLMsgCatalog::BuildMessage("Dialog", key, {}, defaultText);
}

namespace {

using Menus = std::vector<ZOLSysWeakRef<ZOLDlgContextualMenu>>;

// The list is taken by value, so changes to Toolkit().openMenus while a menu is being hidden
// cannot disturb the loop.
void Hide(const Menus menus)
{
    for (const auto& menu : menus)
        if (menu)
            menu->SetVisibility(Visibility::Hidden);
}

bool IsMenuEntry(const ZOLDialog& control)
{
    return control.GetParent() && control.GetParent()->GetKind() == ZOLControlKind::Menu;
}

Menus MenusAround(const ZOLDialog& control)
{
    Menus menus;
    // Collects the menus of the control and of each ancestor, nearest first, up to and including
    // those of the window.
    for (const ZOLDialog* node = &control; node; node = node->GetParent()) {
        for (ZOLDialog* child : node->GetChildren())
            if (auto* menu = ZOLSysDynamicCast<ZOLDlgContextualMenu>(child))
                menus.emplace_back(menu);
        if (node->GetKind() == ZOLControlKind::Window)
            break;
    }
    return menus;
}

std::string Quoted(const ZOLDialog& control)
{
    return '"' + control.GetName().Std() + '"';
}

} // namespace

ZOLDialogHost::ZOLDialogHost() : _Frame(Adopt(new ZOLApplicationFrame)) {}

ZOLDialogHost::~ZOLDialogHost()
{
    // Menus are closed while the frame and its windows still exist; the list is cleared once the
    // frame has been let go.
    CloseMenu();
    ZOLEventLoop::Dispatch([this] { _Frame = nullptr; });
    Toolkit().openMenus.clear();
    SetModalHook({});
}

ZOLDialogHost::ModalHook ZOLDialogHost::SetModalHook(ModalHook hook)
{
    // Returns the previous hook, so a caller can put it back afterwards.
    return std::exchange(Toolkit().modalHook, std::move(hook));
}

std::vector<ZOLDlgWindow*> ZOLDialogHost::GetWindows()
{
    std::vector<ZOLDlgWindow*> windows = Toolkit().windows;
    std::erase_if(windows, [](const ZOLDlgWindow* window) {
        return window == ZOLApplicationFrame::FindMainWindow() || !window->IsOnScreen();
    });
    return windows;
}

ZOLDlgWindow* ZOLDialogHost::GetModalWindow()
{
    ZOLDlgWindow* newest = nullptr;
    // With several modal windows on screen, the last in the list is the one that counts.
    for (ZOLDlgWindow* window : Toolkit().windows)
        if (window->IsModal() && window->IsOnScreen())
            newest = window;
    return newest;
}

std::string ZOLDialogHost::WhyUnreachable(const ZOLDialog& control)
{
    if (!control.IsOnScreen())
        return Quoted(control) + " is not shown";
    if (!control.IsEnabled())
        return Quoted(control) + " is insensitive";
    // A window stands for itself, since GetFatherWindow starts at the parent. A control outside
    // the modal window, or in no window at all, has to wait.
    const ZOLDialog* window = control.GetKind() == ZOLControlKind::Window ? &control : control.GetFatherWindow();
    if (const ZOLDlgWindow* modal = GetModalWindow(); modal && modal != window)
        return Quoted(*modal) + " waits for an answer";
    return {};
}

std::string ZOLDialogHost::Perform(ZOLDialog& control, const ZOLUserAction& action)
{
    // Built before the action runs, because the action may destroy the control.
    const std::string name = Quoted(control);
    for (const ZOLDialog* aimedAt : {&control, control.GetActionTarget()})
        if (std::string refusal = WhyUnreachable(*aimedAt); !refusal.empty())
            return refusal;

    const bool opensMenu = action.kind == ZOLUserAction::Kind::OpenMenu;
    bool done = false;
    // Cleared so that TakeNotice reports what this action caused and nothing older.
    Toolkit().notice = {};
    Toolkit().noticeField = {};
    ZOLEventLoop::Dispatch([&] {
        const ZOLVar<ZOLDialog> target = control.GetActionTarget();
        // A menu is still open while its entry acts, because closing it may remove the entry's callbacks.
        const Menus wereOpen = Toolkit().openMenus;
        // For an ordinary control the open menus close first. For an entry they close afterwards,
        // and only if it took the action, so a refused entry leaves its menu open. Asking for a
        // menu on an entry is refused.
        const bool isEntry = IsMenuEntry(*target);
        if (!isEntry)
            Hide(wereOpen);
        done = opensMenu ? !isEntry && OpenMenus(*target, action) : target->Perform(action);
        if (isEntry && done)
            Hide(wereOpen);
    });
    if (done)
        return {};
    return name + (opensMenu ? " has no menu there" : " does not take that action");
}

bool ZOLDialogHost::OpenMenus(ZOLDialog& control, const ZOLUserAction& action)
{
    // What a viewer's menu holds depends on the pointer, so the viewer opens it.
    if (control.GetKind() == ZOLControlKind::Viewer)
        return false;
    // Goes first so that the control can note where the menu was asked for, as a list does with
    // its contextual line. The result is ignored because the menus decide the outcome.
    control.Perform(action);
    for (const auto& menu : MenusAround(control))
        if (menu)
            menu->SetVisibility(Visibility::Shown);
    // Menus that show no entry are hidden again, and the action is reported as not taken.
    if (!GetMenuEntries().empty())
        return true;
    Hide(Toolkit().openMenus);
    return false;
}

ZOLUnicodeString ZOLDialogHost::TakeNotice()
{
    ToolkitState& toolkit = Toolkit();
    // The refusal moves from the pending notice to the field, where Describe finds it. A call with
    // nothing pending clears the earlier mark, so this should be called once per action.
    toolkit.refusedField = std::exchange(toolkit.noticeField, {});
    toolkit.refusal = toolkit.refusedField ? toolkit.notice : ZOLUnicodeString();
    return std::exchange(toolkit.notice, {});
}

void TellRefusal(const ZOLDialog& field, const ZOLUnicodeString& why)
{
    Toolkit().notice = why;
    // Only the latest refusal is kept. The cast is needed because the state stores a reference to
    // a non-const control.
    Toolkit().noticeField = const_cast<ZOLDialog*>(&field);
}

std::vector<ZOLDialog*> ZOLDialogHost::GetMenuEntries()
{
    std::vector<ZOLDialog*> entries;
    for (const auto& menu : Toolkit().openMenus)
        if (menu)
            std::ranges::copy_if(menu->GetChildren(), std::back_inserter(entries), &ZOLDialog::IsOnScreen);
    return entries;
}

void ZOLDialogHost::CloseMenu()
{
    ZOLEventLoop::Dispatch([] { Hide(Toolkit().openMenus); });
}
