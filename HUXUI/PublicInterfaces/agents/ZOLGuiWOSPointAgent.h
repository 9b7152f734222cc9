#pragma once

#include "agents/ZOLHUXUIPrivateFeatureAgent.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/math/ZOL4x4Matrix.h"
#include "platform/model/ZOLICkeParm.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

class ZOLError;
class ZOLISO;
class ZOLSt3DISO;
ZOL_HANDLE(ZOLIHUXPoint);
ZOL_HANDLE(ZOLIHUXWorkingSupport);

/// The base of the agents that work on a support. Besides taking existing elements, such an agent follows the pointer
/// over the support with a marker, and at a click makes a point there, inserts it as a contextual feature and takes it
/// as its value. Later clicks move that point.
///
/// The support is the one that is current when the agent is made. Get one from `CreateHUXFeatureAgent`.
class QUILLON_API ZOLGuiWOSPointAgent : public ZOLHUXUIPrivateFeatureAgent
{
    ZOL_DECLARE_CLASS(ZOLGuiWOSPointAgent);
    ZOL_DECLARE_RESOURCE(ZOLGuiWOSPointAgent, ZOLDialogAgent);

    explicit ZOLGuiWOSPointAgent(const ZOLString& name, const char* type = nullptr, ZOLDlgEngBehavior behavior = 0,
                                 unsigned featurization = MfNoFeaturization, const ZOLBaseUnknown_var& support = {},
                                 ZOLImplicitSelection implicit = {}, ZOLConnexSelection connex = {},
                                 unsigned supportType = 2);
    ~ZOLGuiWOSPointAgent() override;

    /// Makes the agent forget its support, its editor and the settings.
    void Initialize();

    StatusChange Desactivate(ZOLCommand* from, ZOLNotification* why) override;
    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;
    ZOLStatus UndoValue() override;
    ZOLStatus RedoValue() override;

    /// Makes the on-the-fly feature the agent's value, and answers its path; null when there is none, or after an
    /// error, which is shown.
    ZOLPathElement_var AgentValuation() { return ValueAsStep(GetUndoPosition() + 1); }

    /// Shows the marker, in place of any former one, with a dotted line from `linePoint` and a text where given.
    void CreateReps(const ZOLMathPoint& point, const ZOLMathPoint* linePoint, const ZOLUnicodeString* text);
    void EraseReps();
    /// While hidden, an agent on a grid neither follows the pointer nor makes points.
    void HideReps() { _ShowReps = false; }
    void ShowReps() { _ShowReps = true; }

    /// Where a view line, in the viewer's space, meets a plane of the part. `lineOrigin` gets the origin of the line in
    /// the part's space. False when the line is parallel to the plane.
    bool GetIntersection_FlyPoint_Plane(const ZOLMathPlane& plane, double parameters[2], const ZOLMathLine& viewLine,
                                        ZOLMathPoint& lineOrigin) const;

    /// Rounds to the nearest multiple of the step, halves going away from zero. A step of 0 leaves the value.
    static void StepValue(double& value, double step);

    /// Called when snapping is switched on or off.
    void ModifySnap(ZOLNotification*);
    virtual void ComputeStep() {}

protected:
    /// Answers an ordinary selection only; it leaves `_OTFAllowed` to say whether this event may make a point.
    ZOLPathElement_var DecodeNotification(ZOLCommand* sender, ZOLNotification* notification) override;

    /// The plane parameters of the place under the pointer, if the event has one.
    std::optional<std::array<double, 2>> LocateOn(const ZOLMathPlane& plane, ZOLCommand* sender,
                                                  ZOLNotification* notification) const;
    /// The step of a length that does not snap to a grid.
    static double FinestStep();

    /// Whether a click moves this point instead of making another: it is contextual, on our support and origin.
    bool CanMove(const ZOLIHUXPoint_var& point) const;
    void RemoveReplacedPoint();
    /// Makes the length parameter, unless the handle has one.
    void RequireLiteral(ZOLICkeParm_var& literal, const char* name) const;
    /// Puts a new point in the tree, and makes it the on-the-fly feature.
    void InsertPoint(const ZOLISpecObject_var& point);
    /// `AgentValuation` for that step of the agent's undo history, from 1.
    ZOLPathElement_var ValueAsStep(int step);
    /// Runs `make`, which makes or moves the on-the-fly feature for a click, then `AgentValuation`. A click that ends
    /// in an error is taken back whole: the model, the on-the-fly feature and the steps to undo are as they were before
    /// it.
    ZOLPathElement_var ValueClick(const std::function<void()>& make);

    ZOLIContainer_var _Container;
    /// Null when a 2D view section gives the support.
    ZOLIHUXWorkingSupport_var _WorkingSupport;
    ZOLISpecObject_var _Support;
    ZOLISpecObject_var _Origin;
    ZOLBody_var _OriginBody;
    ZOLMathPoint _OriginPoint;
    bool _Snap = false;
    bool _OTFAllowed = false;
    bool _ShowReps = true;

private:
    void ReadWorkingContext();
    bool FinishFeature();
    void ShowError(const ZOLError& error);
    void ConvertToDatumIfPreferred();
    void NoteInHistory(int step);
    void RestoreFromHistory();

    ZOLSysWeakRef<ZOLISO> _ISO;
    ZOLVar<ZOLSt3DISO> _Marker;
    ZOLCallback _SnapCallback = 0;
    /// From the viewer's space to the part's, when that is edited in place.
    std::optional<ZOL4x4Matrix> _InverseConversion;
    /// A datum cannot be moved, so the next point takes its place.
    ZOLISpecObject_var _ReplacedPoint;
    /// The on-the-fly feature by undo step. The pick of an existing element is a step too, but has no entry.
    std::map<int, ZOLISpecObject_var> _History;
};
