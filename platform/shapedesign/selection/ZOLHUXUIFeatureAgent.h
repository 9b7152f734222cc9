#pragma once

#include "platform/editor/ZOLPathElementAgent.h"

#include <utility>

ZOL_HANDLE(ZOLISpecObject);

/// Leaves a picked vertex, edge or face as it is, until `GetFeature` is asked. The other modes are those of
/// `ZOLIFeaturize`.
inline constexpr unsigned MfNoFeaturization = 0;

/// A path agent that knows features and their sub-elements.
class ZOL_API ZOLFeatureAgent : public ZOLPathElementAgent
{
    ZOL_DECLARE_CLASS(ZOLFeatureAgent);

    struct AgentBehavior
    {
        unsigned featurization = MfNoFeaturization;
        /// What sub-elements are named after, and how. The stand-in names them after their own feature, so it only
        /// keeps these two.
        ZOLBaseUnknown_var support;
        unsigned supportType = 2;
    };

    ZOLFeatureAgent(ZOLString name, const char* type, ZOLDlgEngBehavior behavior, AgentBehavior agentBehavior);

    const AgentBehavior& GetAgentBehavior() const { return _AgentBehavior; }
    void SetAgentBehavior(AgentBehavior behavior) { _AgentBehavior = std::move(behavior); }

    /// The picked feature, or the `ZOLIBRepAccess` of a picked sub-element; its feature when the agent featurizes.
    ZOLBaseUnknown_var GetElementValue() override;
    /// The value as a feature that another can refer to. For a sub-element it is made at the first call.
    virtual ZOLISpecObject_var GetFeature();

    /// Whether the path leads into the part that commands create in.
    static bool ElementInContext(const ZOLPathElement* path);

protected:
    void SetListOfValues(ZOLSO_var values) override;

    /// What `GetFeature` has answered for the present value; null until it is asked.
    ZOLISpecObject_var _HeldFeature;

private:
    ZOLBaseUnknown_var GetPickedElement() const;
    ZOLISpecObject_var HoldFeature();

    AgentBehavior _AgentBehavior;
};

/// The workbench's agent for an input. Say what it takes, the preferred kind first:
///
///     agent->SetOrderedLineAcq();
///     agent->AddOrderedPlaneAcq();
///
/// Each kind stands for whole features and for sub-elements: the end of a line is a point, the rim of a cylinder a
/// curve.
class ZOL_API ZOLHUXUIFeatureAgent : public ZOLFeatureAgent
{
    ZOL_DECLARE_CLASS(ZOLHUXUIFeatureAgent);

    /// The stand-in takes just what was picked and offers no creation of its own, so it has no use for these modes.
    enum class ZOLImplicitSelection { Off = 0, On = 1 };
    enum class ZOLConnexSelection { Off = 0, On = 1 };
    enum class ZOLContextualCreation { Off = 0, On = 1 };

    explicit ZOLHUXUIFeatureAgent(const ZOLString& name, const char* type = nullptr, ZOLDlgEngBehavior behavior = 0,
                                  unsigned featurization = MfNoFeaturization, const ZOLBaseUnknown_var& support = {},
                                  ZOLImplicitSelection = ZOLImplicitSelection::Off,
                                  ZOLConnexSelection = ZOLConnexSelection::Off, unsigned supportType = 2,
                                  ZOLContextualCreation = ZOLContextualCreation::Off);

    void SetImplicitSelectionMode(ZOLImplicitSelection) {}
    /// Adds the flags to the agent's behaviour.
    void PutBehaviors(ZOLDlgEngBehavior behavior) { SetBehavior(GetBehavior() | behavior); }

    /// Each replaces the agent's types, and puts the behaviour.
    void SetOrderedPointAcq(ZOLDlgEngBehavior behavior = kWithPreselection);
    void SetOrderedLineAcq(ZOLDlgEngBehavior behavior = kWithPreselection);
    void SetOrderedCurveAcq(ZOLDlgEngBehavior behavior = kWithPreselection);
    void SetOrderedPlaneAcq(ZOLDlgEngBehavior behavior = kWithPreselection);
    void SetOrderedSurfAcq(ZOLDlgEngBehavior behavior = kWithPreselection);

    void AddOrderedPointAcq();
    void AddOrderedLineAcq();
    void AddOrderedCurveAcq();
    void AddOrderedPlaneAcq();
    void AddOrderedSurfAcq();
    void AddOrderedVolumeAcq();

    /// The feature that a derived agent has made on the fly, where the user pointed.
    const ZOLISpecObject_var& GetOTFFeature() const { return _OTFFeature; }
    virtual void SetOTFFeature(const ZOLISpecObject_var& feature) { _OTFFeature = feature; }

protected:
    ZOLISpecObject_var _OTFFeature;

private:
    void Restart(ZOLDlgEngBehavior behavior);
};
ZOL_HANDLE(ZOLHUXUIFeatureAgent);
