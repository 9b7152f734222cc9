#pragma once

#include "preview/ZOLHUXUIObjectAgent.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/scene/ZOL3DPrimitives.h"

class ZOLISO;

/// One solution of a preview command in the viewer, with its number. A click on it is reported to the command.
class ZOLHUXUIPreviewSite : public ZOLHUXUIObjectAgent
{
    ZOL_DECLARE_CLASS(ZOLHUXUIPreviewSite);

    ZOLHUXUIPreviewSite(const ZOLString& name, ManipulationStyle first, ManipulationStyle second);

    void SetBody(ZOLBody* body, int number);
    void GetBodyAndNumber(ZOLBody*& body, int& number) const;

    bool IsActivated() const { return _Activated; }
    void ResetActivated() { _Activated = false; }

    /// Whether this is not the current solution. It shows at the next refresh.
    void SetIsOther(bool other) { _IsOther = other; }
    void RefreshColour(bool redraw);
    void RefreshLabel(bool redraw);
    void Redraw();

    void ActivateMan(ZOLCommand* sender, ZOLNotification* notification, void* data) override;
    void Context(ZOLCommand* sender, ZOLNotification* notification, void* data) override;
    ZOL3DRep_var BuildSpec3DRep() override;

private:
    /// Returns how many cells the body has of that dimension.
    int AddCells(int dimension);
    void AddLabel();

    bool _IsOther = true;
    bool _Activated = false;
    int _SolutionNumber = 0;
    ZOLSysWeakRef<ZOLBody> _Body;
    ZOL3DBagRep_var _SiteRep;
    ZOLVar<ZOLGuiTextSymbolGP> _Label;
    ZOLSysWeakRef<ZOLISO> _InteractiveSet;
};
