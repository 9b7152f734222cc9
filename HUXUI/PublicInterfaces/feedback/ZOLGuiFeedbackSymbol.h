#pragma once

#include "Quillon.h"

#include "platform/command/ZOLCommand.h"
#include "platform/scene/ZOLRep.h"

#include <optional>

class ZOLCell;
class ZOLISO;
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

    void ForgetId() { _Id.reset(); }
    static ZOL3DRep_var DashedRepOf(ZOLCell* cell, unsigned thickness);

private:
    std::optional<int> _Id;
};
