#include "feedback/ZOLHUXUIDataVisualization.h"

#include "ZOLHUXUIDataVisuColorMap.h"
#include "ZOLHUXUIDataVisuRep.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIDataVisualization, ZOLCommand);

namespace {

/// The bounds of the domains, each computed once from the ends, so that a point falls between the two bounds that
/// the legend shows for its domain whatever the scale.
class Bounds
{
public:
    Bounds(double minimum, double maximum, int count)
        : _Minimum(minimum), _Maximum(maximum), _Count(count), _Exponent(ExponentOf(minimum, maximum)),
          _Low(std::ldexp(minimum, -_Exponent)), _High(std::ldexp(maximum, -_Exponent)),
          _Rounding((count + 4) * std::numeric_limits<double>::epsilon() * std::max(std::abs(_Low), std::abs(_High)))
    {}

    double operator[](int k) const
    {
        if (k <= 0 || k >= _Count)
            return k <= 0 ? _Minimum : _Maximum;
        const double scaled = _Low + (_High - _Low) * k / _Count;
        if (std::abs(scaled) <= _Rounding)
            return 0;
        const auto [lowest, highest] = std::minmax(_Minimum, _Maximum);
        return std::clamp(std::ldexp(scaled, _Exponent), lowest, highest);
    }

    bool Ascending() const { return _Maximum > _Minimum; }

    /// The last domain whose first bound the value reaches; the first for a value that is not a number.
    int DomainOf(double value) const
    {
        if (std::isnan(value) || _Minimum == _Maximum)
            return 0;
        int first = 0, last = _Count - 1;
        while (first < last) {
            const int middle = (first + last + 1) / 2;
            if (Ascending() ? value >= (*this)[middle] : value <= (*this)[middle])
                first = middle;
            else
                last = middle - 1;
        }
        return first;
    }

private:
    /// Scaled so that the larger end is near 1, the ends' difference neither overflows nor, for ends a few
    /// denormals apart, loses its digits.
    static int ExponentOf(double minimum, double maximum)
    {
        const double larger = std::max(std::abs(minimum), std::abs(maximum));
        return larger == 0 ? 0 : std::ilogb(larger);
    }

    double _Minimum, _Maximum;
    int _Count, _Exponent;
    double _Low, _High, _Rounding;
};

/// The shorter of the general and the three-decimal forms, unless the latter would read as zero what is not; or,
/// given digits, the general form with that many.
std::string TextOf(double value, int digits)
{
    char text[64];
    if (digits > 0) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        return text;
    }
    std::snprintf(text, sizeof text, "%g", value);
    const std::string general = text;
    std::snprintf(text, sizeof text, "%.3f", value);
    const std::string fixed = text;
    const bool readsAsZero = value != 0 && fixed.find_first_not_of("-0.") == fixed.npos;
    return fixed.size() < general.size() && !readsAsZero ? fixed : general;
}

/// Each bound in its short form, with more digits for two neighbours that would read alike or out of order.
std::vector<std::string> TextsOf(const Bounds& bounds, int count)
{
    constexpr int kMoreDigits = 7, kAllDigits = 17;
    std::vector<int> digits(count + 1, 0);
    std::vector<std::string> texts;
    for (int k = 0; k <= count; ++k)
        texts.push_back(TextOf(bounds[k], 0));
    const auto readInOrder = [&](int k) {
        const double first = std::strtod(texts[k].c_str(), nullptr), next = std::strtod(texts[k + 1].c_str(), nullptr);
        return bounds[k] == bounds[k + 1] || (bounds.Ascending() ? first < next : first > next);
    };
    for (bool added = true; std::exchange(added, false);) {
        for (int k = 0; k < count; ++k) {
            if (readInOrder(k))
                continue;
            for (const int side : {k, k + 1}) {
                if (digits[side] == kAllDigits)
                    continue;
                digits[side] = digits[side] == 0 ? kMoreDigits : digits[side] + 1;
                texts[side] = TextOf(bounds[side], digits[side]);
                added = true;
            }
        }
    }
    return texts;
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

    const Bounds bounds(_Minimum, _Maximum, _DomainCount);
    for (const ZOLHUXUIDataVisuPoint_var& point : _Points)
        rep.AddPointToDomain(*point, bounds.DomainOf(point->GetValue()));
    _DispatchNeeded = false;
}

ZOLListValZOLUnicodeString ZOLHUXUIDataVisualization::BuildLabels() const
{
    ZOLListValZOLUnicodeString labels;
    for (const std::string& text : TextsOf(Bounds(_Minimum, _Maximum, _DomainCount), _DomainCount))
        labels.Append(ZOLUnicodeString(text) + _Suffix);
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
