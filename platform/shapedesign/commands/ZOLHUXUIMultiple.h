#pragma once

#include "platform/shapedesign/commands/ZOLSurfacicUIStateCommand.h"

class ZOLDlgSpinner;

/// Repeats the selected features: it asks for a number of instances, and makes each a copy that goes one step
/// further, by the feature's own length or angle; one that has neither is refused.
/// It ends the repeat-after-OK mode of its command information.
class ZOL_API ZOLHUXUIMultiple : public ZOLSurfacicUIStateCommand
{
    ZOL_DECLARE_CLASS(ZOLHUXUIMultiple);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIMultiple, ZOLSurfacicUIStateCommand);

    ZOLHUXUIMultiple(ZOLHUXUIStateCmdInfo* info, ZOLString name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode);
    ~ZOLHUXUIMultiple() override;

    void BuildGraph() override;
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    bool OkAction(void* data) override;

private:
    ZOLStatus AddInstance(const ZOLISpecObject_var& original, int rank, ZOLListValZOLISpecObject_var& instances);

    ZOLListValZOLISpecObject_var _Originals;
    ZOLDlgDialog* _Panel = nullptr;
    ZOLDlgSpinner* _Count = nullptr;
};

/// The same for a point on a curve, whose instances follow each other along the curve.
class ZOL_API ZOLHUXUIMultiplePoint : public ZOLHUXUIMultiple
{
    ZOL_DECLARE_CLASS(ZOLHUXUIMultiplePoint);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIMultiplePoint, ZOLHUXUIMultiple);

    using ZOLHUXUIMultiple::ZOLHUXUIMultiple;
};
