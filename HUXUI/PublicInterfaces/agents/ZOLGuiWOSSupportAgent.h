#pragma once

#include "Quillon.h"

#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

/// The agent of a support input. When it first starts to listen it takes, without a pick, what the user is working on:
/// the plane of the 2D view section, else the current working support, else the support of the current section. After
/// that it acquires as any agent does.
class QUILLON_API ZOLGuiWOSSupportAgent : public ZOLHUXUIFeatureAgent
{
    ZOL_DECLARE_CLASS(ZOLGuiWOSSupportAgent);

    explicit ZOLGuiWOSSupportAgent(const ZOLString& name, const char* type = nullptr, ZOLDlgEngBehavior behavior = 0,
                                   unsigned featurization = MfNoFeaturization, const ZOLBaseUnknown_var& support = {},
                                   ZOLImplicitSelection implicit = {}, ZOLConnexSelection connex = {},
                                   unsigned supportType = 2);

    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;

    /// Whether the next activation is to value the agent; it is cleared by the one that does.
    bool GetActivity() const { return _Activity; }
    void SetActivity(bool on) { _Activity = on; }
    /// Whether the last activation offered the support, even if the agent's types refused it.
    bool IsSupportComputed() const { return _SupportComputed; }

private:
    void TakeSupport();

    ZOLISpecObject_var _Support;
    bool _Activity = true;
    bool _SupportComputed = false;
};
