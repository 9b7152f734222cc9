#pragma once

#include "agents/ZOLGuiRemoteAcqAgent.h"
#include "agents/ZOLGuiWOSPointAgent.h"

#include <optional>

/// The point agent of a support without a grid, and of a 2D view section. The place is measured as a direction and a
/// length along the support, from its origin or else from its middle; the feature made is a point on surface.
///
/// To see the pointer over a curved support the agent adds surfaces to its types, so its command may be handed one.
class QUILLON_API ZOLGuiWOSPointOnSurfaceAgent : public ZOLGuiWOSPointAgent
{
    ZOL_DECLARE_CLASS(ZOLGuiWOSPointOnSurfaceAgent);

    explicit ZOLGuiWOSPointOnSurfaceAgent(const ZOLString& name, const char* type = nullptr,
                                          ZOLDlgEngBehavior behavior = 0, unsigned featurization = MfNoFeaturization,
                                          const ZOLBaseUnknown_var& support = {}, ZOLImplicitSelection implicit = {},
                                          ZOLConnexSelection connex = {}, unsigned supportType = 2);
    ~ZOLGuiWOSPointOnSurfaceAgent() override;

    /// Ends the remote-acquisition agent.
    void Initialize();

    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;
    void SetOTFFeature(const ZOLISpecObject_var& feature) override;

    /// Prepares the agent for picks on a curved support.
    void AddDecodeType();

    void CreateLitterals();
    void UpdateLitterals(double length);

protected:
    ZOLPathElement_var DecodeNotification(ZOLCommand* sender, ZOLNotification* notification) override;

private:
    enum class DecodeState {
        Unprepared = 0,
        SelectionEndsAtSurface = 1,
        /// The agent prefers whole surfaces, so a selection lacks the face under the pointer.
        SelectionEndsAtFeature = 2,
    };

    /// Where the user points.
    struct Candidate
    {
        ZOLMathPoint place;
        ZOLBody_var body;
    };

    ZOLBody* CreateVertex(const ZOLMathPoint& place) const;
    void AddSurfaceType();
    ZOLPathElement_var GetPickPath(const ZOLPathElement_var& selection, ZOLCommand* sender,
                                   ZOLNotification* notification) const;
    bool IsPlaceOnSupport(const ZOLPathElement& pick) const;
    std::optional<Candidate> FindOnPlane(ZOLCommand* sender, ZOLNotification* notification) const;
    std::optional<Candidate> FindRemotely(ZOLPathElement* pick, ZOLCommand* sender, ZOLNotification* notification);
    std::optional<ZOLGeodesic> MeasureTo(const ZOLBody_var& candidate) const;
    void PlacePoint(const ZOLMathDirection& direction, double length);

    ZOLGuiRemoteAcqAgent_var _RemoteAgent;
    ZOLICkeParm_var _Length;
    ZOLGeoFactory_var _GeoFactory;
    ZOLBody_var _SupportBody;
    /// Set when the support is one planar face.
    std::optional<ZOLMathPlane> _Plane;
    double _Step = FinestStep();
    DecodeState _DecodeState = DecodeState::Unprepared;
};
