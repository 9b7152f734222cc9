#include "feedback/ZOLHUXUIDataVisualization.h"

#include "ZOLHUXUIDataVisuColorMap.h"
#include "ZOLHUXUIDataVisuRep.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIDataVisualization, ZOLCommand);

namespace {

/// The comparisons come before the conversion, which is undefined for what an int cannot hold.
int DomainOf(double halfOffset, double halfStep, int count)
{
    const double position = halfStep == 0 ? 0 : halfOffset / halfStep;
    if (!(position > 0))
        return 0;
    return position < count ? static_cast<int>(position) : count - 1;
}

ZOLUnicodeString ShortestText(double value)
{
    const ZOLUnicodeString general = ZOLUnicodeString().BuildFromNum(value, "%g");
    const ZOLUnicodeString fixed = ZOLUnicodeString().BuildFromNum(value, "%.3f");
    return fixed.GetLengthInChar() < general.GetLengthInChar() ? fixed : general;
}

void ApplyColours(const DomainColours& colours, ZOLHUXUIDataVisuRep& rep)
{
    int domain = 0;
    for (const auto& [colour, shown] : colours) {
        rep.SetDomainShow(shown, domain);
        rep.SetDomainColor(colour.red, colour.green, colour.blue, domain++);
    }
}

} // namespace

ZOLHUXUIDataVisualization::ZOLHUXUIDataVisualization(ZOLCommand* father)
    : ZOLCommand(father), _Rep(MakeComponent<ZOLHUXUIDataVisuRep>()),
      _Legend(MakeComponent<ZOLHUXUIDataVisuColorMap>(this)), _Model(MakeComponent<ZOLModelForRep3D>())
{
    _Model->SetRep(_Rep);
    AddAnalyseNotificationCB(_Legend.Get(), ZOLHUXUIDataVisuAddDomainNotification::ClassName(), &ZOLSelf::OnAddDomain);
    AddAnalyseNotificationCB(_Legend.Get(), ZOLHUXUIDataVisuRemDomainNotification::ClassName(), &ZOLSelf::OnRemDomain);
    AddAnalyseNotificationCB(_Legend.Get(), ZOLHUXUIDataVisuChgColorNotification::ClassName(), &ZOLSelf::OnChgColor);
}

ZOLHUXUIDataVisualization::~ZOLHUXUIDataVisualization()
{
    _Rep->Empty();
    if (_ISO)
        _ISO->RemoveElement(_Model);
}

void ZOLHUXUIDataVisualization::AddPoints(const ZOLListValZOLMathPoint& points, const ZOLRawColldouble& values)
{
    const bool valued = values.Size() == points.Size();
    for (int i = 1; i <= points.Size(); ++i) {
        _Points.push_back(MakeComponent<ZOLHUXUIDataVisuPoint>(points[i], valued ? values[i] : 0, ZOLSymbolType::Dot));
        _DispatchNeeded = true;
    }
}

void ZOLHUXUIDataVisualization::ClearPoints()
{
    _Rep->EmptyDomains();
    _Points = std::vector<ZOLHUXUIDataVisuPoint_var>();
    _DispatchNeeded = true;
}

ZOLStatus ZOLHUXUIDataVisualization::SetScale(double minimum, double maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return kFail;
    _Minimum = minimum;
    _Maximum = maximum;
    _DispatchNeeded = true;
    return kOk;
}

void ZOLHUXUIDataVisualization::SetNbDomains(short count)
{
    if (count < 1)
        return;
    _DomainCount = count;
    _DispatchNeeded = true;
    _Legend->SetNbDomains(count);
}

void ZOLHUXUIDataVisualization::SetFreezeNbDomains(bool frozen)
{
    _Frozen = frozen;
    _Legend->SetButtonsEnabled(!frozen);
}

void ZOLHUXUIDataVisualization::SetTitle(const ZOLUnicodeString& title)
{
    _Legend->SetTitle(title);
}

void ZOLHUXUIDataVisualization::SetSuffix(const ZOLUnicodeString& suffix)
{
    _Suffix = " " + suffix.Strip(ZOLUnicodeString::StripMode::Both);
    if (!_DispatchNeeded)
        _Legend->SetLabels(BuildLabels(), true);
}

void ZOLHUXUIDataVisualization::Show()
{
    if (!_ISO)
        UseMainViewer();
    _Legend->ShowLegend();
    _DispatchNeeded = true;
    _Shown = true;
    Update();
}

void ZOLHUXUIDataVisualization::Hide()
{
    // Cleared first: hiding the legend confirms an open chooser, whose update would fill the domains again.
    _Shown = false;
    _DispatchNeeded = false;
    _Rep->EmptyDomains();
    _Legend->HideLegend();
    Update();
}

void ZOLHUXUIDataVisualization::Update()
{
    if (_Shown && _DispatchNeeded)
        DispatchAllPointsInRep();
    if (!_ISO)
        return;
    _ISO->UpdateElement(_Model);
    _Legend->Redraw();
}

void ZOLHUXUIDataVisualization::UseMainViewer()
{
    const ZOLFrmLayout* layout = ZOLFrmLayout::GetCurrentLayout();
    const ZOLFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    if (!window || !window->GetEditor()->GetISO())
        return;
    _ISO = window->GetEditor()->GetISO();
    _ISO->AddElement(_Model);
    _Legend->SetViewpoint(&window->GetViewer()->GetMain2DViewpoint());
}

void ZOLHUXUIDataVisualization::DispatchAllPointsInRep()
{
    ZOLHUXUIDataVisuRep& rep = *_Rep;
    rep.EmptyDomains();
    rep.SetNbDomains(_DomainCount);
    // The legend has no domain until it is given a count.
    ApplyColours(_Legend->GetNbDomains() > 0 ? _Legend->GetColours() : DefaultDomainColours(_DomainCount), rep);
    _Legend->SetLabels(BuildLabels(), false);

    const double halfStep = GetHalfStep();
    for (const ZOLHUXUIDataVisuPoint_var& point : _Points)
        rep.AddPointToDomain(*point, DomainOf(point->GetValue() / 2 - _Minimum / 2, halfStep, _DomainCount));
    _DispatchNeeded = false;
}

ZOLListValZOLUnicodeString ZOLHUXUIDataVisualization::BuildLabels() const
{
    // What the additions may leave of a zero, or add past the ends, is rounding.
    const double rounding =
        (_DomainCount + 4) * std::numeric_limits<double>::epsilon() * std::max(std::abs(_Minimum), std::abs(_Maximum));
    const auto [lowest, highest] = std::minmax(_Minimum, _Maximum);
    ZOLListValZOLUnicodeString labels;
    for (double half = _Minimum / 2; labels.Size() <= _DomainCount; half += GetHalfStep()) {
        const double bound = std::clamp(2 * half, lowest, highest);
        labels.Append(ShortestText(std::abs(bound) <= rounding ? 0 : bound) + _Suffix);
    }
    return labels;
}

void ZOLHUXUIDataVisualization::OnAddDomain(ZOLCommand*, ZOLNotification*, void*)
{
    if (!_Frozen && _DomainCount < kMostDomains)
        SetNbDomains(static_cast<short>(_DomainCount + 1));
    Update();
}

void ZOLHUXUIDataVisualization::OnRemDomain(ZOLCommand*, ZOLNotification*, void*)
{
    if (!_Frozen)
        SetNbDomains(static_cast<short>(_DomainCount - 1));
    Update();
}

void ZOLHUXUIDataVisualization::OnChgColor(ZOLCommand*, ZOLNotification* notification, void*)
{
    auto* change = ZOLSysDynamicCast<ZOLHUXUIDataVisuChgColorNotification>(notification);
    if (!change)
        return;
    if (std::ssize(change->GetColors()) == _DomainCount)
        ApplyColours(change->GetColors(), *_Rep);
    change->ClearColors();
    Update();
}
