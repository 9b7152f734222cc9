// A point at coordinates, on an immersive panel of its own: the least that a command library gives so that the menus of
// fields can create a point. The package has no point command of its own, and a menu offers "Create Point" only while
// one is registered.

#include "command/ZOLHUXUIStateCommand.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/immersive/ZOLVidControls.h"
#include "platform/immersive/ZOLVidFraDialog.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <functional>

namespace {

/// Which coordinate the field edits, and the field. Its parts come from the template "Default" of its style file,
/// MyPointWidget.sypstyle, and their texts from MyPointWidget.catalog.
class MyPointWidget : public ZOLVidCtl
{
    ZOL_INLINE_CLASS(MyPointWidget, ZOLVidCtl);
    ZOL_DECLARE_RESOURCE(MyPointWidget, ZOLVidCtl);

    static constexpr const char* kCoordinates[] = {"X", "Y", "Z"};

    MyPointWidget()
    {
        SetTemplateName("Default");
        SetCustomStyle("MyPointWidget.sypstyle", "Default", "");
    }

    /// The radio button of a coordinate, from 1.
    ZOLVidCtlRadioButton* Button(int coordinate) const
    {
        return ZOLSysDynamicCast<ZOLVidCtlRadioButton>(RetrieveSypNamedObject(kCoordinates[coordinate - 1]));
    }

    void ShowParameter(const ZOLICkeParm_var& coordinate)
    {
        auto* field = ZOLSysDynamicCast<ZOLVidCtl>(RetrieveSypNamedObject("CoordinateParmCtrl"));
        InitializeVidFrameParameter(this, coordinate, &field, "CoordinateParmCtrl");
    }
};

/// Runs an action at an event of a widget, for as long as the command lives.
class ActionHandler : public ZOLSYPEventHandler
{
public:
    ActionHandler(ZOLCommand& command, std::function<void()> action) : _Command(&command), _Action(std::move(action)) {}

    void Invoke(ZOLBaseUnknown*, ZOLSYPEventArgs*) override
    {
        if (_Command)
            _Action();
    }

private:
    ZOLSysWeakRef<ZOLCommand> _Command;
    std::function<void()> _Action;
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
    ZOLDlgDialog* GiveMyPanel() override { return _Dialog.Get(); }
    ZOLDlgDialog* GiveMyVidPanel() override { return _Dialog.Get(); }

    void BuildGraph() override
    {
        if (!IsEditModeOn()) {
            _Point = QuillonServices::GetCurrentHUXFactory()->CreatePoint(ZOLMathPoint(0, 0, 0));
            InsertInCurrentContext(_Point, nullptr, IsDatumModeOn());
        }
        BuildPanel();
        GetInitialPanelState("Coordinates");
    }

    bool UpdateOKAction(void* data) override
    {
        return Succeeded(ValidateResult(_Point, true)) && ZOLHUXUIStateCommand::UpdateOKAction(data);
    }

    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }

private:
    void BuildPanel()
    {
        auto* dialog = new ZOLVidFraDialog(this, "MyPointDialog");
        _Dialog = dialog;
        dialog->SetStandardButtons(ZOLVidFraDialog::OkButton | ZOLVidFraDialog::CancelButton);
        // The dialog hides itself at OK unless told not to; when the update fails, the command stays with its panel.
        dialog->SetAutoCloseFlag(false);
        auto* widget = new MyPointWidget;
        dialog->SetApplicativeWidget(widget);

        for (int coordinate = 1; coordinate <= 3; ++coordinate) {
            const auto show = [this, widget, coordinate] { widget->ShowParameter(_Point->GetParameter(coordinate)); };
            ZOLVidCtlRadioButton* button = widget->Button(coordinate);
            button->AddHandler(ZOLVidCtlButton::ButtonClick(), MakeComponent<ActionHandler>(*this, show).Get());
        }
        widget->ShowParameter(_Point->GetParameter(1));
    }

    ZOLIHUXPoint_var _Point;
    ZOLSysWeakRef<ZOLVidFraDialog> _Dialog;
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
