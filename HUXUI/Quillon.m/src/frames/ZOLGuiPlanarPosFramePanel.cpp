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

#include <functional>
#include <utility>
#include <vector>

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

    // The action may be a member function of the frame, such as ChangePosSelection, or a lambda
    // that takes the frame; std::function accepts both.
    void On(ZOLDialog* control, ZOLNotificationClass event, std::function<void(ZOLGuiPlanarPosFrame&)> action)
    {
        AddAnalyseNotificationCB(control, event, [this, action](auto*, auto*) {
            // Tested at each event, because the controls can still report after the frame has
            // gone.
            if (_Owner)
                action(*_Owner.Get());
        });
    }

    void RequestDelayedDestruction() override
    {
        // The labels are reached through the fields inside this root, so they must be taken down
        // before those fields are destroyed.
        if (_Owner)
            _Owner->RemoveAll3DLabels();
        ZOLDlgFrame::RequestDelayedDestruction();
    }

private:
    ZOLSysWeakRef<ZOLGuiPlanarPosFrame> _Owner;
};

// The field may be null, when there is no literal or direction to build it from. The label then
// stands alone in its row.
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
    // Works on its own copy, so the label in the panel keeps its colon: "Origin:" there gives
    // "Origin" for the 3D label.
    title.ReplaceSubString(":", "");
    return title;
}

ZOLDialog* NewLiteralEditor(ZOLDialog* parent, const char* name, const ZOLICkeParamFrame_var& literal)
{
    // Without a literal there is nothing to edit, and the null is passed on to the attachments.
    if (!literal)
        return nullptr;
    return literal->CreateEditorFrame(QuillonServices::GetCurrentPart(), parent, ZOLCkeWithSpinner | ZOLCkeNoLabel,
                                      name);
}

/// One row for each field, with the labels in a column to their left. Returns the column of the fields.
Column AttachFields(ZOLDlgFrame& frame, const std::vector<LabelledField>& rows)
{
    Column labels;
    Column fields;
    for (int row = 0; const auto& [label, field] : rows) {
        // The row is incremented before use, so numbering starts at 1: the x and y fields get rows
        // 1 and 2.
        frame.SetHorizontalAttachment(++row, Centre, {label, field});
        labels.push_back(label);
        fields.push_back(field);
    }
    frame.SetVerticalAttachment(1, Leading, labels);
    frame.SetVerticalAttachment(2, Leading, fields);
    return fields;
}

void AttachStretchedFields(ZOLDlgFrame& frame, const std::vector<LabelledField>& rows)
{
    // Uses vertical position 3, since AttachFields has taken 1 for the labels and 2 for the
    // fields.
    frame.SetVerticalAttachment(3, Stretch, AttachFields(frame, rows));
}

/// Two columns, each a radio button over the frame that it stands for.
struct Alternatives
{
    using Names = std::pair<const char*, const char*>;

    Alternatives(ZOLDialog* parent, const char* name, Names frames, Names buttons)
        : frame(NewGroup(parent, name)), values(NewGroup(frame, frames.first)), element(NewGroup(frame, frames.second)),
          byValue(new ZOLDlgRadioButton(frame, buttons.first)), byElement(new ZOLDlgRadioButton(frame, buttons.second))
    {
        frame->SetVerticalAttachment(1, Leading, {byValue, values});
        frame->SetVerticalAttachment(2, Leading, {byElement, element});
        // Only the element side stretches with the panel; the side with the values keeps its
        // width.
        frame->SetVerticalAttachment(3, Stretch, {element});
    }

    // Must stay the first member. Members are initialised in the order of their declaration, and
    // the other four are created with this one as their parent.
    ZOLDlgFrame* frame;
    ZOLDlgFrame* values;
    ZOLDlgFrame* element;
    ZOLDlgToggle* byValue;
    ZOLDlgToggle* byElement;
};

void SetActivity(const ZOLICkeParm_var& literal, bool active)
{
    // Systems without literals pass through here too, so null is accepted and ignored.
    if (literal)
        literal->SetLiteralActivity(active);
}

} // namespace

/// Builds the section once.
class ZOLGuiPlanarPosFrame::Layout
{
public:
    // Lives only for one call of Build. The controls it makes belong to the dialog tree under
    // _Root, and the frame keeps the references it needs in its controls.
    Layout(ZOLGuiPlanarPosFrame& owner, ZOLDialog* parent)
        : _Owner(owner), _Main(owner._Systems[owner._Main]), _Root(new ZOLGuiPlanarPosNotifFrame(parent, owner))
    {}

    ZOLDlgFrame* Build()
    {
        ZOLDialog* top = BuildTop();
        ZOLDialog* buttons = BuildButtons();
        // Hidden parameters are not built at all, which is why showing or hiding them needs a
        // rebuilt panel.
        ZOLDialog* parameters = _Owner._Displayed ? BuildParameters() : nullptr;
        // The buttons stretch only when nothing else can: no parameters are shown and there is no
        // origin field on top. With SecondOriginOnTop and hidden parameters, a null goes into the
        // second attachment and the top frame alone stretches.
        const bool buttonsStretch = !parameters && !Is(ZOLHUXPPFVisu::SecondOriginOnTop);
        _Root->SetVerticalAttachment(1, Leading, {top, buttons, parameters});
        _Root->SetVerticalAttachment(2, Stretch, {top, buttonsStretch ? buttons : parameters});
        return _Root;
    }

private:
    bool Is(ZOLHUXPPFVisu visu) const { return _Owner._Visu == visu; }
    // The two layouts that BuildLayout accepts in Target mode.
    bool IsOfTargetMode() const { return Is(ZOLHUXPPFVisu::Full) || Is(ZOLHUXPPFVisu::SwapButtonsOnly); }
    AxisSystem& SystemOf(FieldRole role) const
    {
        // Fields are addressed by role, so the same building code serves both modes whatever the
        // index of the edited system.
        return _Owner._Systems[role == kMainField ? _Owner._Main : _Owner._Second];
    }

    ZOLDialog* BuildTop()
    {
        // The other layouts have no origin field here: they start with a labelled separator or
        // with nothing.
        if (!Is(ZOLHUXPPFVisu::SecondOriginOnTop))
            return IsOfTargetMode() ? new ZOLGuiDlgSeparatorWithLabel(_Root, "StartSeparator") : nullptr;
        auto* frame = new ZOLDlgFrame(_Root, "FraOriginSd");
        AttachStretchedFields(*frame, {BuildOriginField(frame, kSecondField)});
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

        // Kept for ShowSwitches, which sets the state of both once the layout is complete.
        _Owner._SelectButton = select;
        _Owner._ShowButton = show;
        return frame;
    }

    ZOLDialog* BuildParameters()
    {
        auto* frame = new ZOLDlgFrame(_Root, "AdvFrame", IsOfTargetMode() ? ZOLDlgFrame::kNoBorder : 0);
        // When the swap buttons stand alone they use other control names, and so can have texts of
        // their own.
        const bool alone = Is(ZOLHUXPPFVisu::SwapButtonsOnly);
        ZOLDlgToggle* swapX =
            BuildSwapButton(frame, alone ? "SwapXAxisButtonBirail" : "SwapXAxisButton", HandleEvent::InvertX);
        ZOLDlgToggle* swapY =
            BuildSwapButton(frame, alone ? "SwapYAxisButtonBirail" : "SwapYAxisButton", HandleEvent::InvertY);
        // Both buttons must be registered before SetSwapAxes, which shows the stored inversion
        // only if it finds the two of them.
        _Main.controls.swapX = swapX;
        _Main.controls.swapY = swapY;
        _Owner.SetSwapAxes(_Main.inversion, _Owner._Main);
        if (!Is(ZOLHUXPPFVisu::SecondOriginOnTop) && !Is(ZOLHUXPPFVisu::Full)) {
            // Here the section ends with the two swap buttons, one above the other, and no origin
            // or direction is offered.
            frame->SetVerticalAttachment(1, Leading, {swapX, swapY});
            return frame;
        }

        ZOLDialog* explanation = new ZOLDlgLabel(frame, "LabelExplPos1");
        ZOLDialog* origin = BuildMainOrigin(frame);
        ZOLDialog* separator = new ZOLDlgSeparator(frame, "SepAngleDir1");
        ZOLDialog* direction = BuildMainDirection(frame);
        // Only the full layout also edits the second system. Otherwise this and the next field are
        // null in the attachments below.
        ZOLDialog* secondSeparator = Is(ZOLHUXPPFVisu::Full) ? new ZOLDlgSeparator(frame, "SepSdAxisSyst2") : nullptr;
        ZOLDialog* second = Is(ZOLHUXPPFVisu::Full) ? BuildSecondSystem(frame) : nullptr;
        // Comes after the origin and direction are built, because it sets their radio buttons, and
        // it activates the literals to match.
        _Owner.ArrangeLayout();
        frame->SetVerticalAttachment(1, Leading,
                                     {explanation, origin, separator, direction, swapX, secondSeparator, second});
        frame->SetVerticalAttachment(2, Stretch, {origin, separator, direction, secondSeparator, second});
        frame->SetHorizontalAttachment(1, Centre, {swapX, swapY});
        return frame;
    }

    ZOLDlgToggle* BuildSwapButton(ZOLDialog* parent, const char* name, HandleEvent inversion)
    {
        auto* button = new ZOLDlgCheckButton(parent, name);
        _Root->On(button, button->GetModifyNotification(),
                  [code = CodeOf(inversion, _Owner._Main)](auto& owner) { owner.UpdateManipulators(code); });
        return button;
    }

    ZOLDialog* BuildMainOrigin(ZOLDialog* parent)
    {
        const Alternatives ways(parent, "FraOriginMain", {"FraOrigin1", "FraOrigin2"}, {"RadBOrigin1", "RadBOrigin2"});
        // Registered so that SetTypeOrigine can show whether the origin comes from the two values
        // or from an element.
        _Main.controls.originWays = {ways.byValue, ways.byElement};
        const LabelledField x{new ZOLDlgLabel(ways.values, "LabelLittX"),
                              NewLiteralEditor(ways.values, "FraLittX", _Main.x)};
        const LabelledField y{new ZOLDlgLabel(ways.values, "LabelLittY"),
                              NewLiteralEditor(ways.values, "FraLittY", _Main.y)};
        AttachFields(*ways.values, {x, y});
        AttachStretchedFields(*ways.element, {BuildOriginField(ways.element, kMainField)});
        return ways.frame;
    }

    ZOLDialog* BuildMainDirection(ZOLDialog* parent)
    {
        const Alternatives ways(parent, "FraDirection", {"FraDirection1", "FraDirection2"},
                                {"RadBDirection1", "RadBDirection2"});
        _Main.controls.directionWays = {ways.byValue, ways.byElement};
        // The angle editor has no label beside it, so it is attached by itself and not through
        // AttachFields.
        ways.values->SetVerticalAttachment(2, Leading, {NewLiteralEditor(ways.values, "FraLittAngle", _Main.angle)});
        AttachStretchedFields(*ways.element, {BuildDirectionField(ways.element, kMainField)});
        return ways.frame;
    }

    ZOLDialog* BuildSecondSystem(ZOLDialog* parent)
    {
        ZOLDlgFrame* frame = NewGroup(parent, "FraOriginSd");
        // The second system offers only elements and directions, with no editors for x, y or
        // angle.
        AttachStretchedFields(*frame,
                              {BuildOriginField(frame, kSecondField), BuildDirectionField(frame, kSecondField)});
        return frame;
    }

    LabelledField BuildOriginField(ZOLDialog* parent, FieldRole role)
    {
        const bool isMain = role == kMainField;
        auto* label = new ZOLDlgLabel(parent, isMain ? "LabOriginP1" : "LabOriginP2", ZOLDlgLabel::kCaption);
        auto* selector = new ZOLHUXUISelector(parent, isMain ? "SelOriginP1" : "SelOriginP2",
                                              FieldMenus::PointGroup() | FieldMenus::Remove());
        selector->Set3DLabelText(WithoutColon(label->GetTitle()));
        // A rebuilt panel gets a new selector, so the origin known to the frame has to be put into
        // it again.
        selector->SetFeature(SystemOf(role).origin);
        _Root->On(selector->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(),
                  [role](auto& owner) { owner.Send(owner._OriginClicked[role]); });
        SystemOf(role).controls.origin = selector;
        return {label, selector};
    }

    LabelledField BuildDirectionField(ZOLDialog* parent, FieldRole role)
    {
        const bool isMain = role == kMainField;
        auto* label = new ZOLDlgLabel(parent, isMain ? "LabDirection" : "LabDirection2");
        const ZOLIHUXFrameDirection_var direction = SystemOf(role).direction;
        // A direction that cannot supply a frame gives a row with a label only.
        if (!direction)
            return {label, nullptr};

        auto* field = direction->CreateDirectionFrame(parent, isMain ? "SelDirection" : "SelDirection2",
                                                      FieldMenus::DirectionGroup());
        field->Set3DLabelText(WithoutColon(label->GetTitle()));
        _Root->On(field, ZOLHUXUIDirElemNotification::ClassName(),
                  [role](auto& owner) { owner.Send(owner._DirectionClicked[role]); });
        // Coordinates typed in the field and coordinates confirmed in their panel are reported to
        // the command in the same way.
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
    // Refused before anything is changed, so the frame keeps its earlier layout.
    if (_Mode == ZOLHUXPPFMode::Target && visu != ZOLHUXPPFVisu::Full && visu != ZOLHUXPPFVisu::SwapButtonsOnly)
        return kFail;
    // In Initial mode the requested layout is ignored and SecondOriginOnTop is used.
    _Visu = _Mode == ZOLHUXPPFMode::Initial ? ZOLHUXPPFVisu::SecondOriginOnTop : visu;

    // The order matters: references to the old controls go first, then the literals and directions
    // are completed, because the editors of the new layout are created from them.
    ResetDialogVariables();
    CompleteComponents();
    frame = Layout(*this, parent).Build();
    ShowSwitches();
    // The new controls know nothing of an input that was already awaited, so its highlight is set
    // again.
    if (_WaitingInput)
        HighlightPanelInput(_WaitingInput->first, _WaitingInput->second);

    // Hands over the literals that CompleteComponents may just have created.
    StoreLiterals();
    if (_Transfo)
        for (int system : {0, 1})
            _Transfo->SetPositionDirection(_Systems[system].direction, NumberOf(system));
    return kOk;
}

void ZOLGuiPlanarPosFrame::ResetDialogVariables()
{
    // Only the references are cleared; the dialogs themselves are not destroyed here.
    for (AxisSystem& system : _Systems)
        system.controls = {};
    _SelectButton = {};
    _ShowButton = {};
}

void ZOLGuiPlanarPosFrame::RebuildPanel()
{
    // The references go before the user rebuilds the panel, so that nothing reaches for controls
    // about to be replaced. Without a user, the frame has no controls until the next BuildLayout.
    ResetDialogVariables();
    if (_User)
        _User->RebuildPositioningPanel();
}

void ZOLGuiPlanarPosFrame::RemoveAll3DLabels()
{
    for (const Input input : {Input::Origin, Input::Direction})
        for (const AxisSystem& system : _Systems)
            system.WithField(input, [](auto& field) { field.Remove3DLabel(); });
}

void ZOLGuiPlanarPosFrame::ShowSwitches()
{
    // Either button may be missing, since positioning can be switched before a panel is built or
    // after its references were cleared.
    if (_SelectButton)
        _SelectButton->SetState(CheckedIf(_Selected));
    // Matches the condition in ShowPositioning: there are no parameters to open while positioning
    // is off.
    if (_ShowButton)
        _ShowButton->SetSensitivity(SensitiveIf(_Selected));
}

/// The radio buttons only show which way is in use, so the other one cannot be clicked.
void ZOLGuiPlanarPosFrame::Ways::Show(bool usesElement) const
{
    // A system without radio buttons, such as the second one, is passed over.
    if (!byValue || !byElement)
        return;
    (usesElement ? byElement : byValue)->SetState(CheckState::On, true);
    byValue->SetSensitivity(SensitiveIf(!usesElement));
    byElement->SetSensitivity(SensitiveIf(usesElement));
}

void ZOLGuiPlanarPosFrame::ArrangeLayout()
{
    for (int system : {0, 1}) {
        // The data decides the way in use: a system with an origin element uses it, and one
        // without falls back on its x and y values. The direction follows the same rule, with the
        // angle as its value.
        SetTypeOrigine(static_cast<bool>(_Systems[system].origin), system);
        SetTypeDirection(_Systems[system].HasDirection(), system);
    }
    // Stored after the loop, when the activity of the literals has been settled.
    StoreLiterals();
}

void ZOLGuiPlanarPosFrame::SetTypeOrigine(bool byElement, int system)
{
    _Systems[system].controls.originWays.Show(byElement);
    // x and y are active exactly when no element gives the origin, so the two ways never apply
    // together.
    SetActivity(_Systems[system].x, !byElement);
    SetActivity(_Systems[system].y, !byElement);
}

void ZOLGuiPlanarPosFrame::SetTypeDirection(bool byElement, int system)
{
    _Systems[system].controls.directionWays.Show(byElement);
    // With a defined direction the angle is switched off; without one it is switched on.
    SetActivity(_Systems[system].angle, !byElement);
}

void ZOLGuiPlanarPosFrame::SetSwapAxes(ZOLHUXAxisInversionMode mode, int system)
{
    using enum ZOLHUXAxisInversionMode;
    // Stored even when there are no buttons, so that BuildParameters can show it when the section
    // is opened later.
    _Systems[system].inversion = mode;
    if (const Controls& controls = _Systems[system].controls; controls.swapX && controls.swapY) {
        // Each button shows one axis of the mode, so an inversion of both axes checks the two of
        // them.
        controls.swapX->SetState(CheckedIf(Inverts(mode, X)));
        controls.swapY->SetState(CheckedIf(Inverts(mode, Y)));
    }
}
