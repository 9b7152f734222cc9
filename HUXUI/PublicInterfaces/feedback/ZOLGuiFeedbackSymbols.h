#pragma once

#include "Quillon.h"

#include "platform/command/ZOLCommand.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/scene/ZOLBagRep.h"

#include <optional>

class ZOLISO;
ZOL_HANDLE(ZOL3DFixedArrowGP);
ZOL_HANDLE(ZOL3DVisuHandle);
ZOL_HANDLE(ZOLHUXUIContextNotification);
ZOL_HANDLE(ZOLSt3DISO);

/// What the symbols share. A symbol lives in the editor that is current when it is made; without one it only stores
/// what it is given. Its father makes it with `new` and ends it with `RequestDelayedDestruction`, which takes it off
/// the screen at once.
class QUILLON_API ZOLGuiFeedbackSymbol : public ZOLCommand
{
public:
    ~ZOLGuiFeedbackSymbol() override;
    void RequestDelayedDestruction() override;

protected:
    explicit ZOLGuiFeedbackSymbol(ZOLCommand* father);

    /// Removes what the symbol shows, for good.
    virtual void Destroy();
    /// Shows the representation in place of the one before.
    void Display(const ZOL3DRep_var& rep);

    ZOLSysWeakRef<ZOLISO> _ISO;

private:
    ZOLSt3DISO_var _Element;
};

/// A symbol of a coupling, with the number by which its father knows it.
class QUILLON_API ZOLGuiNumberedSymbol : public ZOLGuiFeedbackSymbol
{
public:
    ZOLStatus SetId(int id);
    /// Writes 0 and fails when none was set.
    ZOLStatus GetId(int& id) const;

protected:
    using ZOLGuiFeedbackSymbol::ZOLGuiFeedbackSymbol;

private:
    std::optional<int> _Id;
};

/// The coupling points on one element: its edges, dashed, and a marker on each point. It shows once it has a body.
class QUILLON_API ZOLGuiCouplingPointSymbol : public ZOLGuiNumberedSymbol
{
public:
    explicit ZOLGuiCouplingPointSymbol(ZOLCommand* father = nullptr) : ZOLGuiNumberedSymbol(father) {}

    /// Kind 1 is marked by a square, 2 by a ring and 3 by a diamond; a point without one of these gets no marker.
    ZOLStatus SetPoints(const ZOLListValZOLMathPoint& points, const ZOLRawCollint& kinds);
    ZOLStatus SetBody(const ZOLBody_var& body);
    void SetNoPick(ZOLPickMode mode);

protected:
    ZOLStatus UpdateRep();

private:
    ZOLListValZOLMathPoint _Points;
    ZOLRawCollint _Kinds;
    ZOLBody_var _Body;
    ZOLPickMode _PickMode = ZOLPickMode::Pickable;
};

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

/// An arrow that keeps its size on the screen. It shows from construction on, and sends nothing.
class QUILLON_API ZOLGuiDirectionSymbol : public ZOLGuiFeedbackSymbol
{
public:
    ZOLGuiDirectionSymbol(ZOLCommand* father, const ZOLMathDirection& direction, const ZOLMathPoint& origin);

    /// The text appears when the viewer next draws.
    void AssociateText(const ZOLUnicodeString& text);

protected:
    void Destroy() override;

private:
    ZOL3DFixedArrowGP_var _Arrow;
};
