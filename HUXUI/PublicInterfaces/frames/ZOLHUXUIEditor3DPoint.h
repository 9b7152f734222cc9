#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgFrame.h"
#include "platform/math/ZOLMathPoint.h"

#include <memory>

class PointCoordinates;

/// Lets the user type a point on a Cartesian, a cylindrical or a spherical page. The page in front is the one that
/// counts: the others are computed from it when the user leaves it, and at `GetMath`.
///
/// Call `Build` once before anything else. Each change of page reaches the father as the tab container's notification.
class QUILLON_API ZOLHUXUIEditor3DPoint : public ZOLDlgFrame
{
    ZOL_DECLARE_RESOURCE(ZOLHUXUIEditor3DPoint, ZOLDlgFrame);

    /// The volatile parameters are made in `context`.
    ZOLHUXUIEditor3DPoint(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style, const ZOLMathPoint& point,
                          const ZOLBaseUnknown_var& context);
    ~ZOLHUXUIEditor3DPoint() override;

    void Build(bool readOnly);

    ZOLMathPoint GetMath();
    void SetMath(const ZOLMathPoint& point);

protected:
    void OnSelectTabContainer(ZOLCommand* sender, ZOLNotification* notification, void* data);
    /// Computes the point, and the other pages, from the page of that number. Other numbers do nothing.
    void UpdateData(int page);

private:
    void BuildPage(int page, bool readOnly);

    ZOLDlgTabContainer* _Tabs = nullptr;
    int _Page = 0;
    ZOLMathPoint _Point;
    std::unique_ptr<PointCoordinates> _Coordinates;
    ZOLBaseUnknown_var _Context;
};
