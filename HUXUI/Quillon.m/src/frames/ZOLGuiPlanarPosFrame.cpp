// The frame's life, its switches, and the transformation that it edits.

#include "frames/ZOLGuiPlanarPosFrame.h"

#include "command/ZOLHUXUIStateCommand.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLError.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/positioning/ZOLHUXUIFrameDirection.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <utility>

namespace {

// The transformation numbers its four coordinate literals from 1.

int XIndexOf(int system)
{
    // x is literal 1 for system 0 and literal 3 for system 1.
    return 2 * system + 1;
}

int YIndexOf(int system)
{
    // y is literal 2 for system 0 and literal 4 for system 1.
    return 2 * system + 2;
}

// Having a father is the test for belonging to the model. It decides below whether a component is
// merely forgotten or removed; a null component has no father.
bool HasFather(const ZOLISpecObject_var& component)
{
    return component && component->GetFather();
}

template <class Interface>
void ForgetIfInModel(ZOLVar<Interface>& component)
{
    // Only the handle is dropped and the object stays in the model. A component without a father
    // keeps its handle, so it can still be used or removed later.
    if (HasFather(component))
        component = nullptr;
}

template <class Interface>
void RemoveUnlessInModel(ZOLVar<Interface>& component)
{
    // The field is emptied before the removal, so it never refers to a removed object.
    if (component && !HasFather(component))
        LifeCycleObject_var(std::exchange(component, nullptr))->remove();
}

template <class Interface>
void ReplaceUnlessNull(ZOLVar<Interface>& field, const ZOLVar<Interface>& value)
{
    if (value)
        field = value;
}

bool IsInactive(const ZOLICkeParm_var& literal)
{
    // A missing literal does not count as inactive, so DetachInactiveLiterals leaves its place in
    // the transformation alone.
    return literal && !literal->GetLiteralActivity();
}

ZOLICkeParm_var Deactivated(ZOLICkeParm_var literal)
{
    if (!literal)
        ZOL_ASSERT(0);
    // New literals start inactive; SetTypeOrigine and SetTypeDirection switch on those that are in
    // use.
    literal->SetLiteralActivity(false);
    return literal;
}

} // namespace

bool ZOLGuiPlanarPosFrame::AxisSystem::HasDirection() const
{
    // Having a direction object is not enough, because CompleteComponents creates ones that nobody
    // has filled in yet.
    return direction && direction->IsDirectionDefined();
}

ZOLISpecObject_var ZOLGuiPlanarPosFrame::AxisSystem::GetDirectionElement() const
{
    // A direction given in another way, such as by components, yields null here.
    const bool byElement = direction && direction->GetDirectionType() == ZOLHUXDirectionType::ByElement;
    return byElement ? direction->GetDirectionElement() : nullptr;
}

ZOLHUXUIFrameDirection* ZOLGuiPlanarPosFrame::AxisSystem::GetDirectionFrame() const
{
    const ZOLIHUXFrameDirection_var frames = direction;
    return frames ? frames->GetDirectionFrame() : nullptr;
}

ZOLGuiPlanarPosFrame::ZOLGuiPlanarPosFrame(ZOLHUXUIStateCommand* father, ZOLHUXPPFMode mode)
    : _Command(father), _User(father), _Mode(mode), _Main(mode == ZOLHUXPPFMode::Target ? 1 : 0),
      _Second(mode == ZOLHUXPPFMode::Initial ? 1 : 0)
{
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        _ISO = editor->GetISO();
}

ZOLGuiPlanarPosFrame::~ZOLGuiPlanarPosFrame()
{
    for (const NotificationPair& pair : {_OriginClicked, _DirectionClicked, _ComponentsGiven, {_Hidden, _Switched}})
        for (const ZOLNotification_var& notification : pair)
            ZOLCleaner::DeleteOnTransactionEnd(notification);
    EraseManipulators();
    // Must come before the detaching, because it reloads the literals from the transformation and
    // DetachInactiveLiterals judges those. If the transformation is itself removed here, there is
    // nothing left to detach.
    RemoveUnusedComponents();
    DetachInactiveLiterals();
}

void ZOLGuiPlanarPosFrame::RequestDelayedDestruction()
{
    CleanRep();
    ZOLCommand::RequestDelayedDestruction();
}

void ZOLGuiPlanarPosFrame::Send(const ZOLNotification_var& notification)
{
    SendNotification(_Command.Get(), notification.Get());
}

void ZOLGuiPlanarPosFrame::ReportModification()
{
    if (_User)
        _User->PositioningModified();
}

ZOLStatus ZOLGuiPlanarPosFrame::SetPositionTransfo(const ZOLIHUXPositionTransfo_var& transfo)
{
    // Takes a transformation only while it has none. ResetUsedComponents makes room for another
    // once the current one belongs to the model.
    if (!transfo || _Transfo)
        return kFail;
    _Transfo = transfo;
    for (int system : {0, 1}) {
        ReadLiterals(system);
        _Systems[system].inversion = transfo->GetAxisInversion(NumberOf(system));
        _Systems[system].origin = transfo->GetOriginElement(NumberOf(system));
        _Systems[system].direction = transfo->GetPositionDirection(NumberOf(system));
    }
    // Both calls return at once if _Selected already has the wanted value, so the panel and
    // manipulators are touched only on a real change.
    if (transfo->GetPositionMode() == ZOLHUXPositionMode::Off)
        DisablePositioning();
    else
        EnablePositioning();
    if (_Visu == ZOLHUXPPFVisu::SwapButtonsOnly)
        ShowPositioning();
    return kOk;
}

void ZOLGuiPlanarPosFrame::GetPositionTransfo(ZOLIHUXPositionTransfo_var& transfo)
{
    const ZOLIHUXPrivateFactory_var factory = ZOLGuiBasicUtilitiesServices::GetCurrentHUXPrivateFactory();
    // Made on first demand. Without a factory the field stays null, the Store methods skip their
    // work and the caller receives null.
    if (!_Transfo && factory)
        _Transfo = factory->CreatePositionTransfo(ConvertModeFrameToModel(_Mode));
    StoreLiterals();
    StoreDirection(1);
    StoreDirection(0);
    transfo = _Transfo;
}

ZOLHUXPositionMode ZOLGuiPlanarPosFrame::ConvertModeFrameToModel(ZOLHUXPPFMode mode) const
{
    // The frame's own mode counts only while positioning is switched on; otherwise the
    // transformation is marked Off in either mode.
    if (!_Selected)
        return ZOLHUXPositionMode::Off;
    return mode == ZOLHUXPPFMode::Target ? ZOLHUXPositionMode::BothEdited : ZOLHUXPositionMode::InitialEdited;
}

void ZOLGuiPlanarPosFrame::ReadLiterals(int system)
{
    // Overwrites the fields even with null, unlike CompleteComponents, which keeps what the frame
    // already has.
    _Systems[system].x = _Transfo->GetCoordinateLiteral(XIndexOf(system));
    _Systems[system].y = _Transfo->GetCoordinateLiteral(YIndexOf(system));
    _Systems[system].angle = _Transfo->GetAngleLiteral(NumberOf(system));
}

/// Whatever the panel section edits is taken from the transformation, or else made.
void ZOLGuiPlanarPosFrame::CompleteComponents()
{
    AxisSystem& main = _Systems[_Main];
    // Refreshes the literals of the edited system only, but the directions of both. Where the
    // transformation has no value, the one already in the frame stays.
    if (_Transfo) {
        ReplaceUnlessNull(main.x, _Transfo->GetCoordinateLiteral(XIndexOf(_Main)));
        ReplaceUnlessNull(main.y, _Transfo->GetCoordinateLiteral(YIndexOf(_Main)));
        ReplaceUnlessNull(main.angle, _Transfo->GetAngleLiteral(NumberOf(_Main)));
        for (int system : {0, 1})
            ReplaceUnlessNull(_Systems[system].direction, _Transfo->GetPositionDirection(NumberOf(system)));
    }

    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    if (!factory)
        return;
    // Both systems get a direction, since the direction fields of the panel are created from it.
    for (AxisSystem& system : _Systems)
        if (!system.direction)
            system.direction = factory->CreateDirection();

    // The other layouts have no literal editors, so they need no literals.
    if (_Visu != ZOLHUXPPFVisu::SecondOriginOnTop && _Visu != ZOLHUXPPFVisu::Full)
        return;
    const ZOLIHUXPrivateFactory_var literals = ZOLGuiBasicUtilitiesServices::GetCurrentHUXPrivateFactory();
    // Made with the value 0 and inactive, so a new literal has no effect until the layout decides
    // that the position is given by value.
    if (!main.x)
        main.x = Deactivated(literals->CreateLengthLiteral(0.0, "XPos"));
    if (!main.y)
        main.y = Deactivated(literals->CreateLengthLiteral(0.0, "YPos"));
    if (!main.angle)
        main.angle = Deactivated(literals->CreateAngleLiteral(0.0, "AnglePos"));
}

ZOLStatus ZOLGuiPlanarPosFrame::StoreLiterals()
{
    if (_Transfo) {
        // Only the edited system is written; the literals of the other one remain as the
        // transformation has them.
        _Transfo->SetCoordinateLiteral(_Systems[_Main].x, XIndexOf(_Main));
        _Transfo->SetCoordinateLiteral(_Systems[_Main].y, YIndexOf(_Main));
        _Transfo->SetAngleLiteral(_Systems[_Main].angle, NumberOf(_Main));
    }
    return kOk;
}

void ZOLGuiPlanarPosFrame::StoreDirection(int system)
{
    // System 0 is edited in both modes, system 1 in Target mode only. In Initial mode the call for
    // system 1 therefore changes nothing.
    const bool isEdited = system == 0 || _Mode == ZOLHUXPPFMode::Target;
    if (_Transfo && isEdited && _Systems[system].HasDirection())
        _Transfo->SetPositionDirection(_Systems[system].direction, NumberOf(system));
}

void ZOLGuiPlanarPosFrame::StorePositionMode()
{
    const ZOLHUXPositionMode mode = ConvertModeFrameToModel(_Mode);
    // Compared first, so that a transformation already in the right mode is not modified.
    if (_Transfo && _Transfo->GetPositionMode() != mode)
        _Transfo->SetPositionMode(mode);
}

void ZOLGuiPlanarPosFrame::EnablePositioning()
{
    // Sets the flag and tests its old value in one step. The flag must be true before the rest
    // runs, because StorePositionMode and ShowPositioning both read it.
    if (std::exchange(_Selected, true))
        return;
    StorePositionMode();
    ShowSwitches();
    ArrangeLayout();
    if (_Visu == ZOLHUXPPFVisu::SwapButtonsOnly)
        ShowPositioning();
    else if (_Visu == ZOLHUXPPFVisu::None)
        EraseManipulators();
    else
        CreateManipulators();
}

void ZOLGuiPlanarPosFrame::DisablePositioning()
{
    // Cleared first, so that StorePositionMode below writes Off.
    if (!std::exchange(_Selected, false))
        return;
    if (_Transfo) {
        StorePositionMode();
        // Switches off the literals of both systems, although StoreLiterals then hands back only
        // those of the edited one.
        for (const AxisSystem& system : _Systems)
            for (const ZOLICkeParm_var& literal : {system.angle, system.x, system.y})
                if (literal)
                    literal->SetLiteralActivity(false);
        StoreLiterals();
    }
    HidePositioning();
    ShowSwitches();
    EraseManipulators();
    if (_Visu != ZOLHUXPPFVisu::None)
        CreateManipulators();
}

void ZOLGuiPlanarPosFrame::ChangePosSelection()
{
    if (_Selected)
        DisablePositioning();
    else
        EnablePositioning();
    // Sent here and not by the two methods above, so that switching from SetPositionTransfo does
    // not look like a click of the user.
    Send(_Switched);
}

void ZOLGuiPlanarPosFrame::ShowPositioning()
{
    // The parameters can be opened only while positioning is on.
    if (_Displayed || !_Selected)
        return;
    _Displayed = true;
    RebuildPanel();
}

void ZOLGuiPlanarPosFrame::HidePositioning()
{
    // The flag changes before the rebuild, because the new layout reads it to decide whether to
    // build the parameters. A section already hidden sends no _Hidden.
    if (!std::exchange(_Displayed, false))
        return;
    RebuildPanel();
    Send(_Hidden);
}

void ZOLGuiPlanarPosFrame::ChangePosVisibility()
{
    if (_Displayed)
        HidePositioning();
    else
        ShowPositioning();
}

void ZOLGuiPlanarPosFrame::ResetUsedComponents()
{
    // Applies once the transformation has been taken into the model. The frame then lets go of
    // what the model owns, so its destructor neither removes nor detaches it; while the
    // transformation has no father, nothing is forgotten.
    if (!HasFather(_Transfo))
        return;
    _Transfo = nullptr;
    for (AxisSystem& system : _Systems) {
        ForgetIfInModel(system.direction);
        for (ZOLICkeParm_var* literal : {&system.angle, &system.x, &system.y})
            ForgetIfInModel(*literal);
    }
}

void ZOLGuiPlanarPosFrame::RemoveUnusedComponents()
{
    for (int index : {1, 0}) {
        AxisSystem& system = _Systems[index];
        for (ZOLICkeParm_var* literal : {&system.angle, &system.x, &system.y})
            DeleteLiteralIfUnused(std::exchange(*literal, nullptr));
        if (_Transfo)
            ReadLiterals(index);
    }
    for (AxisSystem& system : _Systems)
        RemoveUnlessInModel(system.direction);
    // Goes last, since the literals above are read from it.
    RemoveUnlessInModel(_Transfo);
}

void ZOLGuiPlanarPosFrame::DetachInactiveLiterals()
{
    if (!_Transfo)
        return;
    for (int system : {1, 0}) {
        // Clears the places of inactive literals only; active and missing ones are left untouched.
        if (IsInactive(_Systems[system].angle))
            _Transfo->SetAngleLiteral(nullptr, NumberOf(system));
        if (IsInactive(_Systems[system].y))
            _Transfo->SetCoordinateLiteral(nullptr, YIndexOf(system));
        if (IsInactive(_Systems[system].x))
            _Transfo->SetCoordinateLiteral(nullptr, XIndexOf(system));
    }
}
