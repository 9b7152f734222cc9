#pragma once

// What the sources of the dialog layer share.

#include "platform/core/host/ZOLCensus.h"
#include "platform/dialog/host/ZOLDialogHost.h"

#include <string_view>
#include <vector>

class ZOLDlgContextualMenu;

struct ToolkitState
{
    ZOLApplicationFrame* frame = nullptr;
    std::vector<ZOLDlgWindow*> windows;
    std::vector<ZOLSysWeakRef<ZOLDlgContextualMenu>> openMenus;
    ZOLDialogHost::ModalHook modalHook;
    ZOLUnicodeString notice;              ///< what the controls told the user during the last action
    ZOLSysWeakRef<ZOLDialog> noticeField; ///< the field that the notice speaks of
    /// The notice last taken and its field, which the field describes as its refusal while the host shows it.
    ZOLSysWeakRef<ZOLDialog> refusedField;
    ZOLUnicodeString refusal;
};

/// A field keeps its value against what was typed, and tells why.
void TellRefusal(const ZOLDialog& field, const ZOLUnicodeString& why);

ToolkitState& Toolkit();

/// A text of the catalogue "Dialog", which holds the toolkit's own.
ZOLUnicodeString ToolkitText(std::string_view key, std::string_view defaultText);

template <class Notification>
ZOLNotification* LastingInstance()
{
    static auto* const instance = [] {
        auto* made = new Notification;
        ZOLCensus::Exempt(*made);
        return made;
    }();
    return instance;
}

/// Defines a notification class, and the accessor of the one instance that all controls send.
#define CONTROL_NOTIFICATION(accessor, Class)                                                                          \
    ZOL_NOTIFICATION(Class);                                                                                           \
    ZOLNotification* accessor()                                                                                        \
    {                                                                                                                  \
        return LastingInstance<Class>();                                                                               \
    }                                                                                                                  \
    static_assert(true)
