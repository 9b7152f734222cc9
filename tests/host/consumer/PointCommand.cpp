// A point at coordinates: the least that a command library gives so that the menus of fields can create a point. The
// package has no point command of its own, and a menu offers "Create Point" only while one is registered.

#include "command/ZOLHUXUIDialog.h"
#include "command/ZOLHUXUIStateCommand.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

class MyPointPanel : public ZOLHUXUIDialog
{
public:
    explicit MyPointPanel(const ZOLIHUXPoint_var& point)
        : ZOLHUXUIDialog(ZOLApplicationFrame::FindMainWindow(), "MyPointPanel", kOkButton | kCancelButton)
    {
        for (int coordinate = 1; coordinate <= 3; ++coordinate)
            new ZOLCkeParamFrame(this, kNames[coordinate - 1], point->GetParameter(coordinate), ZOLCkeWithSpinner);
    }

private:
    static constexpr const char* kNames[] = {"X", "Y", "Z"};
};

class MyPointCommand : public ZOLHUXUIStateCommand
{
public:
    MyPointCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
        : ZOLHUXUIStateCommand(info, name, behavior, mode)
    {}

    MyPointCommand(ZOLIHUXPoint_var edited, const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
        : ZOLHUXUIStateCommand(name, behavior, mode), _Point(std::move(edited))
    {}

    ZOLISpecObject_var GiveMyFeature() override { return _Point; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }

    void BuildGraph() override
    {
        if (!IsEditModeOn()) {
            _Point = QuillonServices::GetCurrentHUXFactory()->CreatePoint(ZOLMathPoint(0, 0, 0));
            InsertInCurrentContext(_Point, nullptr, IsDatumModeOn());
        }
        _Panel = new MyPointPanel(_Point);
        GetInitialPanelState("Coordinates");
    }

    bool UpdateOKAction(void* data) override
    {
        ValidateResult(nullptr, true);
        return ZOLHUXUIStateCommand::UpdateOKAction(data);
    }

    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }

private:
    ZOLIHUXPoint_var _Point;
    MyPointPanel* _Panel = nullptr;
};

class MyPointRunCommand : public ZOLIHUXRunCommand
{
public:
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                         ZOLCommandMode mode) override
    {
        return new MyPointCommand(info, name, behavior, mode);
    }

    ZOLCommand* Edit(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode) override
    {
        return new MyPointCommand(feature, name, behavior, mode);
    }
};

// The point item of a field's menu starts the run command of the point's type, and is offered while this header is
// there.
const ZOLExtensionRow<MyPointRunCommand> runCommand{strHUXPoint};
const ZOLCommandHeader header{"ZOLPlenformPoint"};

} // namespace
