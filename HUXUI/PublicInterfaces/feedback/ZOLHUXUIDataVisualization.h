#pragma once

#include "Quillon.h"

#include "platform/command/ZOLCommand.h"
#include "platform/math/ZOLMathPoint.h"

#include <vector>

class ZOLISO;
ZOL_HANDLE(ZOLHUXUIDataVisuColorMap);
ZOL_HANDLE(ZOLHUXUIDataVisuPoint);
ZOL_HANDLE(ZOLHUXUIDataVisuRep);
ZOL_HANDLE(ZOLModelForRep3D);

/// A cloud of values at points, each drawn in the colour of the domain that its value falls into, with a legend in
/// which the user adds, removes, recolours and hides domains.
///
/// Give it its scale, its domain count (without which there is no legend), its title and its points, then `Show` it.
/// Later changes appear at `Update`. Its father ends it with `RequestDelayedDestruction`.
///
/// The whole legend stays in the viewer: its domains go into columns when they are too many for its height, and it is
/// drawn smaller when even those are too wide.
class QUILLON_API ZOLHUXUIDataVisualization : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLHUXUIDataVisualization);

    explicit ZOLHUXUIDataVisualization(ZOLCommand* father);
    ~ZOLHUXUIDataVisualization() override;

    /// Unless there is exactly one value for each point, all these points get the value 0.
    void AddPoints(const ZOLListValZOLMathPoint& points, const ZOLRawColldouble& values);
    void ClearPoints();

    /// The range is cut into equal domains. A value outside it goes to the nearer end, and one that is not a number
    /// to the first domain. Any two finite ends make a scale; an end that is infinite or not a number is refused
    /// with `kFail`, and the scale stays as it was.
    ZOLStatus SetScale(double minimum, double maximum);
    /// A count below 1 is ignored.
    void SetNbDomains(short count);
    short GetNbDomains() const { return _DomainCount; }
    /// Takes the legend's plus and minus buttons away.
    void SetFreezeNbDomains(bool frozen);

    void SetTitle(const ZOLUnicodeString& title);
    /// The unit that follows each bound in the legend.
    void SetSuffix(const ZOLUnicodeString& suffix);

    void Show();
    void Hide();
    void Update();

private:
    void OnAddDomain(ZOLCommand*, ZOLNotification*, void*);
    void OnRemDomain(ZOLCommand*, ZOLNotification*, void*);
    void OnChgColor(ZOLCommand*, ZOLNotification* notification, void*);

    void UseMainViewer();
    void DispatchAllPointsInRep();
    ZOLListValZOLUnicodeString BuildLabels() const;

    ZOLHUXUIDataVisuRep_var _Rep;
    ZOLHUXUIDataVisuColorMap_var _Legend;
    ZOLModelForRep3D_var _Model;
    std::vector<ZOLHUXUIDataVisuPoint_var> _Points;
    double _Minimum = 0;
    double _Maximum = 0;
    short _DomainCount = 4;
    bool _DispatchNeeded = true;
    ZOLUnicodeString _Suffix;
    bool _Shown = false;
    bool _Frozen = false;
    ZOLSysWeakRef<ZOLISO> _ISO;
};
