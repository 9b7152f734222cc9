// The frame's section of its command's panel.

#include "frames/ZOLGuiPlanarPosFrame.h"

#include "FieldMenus.h"
#include "command/ZOLHUXUIStateCommand.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/shapedesign/positioning/ZOLHUXUIFrameDirection.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Column = std::vector<ZOLDialog*>;
using enum Attachment;

/// The root of the section. It takes the notifications of the controls, and may outlive the frame.
class ZOLGuiPlanarPosNotifFrame : public ZOLDlgFrame
{
    ZOL_DECLARE_RESOURCE(ZOLGuiPlanarPosNotifFrame, ZOLDlgFrame);

    ZOLGuiPlanarPosNotifFrame(ZOLDialog* parent, ZOLGuiPlanarPosFrame& owner)
        : ZOLDlgFrame(parent, "NotifFrame", kNoBorder), _Owner(&owner)
    {}

    void On(ZOLDialog* control, ZOLNotificationClass event, std::function<void(ZOLGuiPlanarPosFrame&)> action)
    {
        AddAnalyseNotificationCB(control, event, [this, action](auto*, auto*) {
            if (_Owner)
                action(*_Owner.Get());
        });
    }

    void RequestDelayedDestruction() override
    {
        if (_Owner)
            _Owner->RemoveAll3DLabels();
        ZOLDlgFrame::RequestDelayedDestruction();
    }

private:
    ZOLSysWeakRef<ZOLGuiPlanarPosFrame> _Owner;
};

struct LabelledField
{
    ZOLDialog* label;
    ZOLDialog* field;
};

ZOLDlgFrame* NewGroup(ZOLDialog* parent, const char* name)
{
    return new ZOLDlgFrame(parent, name, ZOLDlgFrame::kNoBorder);
}

ZOLUnicodeString WithoutColon(ZOLUnicodeString title)
{
    title.ReplaceSubString(":", "");
    return title;
}

ZOLDialog* NewLiteralEditor(ZOLDialog* parent, const char* name, const ZOLICkeParamFrame_var& literal)
{
    if (!literal)
        return nullptr;
    return literal->CreateEditorFrame(QuillonServices::GetCurrentPart(), parent, ZOLCkeWithSpinner | ZOLCkeNoLabel,
                                      name);
}

/// One row for each field, with the labels in a column to their left.
void AttachFields(ZOLDlgFrame& frame, const std::vector<LabelledField>& rows, bool stretch)
{
    Column labels;
    Column fields;
    for (int row = 0; const auto& [label, field] : rows) {
        frame.SetHorizontalAttachment(++row, Centre, {label, field});
        labels.push_back(label);
        fields.push_back(field);
    }
    frame.SetVerticalAttachment(1, Leading, labels);
    frame.SetVerticalAttachment(2, Leading, fields);
    if (stretch)
        frame.SetVerticalAttachment(3, Stretch, fields);
}

/// Two columns, each a radio button over the frame that it stands for.
void AttachAlternatives(ZOLDlgFrame& frame, const Column& byValue, const Column& byElement)
{
    frame.SetVerticalAttachment(1, Leading, byValue);
    frame.SetVerticalAttachment(2, Leading, byElement);
    frame.SetVerticalAttachment(3, Stretch, {byElement.back()});
}

/// The radio buttons only show which way is in use, so the other one cannot be clicked.
void ShowWay(ZOLDlgToggle* byValue, ZOLDlgToggle* byElement, bool usesElement)
{
    if (!byValue || !byElement)
        return;
    (usesElement ? byElement : byValue)->SetState(CheckState::On, true);
    byValue->SetSensitivity(SensitiveIf(!usesElement));
    byElement->SetSensitivity(SensitiveIf(usesElement));
}

void SetActivity(const ZOLICkeParm_var& literal, bool active)
{
    if (literal)
        literal->SetLiteralActivity(active);
}

} // namespace

/// Builds the section once.
class ZOLGuiPlanarPosFrame::Layout
{
public:
    Layout(ZOLGuiPlanarPosFrame& owner, ZOLDialog* parent)
        : _Owner(owner), _Main(owner._Systems[owner._Main]), _Root(new ZOLGuiPlanarPosNotifFrame(parent, owner))
    {}

    ZOLDlgFrame* Build()
    {
        ZOLDialog* top = BuildTop();
        ZOLDialog* buttons = BuildButtons();
        ZOLDialog* parameters = _Owner._Displayed ? BuildParameters() : nullptr;
        const bool buttonsStretch = !parameters && !Is(ZOLHUXPPFVisu::SecondOriginOnTop);
        _Root->SetVerticalAttachment(1, Leading, {top, buttons, parameters});
        _Root->SetVerticalAttachment(2, Stretch, {top, buttonsStretch ? buttons : parameters});
        return _Root;
    }

private:
    enum Role { MainSystem = 0, SecondSystem = 1 };

    bool Is(ZOLHUXPPFVisu visu) const { return _Owner._Visu == visu; }
    bool IsOfTargetMode() const { return Is(ZOLHUXPPFVisu::Full) || Is(ZOLHUXPPFVisu::SwapButtonsOnly); }
    AxisSystem& SystemOf(Role role) const
    {
        return _Owner._Systems[role == MainSystem ? _Owner._Main : _Owner._Second];
    }

    ZOLDialog* BuildTop()
    {
        if (!Is(ZOLHUXPPFVisu::SecondOriginOnTop))
            return IsOfTargetMode() ? new ZOLGuiDlgSeparatorWithLabel(_Root, "StartSeparator") : nullptr;
        auto* frame = new ZOLDlgFrame(_Root, "FraOriginSd");
        AttachFields(*frame, {BuildOriginField(frame, SecondSystem)}, true);
        return frame;
    }

    ZOLDialog* BuildButtons()
    {
        ZOLDlgFrame* frame = NewGroup(_Root, "FraButton");
        auto* select = new ZOLDlgCheckButton(frame, "SelPosButton");
        auto* show = new ZOLDlgPushButton(frame, "ShowParamButton");
        _Root->On(select, select->GetModifyNotification(), &ZOLGuiPlanarPosFrame::ChangePosSelection);
        _Root->On(show, show->GetPushBActivateNotification(), &ZOLGuiPlanarPosFrame::ChangePosVisibility);
        frame->SetHorizontalAttachment(1, Centre, {select, show});

        const ZOLDialog* panel = _Owner._Command ? _Owner._Command->GiveMyPanel() : nullptr;
        ZOLUnicodeString title;
        if (panel &&
            panel->GetResourceValueFromKey(_Owner._Displayed ? "LabelHidePosParam" : "LabelShowPosParam", title))
            show->SetTitle(title);

        _Owner._SelectButton = select;
        _Owner._ShowButton = show;
        return frame;
    }

    ZOLDialog* BuildParameters()
    {
        auto* frame = new ZOLDlgFrame(_Root, "AdvFrame", IsOfTargetMode() ? ZOLDlgFrame::kNoBorder : 0);
        ZOLDlgToggle* swapX = BuildSwapButton(frame, "SwapXAxisButton", HandleEvent::InvertX);
        ZOLDlgToggle* swapY = BuildSwapButton(frame, "SwapYAxisButton", HandleEvent::InvertY);
        _Main.controls.swapX = swapX;
        _Main.controls.swapY = swapY;
        _Owner.SetSwapAxes(_Main.inversion, _Owner._Main);
        if (!Is(ZOLHUXPPFVisu::SecondOriginOnTop) && !Is(ZOLHUXPPFVisu::Full)) {
            frame->SetVerticalAttachment(1, Leading, {swapX, swapY});
            return frame;
        }

        ZOLDialog* explanation = new ZOLDlgLabel(frame, "LabelExplPos1");
        ZOLDialog* origin = BuildMainOrigin(frame);
        ZOLDialog* separator = new ZOLDlgSeparator(frame, "SepAngleDir1");
        ZOLDialog* direction = BuildMainDirection(frame);
        ZOLDialog* secondSeparator = Is(ZOLHUXPPFVisu::Full) ? new ZOLDlgSeparator(frame, "SepSdAxisSyst2") : nullptr;
        ZOLDialog* second = Is(ZOLHUXPPFVisu::Full) ? BuildSecondSystem(frame) : nullptr;
        _Owner.ArrangeLayout();
        frame->SetVerticalAttachment(1, Leading,
                                     {explanation, origin, separator, direction, swapX, secondSeparator, second});
        frame->SetVerticalAttachment(2, Stretch, {origin, separator, direction, secondSeparator, second});
        frame->SetHorizontalAttachment(1, Centre, {swapX, swapY});
        return frame;
    }

    ZOLDlgToggle* BuildSwapButton(ZOLDialog* parent, const ZOLString& name, HandleEvent inversion)
    {
        auto* button = new ZOLDlgCheckButton(parent, Is(ZOLHUXPPFVisu::SwapButtonsOnly) ? name + "Birail" : name);
        _Root->On(button, button->GetModifyNotification(),
                  [code = CodeOf(inversion, _Owner._Main)](auto& owner) { owner.UpdateManipulators(code); });
        return button;
    }

    ZOLDialog* BuildMainOrigin(ZOLDialog* parent)
    {
        ZOLDlgFrame* frame = NewGroup(parent, "FraOriginMain");
        ZOLDlgFrame* coordinates = NewGroup(frame, "FraOrigin1");
        ZOLDlgFrame* element = NewGroup(frame, "FraOrigin2");
        auto* byCoordinates = new ZOLDlgRadioButton(frame, "RadBOrigin1");
        auto* byElement = new ZOLDlgRadioButton(frame, "RadBOrigin2");
        _Main.controls.originByCoordinates = byCoordinates;
        _Main.controls.originByElement = byElement;

        AttachFields(*coordinates,
                     {{new ZOLDlgLabel(coordinates, "LabelLittX"), NewLiteralEditor(coordinates, "FraLittX", _Main.x)},
                      {new ZOLDlgLabel(coordinates, "LabelLittY"), NewLiteralEditor(coordinates, "FraLittY", _Main.y)}},
                     false);
        AttachFields(*element, {BuildOriginField(element, MainSystem)}, true);
        AttachAlternatives(*frame, {byCoordinates, coordinates}, {byElement, element});
        return frame;
    }

    ZOLDialog* BuildMainDirection(ZOLDialog* parent)
    {
        ZOLDlgFrame* frame = NewGroup(parent, "FraDirection");
        ZOLDlgFrame* angle = NewGroup(frame, "FraDirection1");
        ZOLDlgFrame* element = NewGroup(frame, "FraDirection2");
        auto* byAngle = new ZOLDlgRadioButton(frame, "RadBDirection1");
        auto* byElement = new ZOLDlgRadioButton(frame, "RadBDirection2");
        _Main.controls.directionByAngle = byAngle;
        _Main.controls.directionByElement = byElement;

        angle->SetVerticalAttachment(2, Leading, {NewLiteralEditor(angle, "FraLittAngle", _Main.angle)});
        AttachFields(*element, {BuildDirectionField(element, MainSystem)}, true);
        AttachAlternatives(*frame, {byAngle, angle}, {byElement, element});
        return frame;
    }

    ZOLDialog* BuildSecondSystem(ZOLDialog* parent)
    {
        ZOLDlgFrame* frame = NewGroup(parent, "FraOriginSd");
        AttachFields(*frame, {BuildOriginField(frame, SecondSystem), BuildDirectionField(frame, SecondSystem)}, true);
        return frame;
    }

    LabelledField BuildOriginField(ZOLDialog* parent, Role role)
    {
        const ZOLString number = role == MainSystem ? "1" : "2";
        auto* label = new ZOLDlgLabel(parent, "LabOriginP" + number, ZOLDlgLabel::kCaption);
        auto* selector =
            new ZOLHUXUISelector(parent, "SelOriginP" + number, FieldMenus::PointGroup() | FieldMenus::Remove());
        selector->Set3DLabelText(WithoutColon(label->GetTitle()));
        selector->SetFeature(SystemOf(role).origin);
        _Root->On(selector->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(),
                  [role](auto& owner) { owner.Send(owner._OriginClicked[role]); });
        SystemOf(role).controls.origin = selector;
        return {label, selector};
    }

    LabelledField BuildDirectionField(ZOLDialog* parent, Role role)
    {
        const ZOLString suffix = role == MainSystem ? "" : "2";
        auto* label = new ZOLDlgLabel(parent, "LabDirection" + suffix);
        const ZOLIHUXFrameDirection_var direction = SystemOf(role).direction;
        if (!direction)
            return {label, nullptr};

        auto* field = direction->CreateDirectionFrame(parent, "SelDirection" + suffix, FieldMenus::DirectionGroup());
        field->Set3DLabelText(WithoutColon(label->GetTitle()));
        _Root->On(field, ZOLHUXUIDirElemNotification::ClassName(),
                  [role](auto& owner) { owner.Send(owner._DirectionClicked[role]); });
        for (const char* given :
             {ZOLHUXUIDirCoordNotification::ClassName(), ZOLHUXUIDirCoordPanelOKNotification::ClassName()})
            _Root->On(field, given, [role](auto& owner) { owner.Send(owner._ComponentsGiven[role]); });
        return {label, field};
    }

    ZOLGuiPlanarPosFrame& _Owner;
    AxisSystem& _Main;
    ZOLGuiPlanarPosNotifFrame* _Root;
};

ZOLStatus ZOLGuiPlanarPosFrame::BuildLayout(ZOLDlgFrame* parent, ZOLDlgFrame*& frame, ZOLHUXPPFVisu visu)
{
    if (_Mode == ZOLHUXPPFMode::Target && visu != ZOLHUXPPFVisu::Full && visu != ZOLHUXPPFVisu::SwapButtonsOnly)
        return kFail;
    _Visu = _Mode == ZOLHUXPPFMode::Initial ? ZOLHUXPPFVisu::SecondOriginOnTop : visu;

    ResetDialogVariables();
    CompleteComponents();
    frame = Layout(*this, parent).Build();
    ShowSwitches();
    if (_WaitingInput)
        HighlightPanelInput(_WaitingInput->first, _WaitingInput->second, true);

    StoreLiterals();
    if (_Transfo)
        for (int system : {0, 1})
            _Transfo->SetPositionDirection(_Systems[system].direction, system + 1);
    return kOk;
}

void ZOLGuiPlanarPosFrame::ResetDialogVariables()
{
    for (AxisSystem& system : _Systems)
        system.controls = {};
    _SelectButton = {};
    _ShowButton = {};
}

void ZOLGuiPlanarPosFrame::RebuildPanel()
{
    ResetDialogVariables();
    if (_User)
        _User->RebuildPositioningPanel();
}

void ZOLGuiPlanarPosFrame::RemoveAll3DLabels()
{
    for (const AxisSystem& system : _Systems) {
        if (system.controls.origin)
            system.controls.origin->Remove3DLabel();
        if (ZOLHUXUIFrameDirection* field = system.GetDirectionFrame())
            field->Remove3DLabel();
    }
}

void ZOLGuiPlanarPosFrame::ShowSwitches()
{
    if (_SelectButton)
        _SelectButton->SetState(CheckedIf(_Selected));
    if (_ShowButton)
        _ShowButton->SetSensitivity(SensitiveIf(_Selected));
}

void ZOLGuiPlanarPosFrame::ArrangeLayout()
{
    for (int system : {0, 1}) {
        SetTypeOrigine(static_cast<bool>(_Systems[system].origin), system);
        SetTypeDirection(_Systems[system].HasDirection(), system);
    }
    StoreLiterals();
}

void ZOLGuiPlanarPosFrame::SetTypeOrigine(bool byElement, int system)
{
    const Controls& controls = _Systems[system].controls;
    ShowWay(controls.originByCoordinates.Get(), controls.originByElement.Get(), byElement);
    SetActivity(_Systems[system].x, !byElement);
    SetActivity(_Systems[system].y, !byElement);
}

void ZOLGuiPlanarPosFrame::SetTypeDirection(bool byElement, int system)
{
    const Controls& controls = _Systems[system].controls;
    ShowWay(controls.directionByAngle.Get(), controls.directionByElement.Get(), byElement);
    SetActivity(_Systems[system].angle, !byElement);
}

void ZOLGuiPlanarPosFrame::SetSwapAxes(ZOLHUXAxisInversionMode mode, int system)
{
    using enum ZOLHUXAxisInversionMode;
    _Systems[system].inversion = mode;
    if (const Controls& controls = _Systems[system].controls; controls.swapX && controls.swapY) {
        controls.swapX->SetState(CheckedIf(mode == X || mode == XY));
        controls.swapY->SetState(CheckedIf(mode == Y || mode == XY));
    }
}
