#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/core/ZOLString.h"

#include <functional>
#include <string_view>

/// Stands for a command that the host has installed: its name, title and icon, and the way to start it.
///
/// A header is on the host's list for as long as it lives; of two with one name the newer is found. Its title and
/// icon are the texts NAME.Title and NAME.Icon of its catalogue; without one, its title is its name.
class ZOL_API ZOLCommandHeader : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLCommandHeader);

    ZOLCommandHeader(ZOLString name, std::function<void()> start = {}, ZOLString catalogue = {});
    ~ZOLCommandHeader() override;
    ZOLCommandHeader(const ZOLCommandHeader&) = delete;
    ZOLCommandHeader& operator=(const ZOLCommandHeader&) = delete;

    /// Null when there is none. The stand-in has every header loaded, so it has no use for `load`.
    static ZOLCommandHeader* GetHeaderFromList(std::string_view name, bool load = false);

    const ZOLString& GetName() const { return _Name; }
    ZOLUnicodeString GetTitle() const;
    /// The stand-in has one icon for all states of a button.
    ZOLString GetIconName(int state = 0) const;

    bool IsAvailable() const { return _Available; }
    void BecomeAvailable() { _Available = true; }
    void BecomeUnavailable() { _Available = false; }

    /// Does nothing while the header is unavailable.
    void StartCommand() const;

private:
    ZOLString _Name;
    ZOLString _Catalogue;
    std::function<void()> _Start;
    bool _Available = true;
};
ZOL_HANDLE(ZOLCommandHeader);

/// A header that switches a selection filter on and off.
class ZOL_API ZOLAfrSelectionModeHeader : public ZOLCommandHeader
{
    ZOL_DECLARE_CLASS(ZOLAfrSelectionModeHeader);

    explicit ZOLAfrSelectionModeHeader(ZOLString name);

    /// The event that the header publishes when its state is set with notification.
    static const char* StateChanged() { return "StateChanged"; }

    bool IsChecked() const { return _Checked; }
    /// An unavailable header keeps its state.
    void SetChecked(bool checked, bool notify = true);

private:
    bool _Checked = false;
};
