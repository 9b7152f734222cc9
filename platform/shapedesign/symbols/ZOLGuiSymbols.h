#pragma once

// Ready-made feedback. Each symbol shows itself in the editor that is current when it is made, in the coordinates of
// the part, until `RequestDelayedDestruction`.

#include "platform/command/ZOLCommand.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/scene/ZOLBagRep.h"

#include <utility>

class ZOLDlgContextualMenu;
class ZOLISO;
ZOL_HANDLE(ZOLSt3DISO);

/// What the symbols share: one bag in the interactive set, which imposes its colour.
class ZOL_API ZOLGuiBagSymbol : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLGuiBagSymbol);

    ~ZOLGuiBagSymbol() override;
    void RequestDelayedDestruction() override;

    void SetColor(unsigned index);
    void SetNoPick(ZOLPickMode mode);

protected:
    ZOLGuiBagSymbol(ZOLCommand* father, unsigned colour);

    ZOL3DBagRep& GetBag() const { return *_Bag; }
    void Display();

private:
    void Erase();

    ZOLSysWeakRef<ZOLISO> _ISO;
    ZOL3DBagRep_var _Bag;
    ZOLSt3DISO_var _Element;
};

/// Shows bodies in thick red lines.
class ZOL_API ZOLGuiBodyInErrorSymbol : public ZOLGuiBagSymbol
{
    ZOL_DECLARE_CLASS(ZOLGuiBodyInErrorSymbol);

    explicit ZOLGuiBodyInErrorSymbol(ZOLCommand* father = nullptr) : ZOLGuiBagSymbol(father, ZOLColour::Red) {}

    /// Replaces what is shown; null bodies are passed over.
    void SetBodies(const ZOLListPtrZOLBody& bodies);
};

/// A label at the middle of a feature. It cannot be picked.
class ZOL_API ZOLGuiTextSymbol : public ZOLGuiBagSymbol
{
    ZOL_DECLARE_CLASS(ZOLGuiTextSymbol);

    explicit ZOLGuiTextSymbol(ZOLCommand* father = nullptr);

    /// Both take effect at the next `Show`.
    void SetText(ZOLUnicodeString text) { _Text = std::move(text); }
    void SetReferenceSpec(ZOLISpecObject_var feature) { _Feature = std::move(feature); }
    /// Nothing shows for a feature without a result.
    void Show();

private:
    ZOLUnicodeString _Text;
    ZOLISpecObject_var _Feature;
};

/// Sent by a symbol whose contextual menu is about to open, so that its father can fill the menu.
class ZOL_API ZOLHUXUIContextNotification : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLHUXUIContextNotification);

    /// Null once the viewer that the menu belongs to is closed.
    ZOLDlgContextualMenu* GetContextualMenu() const;
    void SetContextualMenu(ZOLDlgContextualMenu* menu);

private:
    ZOLSysWeakRef<ZOLDlgContextualMenu> _Menu;
};
