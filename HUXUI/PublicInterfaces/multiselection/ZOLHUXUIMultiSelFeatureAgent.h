#pragma once

#include "agents/ZOLHUXUIPrivateFeatureAgent.h"

/// The agent with which a multi-selection command acquires inputs, so that the user cannot take the command's own
/// output as one of them. With a null multi-selection it is just its base.
class QUILLON_API ZOLHUXUIMultiSelFeatureAgent : public ZOLHUXUIPrivateFeatureAgent
{
    ZOL_DECLARE_CLASS(ZOLHUXUIMultiSelFeatureAgent);

    /// With `excludePoints` it also refuses points. The other arguments are those of `ZOLHUXUIFeatureAgent`.
    ZOLHUXUIMultiSelFeatureAgent(const ZOLISpecObject_var& multiSel, const ZOLString& name, bool excludePoints = false,
                                 const char* type = nullptr, ZOLDlgEngBehavior behavior = 0,
                                 unsigned featurization = MfNoFeaturization, const ZOLBaseUnknown_var& support = {},
                                 ZOLImplicitSelection implicit = ZOLImplicitSelection::Off,
                                 ZOLConnexSelection connex = ZOLConnexSelection::Off, unsigned supportType = 2);

    /// Drops the results of the multi-selection, and their highlight. A result picked alone stays, for the command to
    /// show which inputs it comes from.
    ZOLSO* GetListOfValues() override;

    /// Refuses the multi-selection itself, and a set that holds it.
    ZOLPathElement_var PrecheckPath(ZOLPathElement* path) override;

private:
    bool IsOrHoldsMultiSel(ZOLBaseUnknown* element) const;
    bool IsResult(const ZOLISpecObject_var& element) const;
    ZOLPathElement_var RemovePathOfPointElements(const ZOLPathElement_var& path, const ZOLPathElement& pointPath) const;

    ZOLISpecObject_var _MultiSelFeature;
    bool _ExcludePoints;
};
