/*
 * Shows a coupling as a dashed line through its points with a text label, inside a handle that
 * reacts to the mouse. The setters store their values and go through UpdateHandle, which refills
 * one bag and tells the viewer. Context and activation events on the handle are sent on to the
 * father command. The line is a temporary body owned by the symbol, removed when it is replaced or
 * the symbol is destroyed.
 */
#include "feedback/ZOLGuiCouplingSymbol.h"

#include "LabelDirection.h"
#include "TemporaryBody.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/ZOLVisuHandle.h"
#include "platform/geometry/ZOLTopOperators.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/symbols/ZOLGuiSymbols.h"

namespace {

// Points without a body are left out of the line. The result is null without a current factory;
// otherwise the caller has to remove the body.
ZOLBody* BuildLineThrough(const ZOLListValZOLISpecObject_var& points)
{
    ZOLListPtrZOLBody bodies;
    for (const ZOLISpecObject_var& point : points) {
        if (ZOLBody* body = ZOLGmoUtilitiesBody::GetFirstBody(point))
            bodies.Append(body);
    }
    const ZOLVar<ZOLIBasicBodyFactory> factory = QuillonServices::GetCurrentGeoFactory();
    return factory ? factory->CreatePolyline(bodies, ZOLTopData()) : nullptr;
}

} // namespace

ZOLGuiCouplingSymbol::ZOLGuiCouplingSymbol(ZOLCommand* father) : ZOLGuiNumberedSymbol(father)
{
    CreateHandle();
}

ZOLGuiCouplingSymbol::~ZOLGuiCouplingSymbol()
{
    ZOLGuiCouplingSymbol::Destroy();
}

void ZOLGuiCouplingSymbol::Init()
{
    // With the handle gone, UpdateHandle draws nothing until CreateHandle has run again.
    ZOLGuiCouplingSymbol::Destroy();
    ForgetId();
    _PickMode = ZOLPickMode::Pickable;
}

ZOLStatus ZOLGuiCouplingSymbol::CreateHandle()
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    // An existing handle is kept, so a repeated call adds no second element or callbacks. Having
    // no viewer counts as success too, and the symbol then stays invisible.
    if (_Handle || !editor || !editor->GetISO())
        return kOk;
    _ISO = editor->GetISO();
    _Bag = ZOL3DBagRep::CreateRep();
    _Bag->SetMatrix(ZOL4x4Matrix(editor->GetModelMatrix()));
    _Handle = MakeComponent<ZOL3DVisuHandle>(this, "handle", _Bag);
    _ISO->AddElement(_Handle);
    AddAnalyseNotificationCB(_Handle.Get(), ZOLManipulator::GetZOLContext(), &ZOLGuiCouplingSymbol::GetContext);
    AddAnalyseNotificationCB(_Handle.Get(), ZOLManipulator::GetZOLActivate(), &ZOLGuiCouplingSymbol::GetActivate);
    return kOk;
}

void ZOLGuiCouplingSymbol::Destroy()
{
    if (_Handle) {
        // The callbacks and the viewer element are both looked up through _Handle, so they must go
        // before it is cleared.
        RemoveCallbacksOn(_Handle.Get());
        if (_ISO)
            _ISO->RemoveElement(_Handle);
        _Handle->SetFather(nullptr);
        _Handle = nullptr;
        _Bag = nullptr;
    }
    RemoveTemporaryBody(_LineBody);
    // The base class clears _ISO, so this has to follow the removal of the handle from the viewer.
    ZOLGuiFeedbackSymbol::Destroy();
}

ZOLStatus ZOLGuiCouplingSymbol::SetCouplingPoints(const ZOLListValZOLISpecObject_var& points)
{
    if (points.Size() >= 2) {
        RemoveTemporaryBody(_LineBody);
        _LineBody = BuildLineThrough(points);
    }
    if (_LineBody) {
        ZOLMathDirection normal;
        _TextAnchor = ZOLMathO;
        ZOLGmoUtilitiesBody::GetFirstCellCenterAndNormal(_LineBody.Get(), _TextAnchor, normal);
        _TextDirection = TurnedAcross(_TextDirection, normal);
    }
    return UpdateHandle();
}

ZOLStatus ZOLGuiCouplingSymbol::SetText(const ZOLUnicodeString& text)
{
    _Text = text;
    return UpdateHandle();
}

void ZOLGuiCouplingSymbol::SetNoPick(ZOLPickMode mode)
{
    _PickMode = mode;
    UpdateHandle();
}

ZOLStatus ZOLGuiCouplingSymbol::UpdateHandle()
{
    if (!_Handle || !_ISO)
        return kOk;
    // The handle was built around this bag, so the bag is emptied and refilled rather than
    // replaced. Without a line it stays empty, and the text vanishes as well.
    _Bag->Empty();
    if (_LineBody)
        FillBag();
    _ISO->UpdateElement(_Handle);
    return kOk;
}

void ZOLGuiCouplingSymbol::FillBag()
{
    constexpr unsigned kThickness = 2;
    constexpr int kLeaderLength = 6;
    constexpr int kLedgeLength = 3;
    _Bag->SetColor(ZOLColour::Green);
    _Bag->SetPickMode(_PickMode);
    _Bag->SetInheritanceMode(ZOLInheritance::Everything);

    // Faces take precedence over edges. A body with three edges and no face gives three dashed
    // lines; with one face, that face alone is drawn.
    const ZOLListPtrZOLCell faces = _LineBody->GetAllCells(2);
    for (ZOLCell* cell : faces.IsEmpty() ? _LineBody->GetAllCells(1) : faces)
        _Bag->AddChild(DashedRepOf(cell, kThickness));

    const auto label = MakeComponent<ZOLGuiTextSymbolGP>(_TextAnchor, _TextDirection, kLeaderLength, kLedgeLength);
    label->AssociateText(_Text);
    // It takes its colour and its pick mode from the bag.
    _Bag->AddChild(ZOL3DCustomRep::CreateRep(label, ZOLGraphicAttributeSet().SetThickness(kThickness)));
}

void ZOLGuiCouplingSymbol::GetContext(ZOLCommand*, ZOLNotification* notification, void*)
{
    const auto* context = ZOLSysDynamicCast<ZOLContext>(notification);
    if (!context)
        return;
    // One notification is created on first use and reused; its menu is replaced before each
    // sending, so no menu from an earlier click is passed on.
    if (!_ContextNotification)
        _ContextNotification = MakeComponent<ZOLHUXUIContextNotification>();
    _ContextNotification->SetContextualMenu(context->GetContextualMenu());
    SendNotification(GetFather(), _ContextNotification.Get());
}

void ZOLGuiCouplingSymbol::GetActivate(ZOLCommand*, ZOLNotification* notification, void*)
{
    SendNotification(GetFather(), notification);
}
