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

/// The bounds of the domains, computed once from the ends for a whole dispatch, so that a point falls between the
/// two bounds that the legend shows for its domain whatever the scale.
class Bounds
{
public:
    Bounds(double minimum, double maximum, int count) : _Ascending(maximum > minimum)
    {
        // Scaled so that the larger end is near 1, the ends' difference neither overflows nor, for ends a few
        // denormals apart, loses its digits.
        const double larger = std::max(std::abs(minimum), std::abs(maximum));
        const int exponent = larger == 0 ? 0 : std::ilogb(larger);
        const double low = std::ldexp(minimum, -exponent), high = std::ldexp(maximum, -exponent);
        const double rounding =
            (count + 4) * std::numeric_limits<double>::epsilon() * std::max(std::abs(low), std::abs(high));
        const auto [lowest, highest] = std::minmax(minimum, maximum);
        _Values.reserve(count + 1);
        _Values.push_back(minimum);
        for (int k = 1; k < count; ++k) {
            const double scaled = low + (high - low) * k / count;
            _Values.push_back(std::abs(scaled) <= rounding ? 0
                                                           : std::clamp(std::ldexp(scaled, exponent), lowest, highest));
        }
        _Values.push_back(maximum);
        if (const double perValue = count / (maximum - minimum); std::isfinite(perValue))
            _DomainsPerValue = perValue;
    }

    double operator[](int k) const { return _Values[k]; }
    int Count() const { return static_cast<int>(_Values.size()) - 1; }
    bool Ascending() const { return _Ascending; }

    /// The last domain whose first bound the value reaches; the first for a value that is not a number. The domains
    /// are alike, so the value's share of the scale finds its domain or one beside it, which the bounds then mend;
    /// where the share cannot be computed, the bounds find the domain from the first.
    int DomainOf(double value) const
    {
        const int last = Count() - 1;
        if (std::isnan(value) || _Values.front() == _Values.back())
            return 0;
        const double share = (value - _Values.front()) * _DomainsPerValue;
        int domain = share >= 1 ? (share < last ? static_cast<int>(share) : last) : 0;
        const auto reaches = [&](int bound) { return _Ascending ? value >= _Values[bound] : value <= _Values[bound]; };
        while (domain < last && reaches(domain + 1))
            ++domain;
        while (domain > 0 && !reaches(domain))
            --domain;
        return domain;
    }

private:
    bool _Ascending;
    std::vector<double> _Values;
    double _DomainsPerValue = 0;
};

constexpr int kAllDigits = std::numeric_limits<double>::max_digits10;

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

/// The bounds' texts, each as short as the legend lets it be: it reads back as a finite number nearer its own bound
/// than the bounds beside it, in the order of the bounds, and alike for equal bounds. With all its digits a text
/// reads back as its very bound, so more digits always end in such a legend.
class Labels
{
public:
    explicit Labels(const Bounds& bounds) : _Bounds(bounds), _Digits(bounds.Count() + 1, 0)
    {
        for (int k = 0; k <= bounds.Count(); ++k)
            _Texts.push_back(TextOf(bounds[k], 0));
        while (AddDigits())
            ;
    }

    const std::vector<std::string>& Texts() const { return _Texts; }

private:
    double ReadBack(int k) const { return std::strtod(_Texts[k].c_str(), nullptr); }

    bool ReadsNearItsBound(int k) const
    {
        const double read = ReadBack(k);
        if (!std::isfinite(read))
            return false;
        // In long double, since the bounds may be a whole double's range or a few denormals apart.
        const auto off = [&](int bound) { return std::abs(static_cast<long double>(read) - _Bounds[bound]); };
        return (k == 0 || off(k) <= off(k - 1)) && (k == _Bounds.Count() || off(k) <= off(k + 1));
    }

    bool ReadsInOrder(int k) const
    {
        if (_Bounds[k] == _Bounds[k + 1])
            return _Texts[k] == _Texts[k + 1];
        return _Bounds.Ascending() ? ReadBack(k) < ReadBack(k + 1) : ReadBack(k) > ReadBack(k + 1);
    }

    void More(int k)
    {
        constexpr int kFirstDigits = 7;
        if (_Digits[k] == kAllDigits)
            return;
        _Digits[k] = _Digits[k] == 0 ? kFirstDigits : _Digits[k] + 1;
        _Texts[k] = TextOf(_Bounds[k], _Digits[k]);
        _Added = true;
    }

    /// Equal bounds take the longer of their two texts.
    void Match(int k, int other)
    {
        const int digits = std::max(_Digits[k], _Digits[other]);
        for (const int side : {k, other}) {
            _Digits[side] = digits;
            _Texts[side] = TextOf(_Bounds[side], digits);
        }
        _Added = true;
    }

    bool AddDigits()
    {
        _Added = false;
        for (int k = 0; k <= _Bounds.Count(); ++k) {
            if (!ReadsNearItsBound(k))
                More(k);
        }
        for (int k = 0; k < _Bounds.Count(); ++k) {
            if (ReadsInOrder(k))
                continue;
            if (_Bounds[k] == _Bounds[k + 1]) {
                Match(k, k + 1);
                continue;
            }
            More(k);
            More(k + 1);
        }
        return _Added;
    }

    const Bounds& _Bounds;
    std::vector<int> _Digits;
    std::vector<std::string> _Texts;
    bool _Added = false;
};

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
    const Bounds bounds(_Minimum, _Maximum, _DomainCount);
    const Labels shown(bounds);
    for (const std::string& text : shown.Texts())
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
