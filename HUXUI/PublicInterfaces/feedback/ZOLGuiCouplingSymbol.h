#pragma once

#include "feedback/ZOLGuiFeedbackSymbol.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"

ZOL_HANDLE(ZOL3DBagRep);
ZOL_HANDLE(ZOL3DVisuHandle);
ZOL_HANDLE(ZOLHUXUIContextNotification);

/// The line of one coupling, with a text. A click on it reaches the father as `ZOLActivate`, and a right click as
/// `ZOLHUXUIContextNotification`; the symbol is the sender of both.
class QUILLON_API ZOLGuiCouplingSymbol : public ZOLGuiNumberedSymbol
{
public:
    explicit ZOLGuiCouplingSymbol(ZOLCommand* father);
    ~ZOLGuiCouplingSymbol() override;

    /// The line runs through the features in order. With fewer than two, the line stays as it is.
    ZOLStatus SetCouplingPoints(const ZOLListValZOLISpecObject_var& points);
    ZOLStatus SetText(const ZOLUnicodeString& text);
    void SetNoPick(ZOLPickMode mode);

    void GetContext(ZOLCommand* sender, ZOLNotification* notification, void* data);
    void GetActivate(ZOLCommand* sender, ZOLNotification* notification, void* data);

protected:
    /// Takes the symbol off the screen, and forgets its editor, id, line and pick mode.
    void Init();
    /// Enters the current editor, unless the symbol has its handle already.
    ZOLStatus CreateHandle();
    ZOLStatus UpdateHandle();
    void Destroy() override;

private:
    void FillBag();

    ZOLMathPoint _TextAnchor;
    ZOLMathDirection _TextDirection;
    ZOLUnicodeString _Text;
    ZOL3DVisuHandle_var _Handle;
    ZOL3DBagRep_var _Bag;
    ZOLHUXUIContextNotification_var _ContextNotification;
    ZOLBody_var _LineBody;
    ZOLPickMode _PickMode = ZOLPickMode::Pickable;
};
