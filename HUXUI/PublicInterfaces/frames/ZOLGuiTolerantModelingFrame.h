#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgFrame.h"

#include <array>

class ZOLDlgToggle;
ZOL_HANDLE(ZOLICkeParm);

enum class ZOLHUXTolerantModelingSmoothingType { None = 0, G1 = 2, G2 = 3 };

QUILLON_NOTIFICATION(ZOLHUXUIChangeSmoothingTypeNotification);
QUILLON_NOTIFICATION(ZOLHUXUI3DSmoothingNotification);

/// The tolerant-modelling options of a feature: the smoothing type and, when there is smoothing, the deviation and the
/// choice of 3D smoothing.
///
/// The frame is empty until `Build`. It does not change its own layout: on `ZOLHUXUIChangeSmoothingTypeNotification`
/// the father reads `GetSmoothingType` and calls `Build` again. The deviation is edited directly in its parameter.
class QUILLON_API ZOLGuiTolerantModelingFrame : public ZOLDlgFrame
{
    ZOL_DECLARE_RESOURCE(ZOLGuiTolerantModelingFrame, ZOLDlgFrame);

    /// With any style but 0, a titled separator stands on top.
    ZOLGuiTolerantModelingFrame(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);
    ~ZOLGuiTolerantModelingFrame() override;

    /// A null `deviation` keeps the one given before.
    void Build(const ZOLICkeParm_var& deviation, ZOLHUXTolerantModelingSmoothingType type, bool smoothing3D);

    /// Leaves `type` as it is before `Build`.
    void GetSmoothingType(ZOLHUXTolerantModelingSmoothingType& type) const;
    bool Is3DSmoothing() const { return _3DSmoothing; }
    void Set3DSmoothing(bool on);

    /// Makes the deviation read-only when the administrator has locked its setting, and editable otherwise. With
    /// `compare`, a deviation that differs from the setting stays editable.
    void ManageDeviationStatusFromSettings(bool compare);

private:
    void BuildRadioFrame();
    void BuildExpansedFrame();
    void GlobalFrameAttachment();
    void RemoveControls();
    void SetSmoothingType(ZOLHUXTolerantModelingSmoothingType type);
    void ModifyTMType(const ZOLDlgToggle& button);
    void Modify3DSmoothing(const ZOLDlgToggle& button);
    bool MustLockDeviation(bool compare) const;

    ZOLDialog* _Separator = nullptr;
    ZOLDlgFrame* _RadioFrame = nullptr;
    ZOLDlgFrame* _DeviationFrame = nullptr;
    std::array<ZOLDlgToggle*, 3> _TypeButtons{};
    ZOLDlgToggle* _3DSmoothingButton = nullptr;
    ZOLNotification_var _TypeChanged = MakeComponent<ZOLHUXUIChangeSmoothingTypeNotification>();
    ZOLNotification_var _3DSmoothingChanged = MakeComponent<ZOLHUXUI3DSmoothingNotification>();
    ZOLICkeParm_var _Deviation;
    bool _3DSmoothing = false;
};
