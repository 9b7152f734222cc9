// The law panel's layout, types and literals.

#include "law/ZOLGuiBasicLawPanel.h"

#include "law/ZOLGuiValueEditor.h"
#include "platform/command/ZOLCleaner.h"
#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <utility>
#include <vector>

namespace {

using Type = ZOLHUXBasicLawType;

constexpr ZOLDlgStyle kNoBorder = ZOLDlgFrame::kNoBorder;
constexpr ZOLDlgStyle kViewerStyle = 0xC0000; // a bare drawing area

constexpr float kFinestStep = 0.001F;
constexpr float kCoarsestStep = 0.1F;
constexpr int kSpinnerSteps = 100;

// A null literal is accepted because a panel may have no end literal.
void SetActivity(const ZOLICkeParm_var& literal, bool active)
{
    if (literal)
        literal->SetLiteralActivity(active);
}

void SetSelected(ZOLHUXUISelector& selector, bool selected)
{
    if (selected)
        selector.SetSelect();
    else
        selector.ClearSelect();
}

/// What the user picked to give a law: a law that was made on the spot from a curve stands for that curve.
ZOLISpecObject_var PickedFor(const ZOLICkeLaw_var& law)
{
    const ZOLIMmiContextualManager_var contextual = law;
    const ZOLIInputDescription_var description = law;
    // The law itself is returned as soon as one of these conditions fails, so a null or
    // independently created law passes through unchanged.
    if (!ZOLIHUXLaw_var(law) || !contextual || !contextual->IsContextual() || !description)
        return law;
    const ZOLListValZOLISpecObject_var inputs = description->GetListOfInputs();
    // The list counts from 1. With no input or with several, no single curve can stand for the
    // law, so the law is shown.
    return inputs.Size() == 1 ? inputs[1] : ZOLISpecObject_var(law);
}

} // namespace

// Fills _Notifications by Event value. SendNotifToFather uses the same index, so a new event needs
// its entry here.
ZOLGuiBasicLawPanel::ZOLGuiBasicLawPanel(ZOLDialog* father, ZOLDlgStyle style)
    : ZOLFrmDialog(father, "ZOLGuiBasicLawPanel", style)
{
    _Notifications[InvertLaw] = MakeComponent<ZOLGuiBasicLawPanelInvertLawNotif>();
    _Notifications[ChangeLawType] = MakeComponent<ZOLGuiBasicLawPanelChangeLawTypeNotif>();
    _Notifications[IndAdvancedLaw] = MakeComponent<ZOLGuiBasicLawPanelIndAdvancedLawNotif>();
    _Notifications[IndPointsParams] = MakeComponent<ZOLGuiBasicLawPanelIndPointsParamsNotif>();
    _Notifications[ChangeInterpoMode] = MakeComponent<ZOLGuiBasicLawPanelChangeInterpoModeNotif>();
    _Notifications[RemovePointFromList] = MakeComponent<ZOLGuiBasicLawPanelRemovePointFromListNotif>();
}

ZOLGuiBasicLawPanel::~ZOLGuiBasicLawPanel()
{
    for (ZOLNotification_var& notification : _Notifications)
        ZOLCleaner::DeleteOnTransactionEnd(std::move(notification));
    // The callbacks call methods of this panel, so they must be removed before it goes away, while
    // the parameters may live on.
    RemoveCallback(_Start.changed);
    RemoveCallback(_End.changed);
    RemoveImplicitLawParamsNotifs();
    // BuildValueFrame creates this literal once and keeps it through frame rebuilds, so it is
    // removed from the model only here.
    if (_TemporaryParameter)
        ZOLGmoUtilitiesServices::Remove(_TemporaryParameter);
}

// Needs a start literal and returns false, with nothing built, if there is none. The end literal
// may be null, which gives a panel with a single editor. The selector, buttons and viewer are
// created before the final refresh and drawing, which use them.
bool ZOLGuiBasicLawPanel::BuildPanel(const ZOLICkeParm_var& start, const ZOLICkeParm_var& end, Type type, int options)
{
    _Options = options;
    if (!start)
        return false;
    _Start.parameter = start;
    _End.parameter = end;
    _Type = type;

    BuildDrawingFrame();
    if (_Options & kAdvanced)
        BuildSelectorFrame();
    _Separator = new ZOLGuiDlgSeparatorWithLabel(this, "Separator");
    BuildTypeButtons();
    SetGlobalFrameAttachment();

    BuildViewerInteractions();
    // Watch returns 0 for a missing end literal, so both ends can be treated alike.
    for (Literal* literal : {&_Start, &_End})
        literal->changed = Watch(literal->parameter, &ZOLGuiBasicLawPanel::LiteralValueChanged);
    BuildStepEditor();
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZOLGuiBasicLawPanel::ManageBasicLawPanelClose);

    RefreshPanelButtons();
    DrawLawViewer(true);
    return true;
}

void ZOLGuiBasicLawPanel::BuildDrawingFrame()
{
    _DrawingFrame = new ZOLDlgFrame(this, "FrameDessin", kNoBorder);
    _LiteralFrame = new ZOLDlgFrame(_DrawingFrame, "FrameParam", kNoBorder);

    ZOLDialog* startLabel = new ZOLDlgLabel(_LiteralFrame, "LabelParam1");
    _Start.editor = MakeEditor(_Start.parameter, _LiteralFrame, "FraParam1");
    _LiteralFrame->SetHorizontalAttachment(1, Attachment::Centre, {startLabel, _Start.editor});
    ZOLDialog* endLabel = nullptr;
    // Without an end literal, the label and editor stay null and the lists below simply carry null
    // entries.
    if (_End.parameter) {
        endLabel = new ZOLDlgLabel(_LiteralFrame, "LabelParam2");
        _End.editor = MakeEditor(_End.parameter, _LiteralFrame, "FraParam2");
        _LiteralFrame->SetHorizontalAttachment(2, Attachment::Centre, {endLabel, _End.editor});
    }
    _LiteralFrame->SetVerticalAttachment(1, Attachment::Leading, {startLabel, endLabel});
    _LiteralFrame->SetVerticalAttachment(2, Attachment::Leading, {_Start.editor, _End.editor});

    _Viewer = new ZOLNavigation2DViewer(_DrawingFrame, "LawViewer", kViewerStyle, static_cast<int>(_Width),
                                        static_cast<int>(_Height));
    _DrawingFrame->SetVerticalAttachment(1, Attachment::Leading, {_Viewer, _LiteralFrame});
    _DrawingFrame->SetVerticalAttachment(2, Attachment::Stretch, {_Viewer, _LiteralFrame});
    _DrawingFrame->SetHorizontalAttachment(1, Attachment::Leading, {_Viewer});
    _DrawingFrame->SetHorizontalAttachment(2, Attachment::Stretch, {_Viewer});
}

// Called only with kAdvanced. In other panels _Selector stays null, which is why the methods using
// it test it first.
void ZOLGuiBasicLawPanel::BuildSelectorFrame()
{
    _SelectorFrame = new ZOLDlgFrame(this, "FrameSel", kNoBorder);
    _Selector = new ZOLHUXUISelector(_SelectorFrame, "SelLaw");
    AddAnalyseNotificationCB(_Selector->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(),
                             [this](auto...) { SendNotifToFather(IndAdvancedLaw); });
    ZOLDialog* label = new ZOLDlgLabel(_SelectorFrame, "LabLaw", ZOLDlgLabel::kCaption);

    _SelectorFrame->SetHorizontalAttachment(1, Attachment::Centre, {label, _Selector});
    _SelectorFrame->SetVerticalAttachment(1, Attachment::Leading, {label});
    _SelectorFrame->SetVerticalAttachment(2, Attachment::Leading, {_Selector});
    _SelectorFrame->SetVerticalAttachment(3, Attachment::Stretch, {_Selector});
    _Selector->SetSelect();
}

void ZOLGuiBasicLawPanel::BuildTypeButtons()
{
    // A button that exists but is not placed is created hidden and left out of the row. Constant
    // exists in every panel because ButtonOf also uses it for None. With only kLinear and
    // kAdvanced set, and no implicit law, Constant is hidden, the S button is not created, and the
    // row holds Linear and Advanced.
    struct Button
    {
        Type type;
        const char* name;
        bool exists;
        bool placed;
    };
    const auto has = [this](int option) { return (_Options & option) != 0; };
    const Button buttons[] = {
        {Type::Constant, "ConstantBut", true, has(kConstant)},
        {Type::Linear, "LinearBut", has(kLinear), true},
        {Type::SType, "SBut", has(kSType), true},
        {Type::Advanced, "AdvBut", has(kAdvanced), true},
        {Type::Implicit, "ImplicitBut", _WithImplicitLaw, has(kAdvanced)},
    };

    _ButtonFrame = new ZOLDlgFrame(this, "FrameBoutons", kNoBorder);
    std::vector<ZOLDialog*> row;
    for (const Button& wanted : buttons) {
        if (!wanted.exists)
            continue;
        // Types left out of this map have no button, and ButtonOf then returns null for them.
        auto* button = _TypeButtons[wanted.type] = new ZOLDlgRadioButton(_ButtonFrame, wanted.name);
        // The type is captured by value, since the table and the loop variable are gone when the
        // user clicks.
        AddAnalyseNotificationCB(button, ZOLDlgRadioButton::GetModifyNotification(),
                                 [this, type = wanted.type](auto...) { UpdateDrawing(type); });
        button->SetVisibility(ShownIf(wanted.placed));
        if (wanted.placed)
            row.push_back(button);
    }
    _ButtonFrame->SetHorizontalAttachment(1, Attachment::Centre, row);
    CheckButtonOf(_Type);

    // The inversion button also depends on kAdvanced, so it can be null wherever it is used.
    if (has(kAdvanced)) {
        _InversionButton = new ZOLDlgCheckButton(this, "InvButton");
        AddAnalyseNotificationCB(_InversionButton, ZOLDlgCheckButton::GetModifyNotification(),
                                 &ZOLGuiBasicLawPanel::InverseCB);
    }
}

void ZOLGuiBasicLawPanel::BuildStepEditor()
{
    _StepEditor = new ZOLGuiValueEditor(this, GetResourceText("ChaineLawStep", "Enter Step").Std());
    // The value is in the range already, so there is no change to silence, and the user's first one is not swallowed.
    _StepEditor->SetValue(_Step);
    _StepEditor->SetSpinnerRange(kFinestStep, kCoarsestStep, kSpinnerSteps, true);
    _StepEditor->SetVisibility(Visibility::Hidden);
    AddAnalyseNotificationCB(_StepEditor, ZOLGuiValueEditor::kValueChanged, &ZOLGuiBasicLawPanel::LawStepIsEdited);
}

// Called from BuildPanel and again whenever the implicit frame is built, because that frame joins
// the same column. The second call needs ResetGlobalFrameAttachment first, to drop the earlier
// attachments. The inversion button is placed in the column but not stretched.
void ZOLGuiBasicLawPanel::SetGlobalFrameAttachment()
{
    ZOLDialog* implicitFrame = _WithImplicitLaw && (_Options & kAdvanced) ? _Implicit.frame : nullptr;
    SetVerticalAttachment(1, Attachment::Leading,
                          {_DrawingFrame, _SelectorFrame, _Separator, _ButtonFrame, _InversionButton, implicitFrame});
    SetVerticalAttachment(2, Attachment::Stretch,
                          {_DrawingFrame, _SelectorFrame, _Separator, _ButtonFrame, implicitFrame});
    SetHorizontalAttachment(1, Attachment::Leading, {_DrawingFrame});
    SetHorizontalAttachment(2, Attachment::Stretch, {_DrawingFrame});
}

void ZOLGuiBasicLawPanel::ResetGlobalFrameAttachment()
{
    for (const ZOLDialog* control : std::initializer_list<const ZOLDialog*>{
             _DrawingFrame, _SelectorFrame, _ButtonFrame, _Separator, _InversionButton, _Implicit.frame}) {
        if (control)
            ResetAttachment(control);
    }
}

// Returns null if the parameter is null or cannot supply an editor, so callers must accept that.
// The publisher is the part of the current container, or null when there is no container.
ZOLDlgFrame* ZOLGuiBasicLawPanel::MakeEditor(const ZOLICkeParm_var& parameter, ZOLDlgFrame* parent,
                                             const ZOLString& name)
{
    const ZOLICkeParamFrame_var editable = parameter;
    if (!editable)
        return nullptr;
    const ZOLIPrtContainer_var container = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    const ZOLIParmPublisher_var publisher = container ? container->GetPart() : nullptr;
    return editable->CreateEditorFrame(publisher, parent, ZOLCkeWithSpinner | ZOLCkeNoLabel, name);
}

// Swaps an editor for one on another parameter, keeping its name and its place in the layout. It
// needs an existing editor: with none, or when the new one cannot be made, it returns false and
// changes nothing.
bool ZOLGuiBasicLawPanel::ReplaceEditor(ZOLDlgFrame*& editor, const ZOLICkeParm_var& parameter, ZOLDlgFrame* parent)
{
    ZOLDlgFrame* replacement = editor ? MakeEditor(parameter, parent, editor->GetName()) : nullptr;
    if (!replacement)
        return false;
    parent->ReplaceKeepAttachments(editor, replacement);
    // The caller's pointer moves to the new editor in the same step that hands the old one over
    // for destruction, so it is not left on a control about to vanish.
    std::exchange(editor, replacement)->RequestDelayedDestruction();
    return true;
}

// Subscribes to value changes and returns the handle needed by RemoveCallback, or 0 when there is
// nothing to watch.
ZOLCallback ZOLGuiBasicLawPanel::Watch(const ZOLIParmEvents_var& parameter,
                                       void (ZOLGuiBasicLawPanel::*changed)(ZOLNotification*))
{
    return parameter ? AddCallback(parameter->GetPublisher(), parameter->GetValueChangeEvent(), changed) : 0;
}

void ZOLGuiBasicLawPanel::SetLiterals(const ZOLICkeParm_var& start, const ZOLICkeParm_var& end)
{
    SetLiteral(_Start, start);
    SetLiteral(_End, end);
}

void ZOLGuiBasicLawPanel::SetLiteral(Literal& literal, const ZOLICkeParm_var& parameter)
{
    // Null means no change, so SetLiterals can replace one end only. Passing the literal already
    // held avoids rebuilding its editor.
    if (!parameter || parameter == literal.parameter)
        return;
    // A literal that finds no editor to replace is not held, but its changes draw the curve all the same.
    const ZOLCallback changed = Watch(parameter, &ZOLGuiBasicLawPanel::LiteralValueChanged);
    if (ReplaceEditor(literal.editor, parameter, _LiteralFrame)) {
        literal.parameter = parameter;
        // The handle of the new literal takes the place of the old one, whose changes then no
        // longer reach the panel.
        RemoveCallback(std::exchange(literal.changed, changed));
    }
}

void ZOLGuiBasicLawPanel::GetLiterals(ZOLICkeParm_var& start, ZOLICkeParm_var& end) const
{
    start = _Start.parameter;
    end = _End.parameter;
}

// Only the start literal is consulted. Without one, or for a magnitude other than length, angle or
// real, the mode is None.
ZOLHUXUsedLawMode ZOLGuiBasicLawPanel::GetAssociedLawMode() const
{
    if (!_Start.parameter)
        return ZOLHUXUsedLawMode::None;
    switch (_Start.parameter->GetMagnitude()) {
    case ZOLCke::Magnitude::Length:
        return ZOLHUXUsedLawMode::Length;
    case ZOLCke::Magnitude::Angle:
        return ZOLHUXUsedLawMode::Angle;
    case ZOLCke::Magnitude::Real:
        return ZOLHUXUsedLawMode::Real;
    default:
        return ZOLHUXUsedLawMode::None;
    }
}

// Brings the whole panel in line with a law. The type and inversion are read first, then the
// implicit frame is rebuilt if needed, and the buttons and curve come last because they depend on
// all of it. A null law is stored, but the display stays as it was.
void ZOLGuiBasicLawPanel::RefreshPanel(const ZOLIHUXIntegratedLaw_var& law)
{
    _IntegratedLaw = law;
    if (!law)
        return;
    // The updates below go through the same controls as user actions, so the father must not be
    // told of them as if the user had made them.
    _NotificationsOn = false;

    _Type = law->GetLawType();
    CheckButtonOf(_Type);
    _Inverted = law->IsInverted();
    // A non-null advanced law also sets _Type to Advanced through SetBasicLawType, and the tests
    // below then see that type.
    SetLawFeature(law->GetAdvancedLaw());

    DeleteImplicitLawCreationFrame();
    // The callbacks belong to the values of the previous refresh. Left in place, they would add up
    // with each refresh and redraw the curve several times for one change.
    RemoveImplicitLawParamsNotifs();
    _Values.RemoveAll();
    _Mapping.RemoveAll();
    if (_Type == Type::Implicit) {
        BuildImplicitLawCreationFrame();
        FillImplicitLawFrame();
    } else {
        // An implicit law keeps the selected line, so a refresh returns to the same point; another
        // type starts again from the first line.
        _SelectedLine = 0;
    }
    if (_InversionButton)
        _InversionButton->SetSensitivity(SensitiveIf(_Type != Type::Implicit));

    RefreshPanelButtons();
    DrawLawViewer(true);
    _NotificationsOn = true;
}

void ZOLGuiBasicLawPanel::SetBasicLawType(Type type, bool notify)
{
    CheckButtonOf(type, notify);
    // With notify, the button's handler UpdateDrawing is left to store the type, since it compares
    // the old and new types to decide whether to tell the father.
    if (!notify)
        _Type = type;
    RefreshPanelButtons();
    DrawLawViewer(true);
}

// A non-null law switches the panel to Advanced without notifying. A null one keeps the current
// type and redraws only if that type was showing the law.
void ZOLGuiBasicLawPanel::SetLawFeature(const ZOLICkeLaw_var& law)
{
    _LawFeature = law;
    if (_Selector)
        SetSelected(*_Selector, static_cast<bool>(law));
    ShowLawElement();
    if (law)
        SetBasicLawType(Type::Advanced, false);
    else if (_Type == Type::Advanced)
        DrawLawViewer(true);
}

// The selector's content follows the type: the picked element for Advanced, the support for
// Implicit, and nothing for the others.
void ZOLGuiBasicLawPanel::ShowLawElement()
{
    if (!_Selector)
        return;
    if (_Type == Type::Advanced)
        _Selector->SetFeature(PickedFor(_LawFeature));
    else if (_Type == Type::Implicit && _IntegratedLaw)
        _Selector->SetFeature(_IntegratedLaw->GetSupport());
    else
        _Selector->SetFeature(nullptr);
}

void ZOLGuiBasicLawPanel::ResetHighlight()
{
    if (_Selector)
        _Selector->ClearSelect();
    if (_Implicit.list)
        _Implicit.list->ClearSelect();
}

ZOLDlgRadioButton* ZOLGuiBasicLawPanel::ButtonOf(Type type) const
{
    // None shares the Constant button. The lookup uses find so that asking for a type without a
    // button does not insert a null entry.
    const auto found = _TypeButtons.find(type == Type::None ? Type::Constant : type);
    return found == _TypeButtons.end() ? nullptr : found->second;
}

void ZOLGuiBasicLawPanel::CheckButtonOf(Type type, bool notify)
{
    if (ZOLDlgRadioButton* button = ButtonOf(type))
        button->SetState(CheckState::On, notify);
}

// Constant and Implicit are left alone; a type whose button was not created is skipped.
void ZOLGuiBasicLawPanel::SetNotClosableSensitivity(Sensitivity sensitivity)
{
    for (const Type type : {Type::Linear, Type::SType, Type::Advanced}) {
        if (ZOLDlgRadioButton* button = ButtonOf(type))
            button->SetSensitivity(sensitivity);
    }
}

void ZOLGuiBasicLawPanel::RefreshPanelButtons()
{
    // The test relies on the enumerators from Constant to Implicit being contiguous. Outside that
    // range, as with None, the literals and the selector keep their state.
    if (_Type >= Type::Constant && _Type <= Type::Implicit) {
        const bool usesBothEnds = _Type == Type::Linear || _Type == Type::SType;
        // Constant activates the start literal alone, Linear and SType activate both, and Advanced
        // and Implicit activate neither. LiteralValueChanged reads this activity to skip needless
        // redraws.
        SetActivity(_Start.parameter, usesBothEnds || _Type == Type::Constant);
        SetActivity(_End.parameter, usesBothEnds);
        if (_Selector) {
            _Selector->SetSensitivity(SensitiveIf(_Type == Type::Advanced));
            SetSelected(*_Selector, _Type == Type::Advanced);
        }
        ShowLawElement();
    }
    if (_InversionButton)
        _InversionButton->SetState(CheckedIf(_Inverted));
}

// Saves the view before drawing and restores it afterwards, so a change of step or direction does
// not lose the user's framing.
void ZOLGuiBasicLawPanel::RedrawInPlace()
{
    _Viewer->SaveViewpoint();
    DrawLawViewer(true);
    _Viewer->DisplayPreviousViewpoint();
}

void ZOLGuiBasicLawPanel::SendNotifToFather(Event event)
{
    if (_NotificationsOn)
        SendNotification(GetFather(), _Notifications[event].Get());
}

void ZOLGuiBasicLawPanel::UpdateDrawing(Type type)
{
    // The exchange stores the new type and compares it with the old one in one go. An unchanged
    // type refreshes the buttons but neither redraws nor notifies.
    const bool changed = std::exchange(_Type, type) != type;
    RefreshPanelButtons();
    if (!changed)
        return;
    DeleteImplicitLawCreationFrame();
    // The frame is built with an empty list here. Filling it needs the integrated law and is done
    // by RefreshPanel.
    if (_Type == Type::Implicit)
        BuildImplicitLawCreationFrame();
    DrawLawViewer(true);
    SendNotifToFather(ChangeLawType);
}

void ZOLGuiBasicLawPanel::InverseCB(ZOLCommand*, ZOLNotification*, void*)
{
    _Inverted = _InversionButton->IsChecked();
    RedrawInPlace();
    SendNotifToFather(InvertLaw);
}

// The step affects only how the curve is drawn, so the father is not notified.
void ZOLGuiBasicLawPanel::LawStepIsEdited(ZOLCommand*, ZOLNotification*, void*)
{
    _Step = _StepEditor->GetValue();
    RedrawInPlace();
}

void ZOLGuiBasicLawPanel::ManageBasicLawPanelClose(ZOLCommand*, ZOLNotification*, void*)
{
    // Passes the closing on to the father's window as a close notification.
    SendNotification(GetFatherWindow(), GetDiaCLOSENotification());
}

void ZOLGuiBasicLawPanel::LiteralValueChanged(ZOLNotification* notification)
{
    const auto* change = ZOLSysDynamicCast<ZOLParmNotification>(notification);
    // Other kinds of notification carry no parameter to examine and are ignored.
    if (!change)
        return;
    // The present type does not use an inactive literal.
    const ZOLICkeParm_var literal = change->GetInterfaceObject();
    if (!literal || literal->GetLiteralActivity())
        DrawLawViewer(true);
}
