// The frame's handles and its feedback in the viewer.

#include "frames/ZOLGuiPlanarPosFrame.h"

#include "DestroyLater.h"
#include "command/ZOLHUXUIStateCommand.h"

#include "platform/editor/viewer/ZOLAuiDragHandles.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/symbols/ZOLGuiSymbols.h"

#include <utility>

namespace {

constexpr double kRotatorArm = 15.0;
constexpr double kRotatorStep = 1.0;
constexpr int kArrowLength = 15;
constexpr int kArrowHead = 5;
constexpr unsigned kArrowOpacity = 0xB3;
constexpr unsigned kProfileThickness = 2;
constexpr double kFullTurn = 360.0;

void Store(const ZOLIParmAsStored_var& literal, double value)
{
    if (literal)
        literal->SetStoredValue(value);
}

// Null handles are accepted because the freeze mode is also updated by SetElement, which can run
// when no handles have been created.
void SetFrozen(ZOLAuiBasicHandle* handle, bool frozen)
{
    if (handle && frozen)
        handle->Freeze();
    else if (handle)
        handle->UnFreeze();
}

} // namespace

// Gives each event of each system its own number, which Subscribe hands to `_User` and
// UpdateManipulators compares again. End has one code for both systems, because its treatment does
// not depend on the system.
int ZOLGuiPlanarPosFrame::CodeOf(HandleEvent event, int system)
{
    constexpr int kRotatorEvents = 4;
    const int code = static_cast<int>(event);
    if (event == HandleEvent::End)
        return code;
    // The step is 1 for translations and 4 for rotators, as there are four rotator events per
    // system. TurnX of system 1 is thus the value of TurnX plus 4, past the four codes of system
    // 0.
    return code + system * (event == HandleEvent::Translate ? 1 : kRotatorEvents);
}

ZOLUnicodeString ZOLGuiPlanarPosFrame::GetFatherText(const char* key, ZOLUnicodeString defaultText) const
{
    if (_Command)
        _Command->getResourceValue(key, defaultText);
    return defaultText;
}

// System 0 reads the initial axis and any other index the target axis. It fails without a command,
// or when the command's feature does not provide the positioner interface.
ZOLStatus ZOLGuiPlanarPosFrame::GetDefaultAxis(int system, ZOLMathAxis& axis) const
{
    const ZOLIHUXDefaultPositioner_var positioner = _Command ? _Command->GiveMyFeature() : nullptr;
    if (!positioner)
        return kFail;
    return system == 0 ? positioner->GetInitialAxis(axis) : positioner->GetTargetAxis(axis);
}

ZOLMathAxis ZOLGuiPlanarPosFrame::GetPlacedAxis(int system) const
{
    // While the inputs do not make sense, the handles wait on the default axis system.
    ZOLMathAxis axis(GetManipPlane(system));
    if (_Transfo && system == 0)
        _Transfo->ComputeFirstAxis(axis);
    else if (_Transfo)
        _Transfo->ComputeSecondAxis(axis);
    return axis;
}

// This plane comes from the default axis system and not from the placed one, so it stays put
// during a drag and can serve as the fixed frame for the translator's coordinates.
ZOLMathPlane ZOLGuiPlanarPosFrame::GetManipPlane(int system) const
{
    ZOLMathAxis axis;
    GetDefaultAxis(system, axis);
    return axis.GetPlane();
}

// Draws the arrows of both default axis systems, then adds handles where HasHandles allows them.
// Both axes are fetched before CleanRep, so a failure leaves the present drawing untouched.
ZOLStatus ZOLGuiPlanarPosFrame::CreateManipulators()
{
    ZOLMathAxis initial;
    ZOLMathAxis target;
    if (!_Transfo || Failed(GetDefaultAxis(0, initial)) || Failed(GetDefaultAxis(1, target)))
        return kFail;
    CleanRep();
    // Where the rotators name the axes, the arrows do not name them again.
    const bool handled[] = {HasHandles(0), HasHandles(1)};
    DrawPlaneAxis(initial, ZOLColour::Handle, !handled[0]);
    DrawPlaneAxis(target, ZOLColour::Handle, !handled[1]);
    // The second system never has handles unless the main one has, so returning here skips nothing
    // that should be created.
    if (!handled[_Main])
        return kOk;
    CreateSingleAxisSystemManipulator(_Main);
    if (_Second != _Main && handled[_Second])
        CreateSingleAxisSystemManipulator(_Second);
    ManageManipFreezeMode();
    return kOk;
}

// The main system has handles whenever the frame is selected in a known mode. The second one also
// needs mode Target and a display that is not reduced to the swap buttons.
bool ZOLGuiPlanarPosFrame::HasHandles(int system) const
{
    if (!_Selected || !IsKnownMode())
        return false;
    return system == _Main || (_Mode == ZOLHUXPPFMode::Target && _Visu != ZOLHUXPPFVisu::SwapButtonsOnly);
}

void ZOLGuiPlanarPosFrame::Subscribe(ZOLAuiBasicHandle* handle, ZOLNotification* notification, HandleEvent event,
                                     int system)
{
    if (_User)
        _User->SubscribeToManipulator(handle, notification, CodeOf(event, system));
}

// Creates the three handles on the first call and only repositions them on later ones. They are
// made together, so testing the translator answers for the rotators too.
void ZOLGuiPlanarPosFrame::CreateSingleAxisSystemManipulator(int index)
{
    AxisSystem& system = _Systems[index];
    if (!system.translator) {
        system.translator = CreateTranslator(index);
        system.xRotator = CreateRotator("X", ZOLAuiVisuMode::Leading, HandleEvent::TurnX, HandleEvent::InvertX, index);
        system.yRotator = CreateRotator("Y", ZOLAuiVisuMode::Default, HandleEvent::TurnY, HandleEvent::InvertY, index);
    }
    system.translator->SetTranslationPlane(GetManipPlane(index));
    PositionPlaneTranslator(index);
    PositionRotators(index);
    // The profile is added under `_AxesRep`, so DrawPlaneAxis must have run before this point, as
    // it does in CreateManipulators.
    if (index == 1 && _Mode == ZOLHUXPPFMode::Target)
        UpdatePositionedProfileRep();
}

ZOLAuiPlaneTranslator* ZOLGuiPlanarPosFrame::CreateTranslator(int system)
{
    auto* translator = new ZOLAuiPlaneTranslator(_Command.Get(), "PlaneTranslator");
    translator->Initialize();
    translator->Set2DVisuMode(ZOLAuiVisuMode::Default);
    translator->SetLabel(system == 0 ? GetFatherText("InitialAxisName", "Initial axis system")
                                     : GetFatherText("TargetAxisName", "Target axis system"));
    translator->SetAnchorPoint(ZOLAnchorPoint::BaseLeft);
    Subscribe(translator, translator->GetModifyNotification(), HandleEvent::Translate, system);
    Subscribe(translator, translator->GetEndManipulateNotification(), HandleEvent::End, system);
    return translator;
}

ZOLAuiRotator* ZOLGuiPlanarPosFrame::CreateRotator(const char* axisName, ZOLAuiVisuMode look, HandleEvent turn,
                                                   HandleEvent invert, int system)
{
    auto* rotator = new ZOLAuiRotator(_Command.Get(), "Rotator", kRotatorStep);
    rotator->Initialize();
    rotator->Set2DVisuMode(look);
    rotator->SetLabel(GetFatherText(axisName, axisName));
    rotator->SetRulersVisibility(true);
    rotator->SetRulersDeltaMode(false);
    rotator->SetRulerSnapMode(true);
    // Dragging sends the modify notification and becomes a turn; the edit notification becomes an
    // inversion of the axis.
    Subscribe(rotator, rotator->GetModifyNotification(), turn, system);
    Subscribe(rotator, rotator->GetEditNotification(), invert, system);
    Subscribe(rotator, rotator->GetEndManipulateNotification(), HandleEvent::End, system);
    return rotator;
}

void ZOLGuiPlanarPosFrame::PositionPlaneTranslator(int system)
{
    _Systems[system].translator->SetPosition(GetPlacedAxis(system).GetOrigin());
    _Systems[system].translator->RefreshRep();
}

// Places both rotators around the third direction of the placed axis system. It returns early for
// a system without rotators, so callers may pass either index.
void ZOLGuiPlanarPosFrame::PositionRotators(int index)
{
    const AxisSystem& system = _Systems[index];
    ZOLMathAxis reference;
    if (!system.xRotator || !_Transfo || Failed(GetDefaultAxis(index, reference)))
        return;
    const ZOLMathAxis placed = GetPlacedAxis(index);
    const bool byAngle = !system.HasDirection();
    const auto place = [&](ZOLAuiRotator& rotator, const ZOLMathVector& arm, ZOLHUXAxisInversionMode axis) {
        rotator.SetRotationLine({placed.GetOrigin(), placed.GetThirdDirection()});
        rotator.SetOrigin(placed.GetOrigin() + kRotatorArm * arm);
        if (byAngle)
            rotator.SetAngle(ZOLStoredValueOf(system.angle));
        rotator.Set2DVisuMode(byAngle && Inverts(system.inversion, axis) ? ZOLAuiVisuMode::Inverted
                                                                         : ZOLAuiVisuMode::Direct);
        rotator.RefreshRep();
    };
    // With an angle, the arms start from the default axes and SetAngle turns them. Starting from
    // placed axes already turned by 30 degrees would add the 30 a second time and show 60. With a
    // direction element no angle is set, so the placed axes are used directly.
    const ZOLMathAxis& arms = byAngle ? reference : placed;
    place(*system.xRotator, arms.GetFirstDirection(), ZOLHUXAxisInversionMode::X);
    place(*system.yRotator, arms.GetSecondDirection(), ZOLHUXAxisInversionMode::Y);
}

/// Handles write the literals of the main axis system, so they are free only where no element overrules those.
void ZOLGuiPlanarPosFrame::ManageManipFreezeMode()
{
    for (int index : {0, 1}) {
        const AxisSystem& system = _Systems[index];
        const bool isSecond = index != _Main;
        // A main system with an origin element but no direction has its translator frozen and its
        // rotators free. Handles of the second system are always frozen.
        SetFrozen(system.translator, isSecond || system.origin);
        SetFrozen(system.xRotator, isSecond || system.HasDirection());
        SetFrozen(system.yRotator, isSecond || system.HasDirection());
    }
}

// Entry point for the codes given out by Subscribe. Moves only write literals and redraw, and the
// modification is reported once, on End; an inversion has no drag to wait for and reports at once.
void ZOLGuiPlanarPosFrame::UpdateManipulators(int code)
{
    if (!IsKnownMode())
        return;
    if (code == static_cast<int>(HandleEvent::End))
        return ReportModification();
    for (int index : {0, 1}) {
        const AxisSystem& system = _Systems[index];
        if (code == CodeOf(HandleEvent::Translate, index))
            ManageTranslatorMove(index);
        else if (code == CodeOf(HandleEvent::TurnX, index))
            ManageRotatorMove(system.xRotator, system.yRotator, system.angle);
        else if (code == CodeOf(HandleEvent::TurnY, index))
            ManageRotatorMove(system.yRotator, system.xRotator, system.angle);
        else if (code == CodeOf(HandleEvent::InvertX, index))
            ManageRotatorInversion(ZOLHUXAxisInversionMode::X, index);
        else if (code == CodeOf(HandleEvent::InvertY, index))
            ManageRotatorInversion(ZOLHUXAxisInversionMode::Y, index);
    }
}

void ZOLGuiPlanarPosFrame::ManageTranslatorMove(int index)
{
    const AxisSystem& system = _Systems[index];
    if (!system.translator)
        return;
    system.translator->UpdatePosition();
    system.translator->RefreshRep();
    double u = 0;
    double v = 0;
    // `u` and `v` are the coordinates in the default plane, and they are stored as the literals x
    // and y. This precedes PositionRotators, which computes the placed axes again.
    Projection(system.translator->GetPosition(), GetManipPlane(index), u, v);
    Store(system.x, u);
    Store(system.y, v);
    PositionRotators(0);
    PositionRotators(1);
}

// Both rotators of a system show one angle, so the one that was not dragged is turned to match
// before the shared literal is written.
void ZOLGuiPlanarPosFrame::ManageRotatorMove(ZOLAuiRotator* moved, ZOLAuiRotator* other, const ZOLICkeParm_var& literal)
{
    if (!moved || !other)
        return;
    moved->UpdatePosition();
    moved->RefreshRep();
    // A negative angle is shifted by one turn: -90 is stored as 270, while 45 stays 45.
    const double angle = moved->GetAngle() < 0.0 ? moved->GetAngle() + kFullTurn : moved->GetAngle();
    other->SetAbsAngle(angle);
    other->RefreshRep();
    Store(literal, angle);
}

void ZOLGuiPlanarPosFrame::ManageRotatorInversion(ZOLHUXAxisInversionMode axis, int system)
{
    // The exclusive or toggles one axis and leaves the other alone, so inverting the same axis
    // twice restores the earlier mode.
    const ZOLHUXAxisInversionMode mode{static_cast<int>(_Systems[system].inversion) ^ static_cast<int>(axis)};
    SetSwapAxes(mode, system);
    // `_Transfo` is written only if it holds a different mode, which spares it a change without
    // effect.
    if (_Transfo && _Transfo->GetAxisInversion(NumberOf(system)) != mode)
        _Transfo->SetAxisInversion(mode, NumberOf(system));
    ReportModification();
}

void ZOLGuiPlanarPosFrame::DrawPlaneAxis(const ZOLMathAxis& axis, unsigned colour)
{
    DrawPlaneAxis(axis, colour, true);
}

void ZOLGuiPlanarPosFrame::DrawPlaneAxis(const ZOLMathAxis& axis, unsigned colour, bool named)
{
    // The representation and its viewer object are created on the first call and shared by the
    // later ones, so the arrows of both systems are removed together.
    if (!_AxesRep) {
        _AxesRep = ZOL3DBagRep::CreateRep();
        _AxesObject = MakeComponent<ZOLSt3DISO>(_AxesRep);
    }
    const auto attributes = ZOLGraphicAttributeSet().SetColour(colour).SetTransparent(true).SetOpacity(kArrowOpacity);
    const ZOL3DCustomRep_var arrows = ZOL3DCustomRep::CreateRep();
    for (const auto& [name, direction] : {std::pair("X", axis.GetFirstDirection()), {"Y", axis.GetSecondDirection()}}) {
        const auto arrow = MakeComponent<ZOL3DFixedArrowGP>(ZOLMathPointf(axis.GetOrigin()), ZOLMathVectorf(direction),
                                                            kArrowLength, kArrowHead);
        if (named)
            arrow->AssociateText(GetFatherText(name, name));
        arrows->AddGP(arrow, attributes);
    }
    _AxesRep->AddChild(arrows);
    if (_ISO)
        _ISO->AddElement(_AxesObject.Get());
}

// Shows the first body of `_Transfo` in blue with a text label. Without a body neither is created;
// with a body that yields no representation, the label still appears.
void ZOLGuiPlanarPosFrame::UpdatePositionedProfileRep()
{
    const ZOLI3DGeoVisu_var body = ZOLGmoUtilitiesBody::GetFirstBody(_Transfo);
    if (!body)
        return;
    if (const ZOL3DRep_var rep = body->BuildRep()) {
        rep->SetColor(ZOLColour::Blue);
        rep->SetInheritanceMode(ZOLInheritance::AllColours);
        rep->SetThickness(kProfileThickness);
        rep->SetInheritanceMode(ZOLInheritance::Thickness);
        _AxesRep->AddChild(rep);
        if (_ISO)
            _ISO->UpdateElement(_AxesObject.Get());
    }
    auto* label = new ZOLGuiTextSymbol(_Command.Get());
    label->SetText(GetFatherText("TextOnPositionedElement", "Positioned element"));
    label->SetColor(ZOLColour::Blue);
    label->SetReferenceSpec(_Transfo);
    label->Show();
    // The label is kept so that CleanRep can destroy it. CreateManipulators calls CleanRep first,
    // so the pointer to an earlier label is not overwritten before that label is released.
    _ProfileLabel = label;
}

void ZOLGuiPlanarPosFrame::CleanRep()
{
    // The viewer finds the drawing by this object, so it is removed there before the handle is
    // cleared. Clearing `_AxesRep` makes the next DrawPlaneAxis start from an empty
    // representation.
    if (_AxesObject && _ISO)
        _ISO->RemoveElement(_AxesObject.Get());
    _AxesObject = nullptr;
    _AxesRep = nullptr;
    DestroyLater(_ProfileLabel);
}

void ZOLGuiPlanarPosFrame::EraseManipulators()
{
    for (AxisSystem& system : _Systems) {
        DestroyLater(system.translator);
        DestroyLater(system.xRotator);
        DestroyLater(system.yRotator);
    }
    CleanRep();
}
