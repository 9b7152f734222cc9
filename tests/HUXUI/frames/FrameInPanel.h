/*
 * Opens a dialog panel, gathers the class names of the notifications it receives, and requests its
 * destruction when the test ends.
 */
#pragma once

#include "platform/dialog/ZOLDlgWindow.h"
#include "tests/support/WorkbenchTest.h"

using Texts = std::vector<std::string>;

/// A shown panel that notes the class of whatever its frames tell it.
class FrameInPanel : public WorkbenchTest
{
protected:
    FrameInPanel()
    {
        panel->SetVisibility(Visibility::Shown);
        panel->AddAnalyseNotificationCB(nullptr, ZOLNotification::ClassName(),
                                        [this](ZOLCommand*, ZOLNotification* sent) { _Heard.push_back(sent->IsA()); });
    }

    ~FrameInPanel() override
    {
        user.Do("Close the panel", [this] { panel->RequestDelayedDestruction(); });
    }

    // Hands the names over and empties the list, so the next call returns only what came since.
    Texts Heard() { return std::exchange(_Heard, {}); }

    ZOLFrmDialog* panel = new ZOLFrmDialog(nullptr, "Panel");

private:
    Texts _Heard;
};
