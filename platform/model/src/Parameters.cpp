/*
 * Implements numeric parameters as literal features, with their units, typed input, display,
 * ranges, steps and formulas. Numbers are kept in stored units, such as mm and degrees, and are
 * converted to and from real values only at the interface. Typed text goes through Parse and the
 * range of the manipulator before Store writes it and publishes the change, which then spreads to
 * the literals that follow by formula. Reading goes through StoredValueOf, which follows formulas
 * to the parameter at their end. The table of kinds ties all this together and is searched by
 * magnitude or by feature type.
 */
#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/src/FeatureData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

ZOL_IMPLEMENT_CLASS(ZOLParmNotification, ZOLNotification);

namespace {

using ZOLCke::Magnitude;

// "Value" holds the parameter's own number and "Formula" the parameter it follows; while the
// latter is set, the former is not read.
constexpr const char* kValue = "Value";
constexpr const char* kFormula = "Formula";
/// Nothing that can be modelled is near it, and it keeps what is typed within the range of an int or a float.
constexpr double kLargestTypedValue = 2e9;

struct Kind
{
    Magnitude magnitude;
    const char* key;         ///< of the words that tell of the kind in the catalogue
    const char* literalType; ///< as `InstanciateLitteral` names it
    const char* unit;
    // Multiplies a real value into a stored one: a length of 0.025 is stored as 25, in mm, and an
    // angle of pi as 180, in degrees.
    double storedPerReal;
    double step;
    int shownDecimals; ///< a designer reads lengths and angles to a thousandth; the value keeps all its digits
    ZOLFeatureType type;
};

ZOLFeatureType LiteralType(const char* name, const char* stem)
{
    // Being internal makes ListThroughInternals look through a literal to what lies behind it.
    return ZOLFeatureType({.name = name, .parent = kLiteralType, .stem = stem, .internal = true});
}

// Real has to stay first, because both KindOf functions fall back on the first entry. The feature
// types live in this table and are recognised by address, so a copy of an entry would not be
// found.
const Kind kinds[] = {
    {Magnitude::Real, "Real", "Real", "", 1.0, 0.1, 6, LiteralType("RealLiteral", "Real")},
    {Magnitude::Integer, "Integer", "Integer", "", 1.0, 1.0, 0, LiteralType("IntegerLiteral", "Integer")},
    {Magnitude::Length, "Length", "Longueur", "mm", 1000.0, 1.0, 3, LiteralType("LengthLiteral", "Length")},
    {Magnitude::Angle, "Angle", "Angle", "deg", 1.0 / kRadiansPerDegree, 1.0, 3, LiteralType("AngleLiteral", "Angle")},
};

struct Unit
{
    std::string_view symbol;
    Magnitude magnitude;
    // How many stored units one of this unit makes: 2in becomes 2 * 25.4 = 50.8 in mm.
    double stored;
};

constexpr Unit kUnits[] = {
    {"mm", Magnitude::Length, 1.0},   {"cm", Magnitude::Length, 10.0},
    {"m", Magnitude::Length, 1000.0}, {"in", Magnitude::Length, 25.4},
    {"deg", Magnitude::Angle, 1.0},   {"rad", Magnitude::Angle, 1.0 / kRadiansPerDegree},
};

const Kind& KindOf(Magnitude magnitude)
{
    const auto found = std::ranges::find(kinds, magnitude, &Kind::magnitude);
    return found == std::end(kinds) ? kinds[0] : *found;
}

const Kind& KindOf(const ZOLFeature& parameter)
{
    const auto found =
        std::ranges::find(kinds, &parameter.GetFeatureType(), [](const Kind& kind) { return &kind.type; });
    return found == std::end(kinds) ? kinds[0] : *found;
}

constexpr int kMostDecimals = 17;

/// The shortest text that reads back as the very value.
ZOLUnicodeString ShowExactly(double storedValue, Magnitude magnitude)
{
    // The shortest form of a double takes at most 24 characters, so it always fits and the error
    // code need not be looked at.
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, std::end(buffer), storedValue).ptr) + KindOf(magnitude).unit;
}

/// What is wrong with a typed text: the key of the reason in the catalogue, and for a number in a unit of another
/// kind, that kind.
struct Fault
{
    // Null means that nothing is wrong; the callers test only this.
    const char* key = nullptr;
    Magnitude typedKind = Magnitude::Real;
};

Fault Parse(const ZOLUnicodeString& typed, Magnitude magnitude, double& value)
{
    // `text` is a view into this string, which therefore has to live as long as the view.
    const ZOLUnicodeString stripped = typed.Strip(ZOLUnicodeString::StripMode::Both);
    std::string_view text = stripped;
    // std::from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and is
    // refused, where dropping it would have read -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return {"OutOfRange"};
    // std::from_chars also reads "inf" and "nan" as numbers, which the test for a finite value
    // turns away.
    if (error != std::errc() || !std::isfinite(value))
        return {"NotAValue"};

    std::string_view symbol = text.substr(end - text.data());
    // Blanks between number and unit are skipped, so "5 mm" reads like "5mm". The minimum covers
    // the case where nothing follows the number and the search gives npos.
    symbol.remove_prefix(std::min(symbol.find_first_not_of(' '), symbol.size()));
    // A number without a unit is taken in the stored unit of the kind: "5" is 5mm for a length and
    // 5deg for an angle.
    if (!symbol.empty()) {
        const auto unit = std::ranges::find(kUnits, symbol, &Unit::symbol);
        if (unit == std::end(kUnits))
            return {"NotAValue"};
        // The unit is known but belongs elsewhere, such as "5deg" typed for a length; the kind of
        // the unit goes along for the message. Real and Integer accept no unit at all, since none
        // in the table is theirs.
        if (unit->magnitude != magnitude)
            return {"OtherKind", unit->magnitude};
        value *= unit->stored;
    }
    if (magnitude == Magnitude::Integer && value != std::round(value))
        return {"NotAnInteger"};
    // The limit applies after the conversion: "3000000m" is 3e9 in mm and is refused, while
    // "2000000m" lies exactly on the limit and passes.
    return {std::abs(value) <= kLargestTypedValue ? nullptr : "OutOfRange"};
}

/// Tells a text that is no value of the kind at all from a number in a unit of another kind.
ZOLUnicodeString Reason(const Fault& fault, const ZOLUnicodeString& typed, const ZOLUnicodeString& parameter,
                        Magnitude magnitude)
{
    constexpr const char* kCatalogue = "ZOLICkeParm";
    const auto word = [&](Magnitude kind) {
        return ZOLMsgCatalog::BuildMessage(kCatalogue, std::string("Kind.") + KindOf(kind).key);
    };
    // Only a fault with a key may come here, because a string_view cannot be made from a null
    // pointer.
    const std::string_view key = fault.key;
    // This reason has one message for each kind, with a key such as "NotAValue.Length"; the other
    // reasons share theirs between the kinds.
    if (key == "NotAValue")
        return ZOLMsgCatalog::BuildMessage(kCatalogue, "NotAValue." + std::string(KindOf(magnitude).key), {typed});
    if (key == "OtherKind")
        return ZOLMsgCatalog::BuildMessage(kCatalogue, key, {typed, parameter, word(fault.typedKind), word(magnitude)});
    return ZOLMsgCatalog::BuildMessage(kCatalogue, key, {typed, parameter});
}

void PublishValue(ZOLFeature& parameter)
{
    const ZOLFeature_var keepAlive = &parameter;
    PublishParameterEvent(parameter, kValueChanged);
    // Literals that follow this one by formula change their value with it, so they are told in
    // turn. The recursion ends because SetFormula refuses circles. ListUsers returns its own list,
    // so subscribers may change the users meanwhile.
    for (const ZOLISpecObject_var& user : parameter.ListUsers())
        if (user->IsSubTypeOf(kLiteralType))
            PublishValue(*ZOLFeature::Of(user));
}

void Store(ZOLFeature& parameter, double value)
{
    // Rounding comes before the comparison, so an Integer of 3 that is given 3.2 counts as
    // unchanged.
    if (KindOf(parameter).magnitude == Magnitude::Integer)
        value = std::round(value);
    // A parameter driven by a formula silently keeps its value, and an equal value makes neither a
    // change nor an event.
    if (!std::isfinite(value) || parameter.GetInput(kFormula) || value == parameter.GetReal(kValue))
        return;
    parameter.Set(kValue, value);
    PublishValue(parameter);
}

class ZOLParmManipulator : public ZOLIParmManipulator
{
    ZOL_INLINE_CLASS(ZOLParmManipulator, ZOLIParmManipulator);

    void SetRange(double lower, Bound lowerBound, double upper, Bound upperBound) override
    {
        // An open side becomes the largest typed value, so Allows can compare both sides without
        // asking whether there is a bound.
        _Lower = lowerBound == Bound::None ? -kLargestTypedValue : lower;
        _Upper = upperBound == Bound::None ? kLargestTypedValue : upper;
        _LowerExcluded = lowerBound == Bound::Excluded;
        _UpperExcluded = upperBound == Bound::Excluded;
    }

    bool Allows(double value) const override
    {
        return (_LowerExcluded ? value > _Lower : value >= _Lower) &&
               (_UpperExcluded ? value < _Upper : value <= _Upper);
    }

    void SetStep(double step) override { _Step = step; }

    double Stepped(double value, int steps, double defaultStep) const
    {
        // The step is cut at the bounds and dropped if the bound itself is excluded. From 9.5 by 1
        // with an upper bound of 10, the value becomes 10 if that is included and stays 9.5 if
        // not.
        const double wanted = std::max(_Lower, std::min(value + steps * _Step.value_or(defaultStep), _Upper));
        return Allows(wanted) ? wanted : value;
    }

private:
    double _Lower = -kLargestTypedValue;
    double _Upper = kLargestTypedValue;
    bool _LowerExcluded = false;
    bool _UpperExcluded = false;
    // Empty until SetStep is called; until then the step of the parameter's kind applies.
    std::optional<double> _Step;
};

class Parameter : public ZOLExtension<ZOLICkeParm, ZOLFeature>
{
    ZOLUnicodeString Name() const override { return Self().GetDisplayName(); }
    Magnitude GetMagnitude() const override { return KindOf(Self()).magnitude; }

    double AsReal() const override { return StoredValueOf(Self()) / KindOf(Self()).storedPerReal; }
    void Valuate(double realValue) override { Store(Self(), realValue * KindOf(Self()).storedPerReal); }
    /// Rounded to a thousandth, unless the rounded text would be refused when typed back: 359.9996deg in a range that
    /// excludes 360deg shows as many decimals as it takes to stay inside, and at worst all its digits.
    ZOLUnicodeString Show() const override
    {
        const double value = StoredValueOf(Self());
        const ZOLUnicodeString rounded = ZOLShowValue(value, GetMagnitude(), KindOf(Self()).shownDecimals);
        // Without a manipulator there is no range that could refuse the text.
        if (!_Manipulator || IsTakenBack(rounded))
            return rounded;
        for (int decimals = KindOf(Self()).shownDecimals + 1; decimals <= kMostDecimals; ++decimals) {
            if (ZOLUnicodeString text = ZOLShowValue(value, GetMagnitude(), decimals); IsTakenBack(text))
                return text;
        }
        const ZOLUnicodeString exact = ShowExactly(value, GetMagnitude());
        // When the value itself lies outside the range, even its exact text is refused, and the
        // rounded one is shown after all.
        return IsTakenBack(exact) ? exact : rounded;
    }

    bool IsTakenBack(const ZOLUnicodeString& shown) const
    {
        // Uses the same Parse and Allows as ValuateFromText, so display and input agree on what is
        // accepted. It needs a manipulator, which Show has made sure of.
        double value = 0;
        return !Parse(shown, GetMagnitude(), value).key && _Manipulator->Allows(value);
    }

    ZOLStatus ValuateFromText(const ZOLUnicodeString& text, ZOLUnicodeString* reason) override
    {
        double value = 0.0;
        // Under a formula the text is not even parsed, since the value belongs to the driver. The
        // range is checked only if there is no fault so far, because `value` means nothing
        // otherwise.
        Fault fault = HasFormula() ? Fault{"HasFormula"} : Parse(text, GetMagnitude(), value);
        if (!fault.key && _Manipulator && !_Manipulator->Allows(value))
            fault = {"OutOfRange"};
        if (!fault.key)
            Store(Self(), value);
        else if (reason)
            *reason = Reason(fault, text, Name(), GetMagnitude());
        return fault.key ? kFail : kOk;
    }

    void Step(int steps) override
    {
        // Creates the manipulator if there is none yet, as the next line uses it without a test.
        GetManipulator();
        Store(Self(), _Manipulator->Stepped(StoredValueOf(Self()), steps, KindOf(Self()).step));
    }

    bool HasFormula() const override { return static_cast<bool>(Self().GetInput(kFormula)); }

    ZOLStatus SetFormula(const ZOLICkeParm_var& source) override
    {
        const ZOLFeature_var driver = source;
        // A driver that is the parameter itself or depends on it would make StoredValueOf recurse
        // without end. The magnitudes must match because stored numbers are passed on without
        // conversion. A null source passes and takes the formula away.
        if (driver && (driver == this || driver->DependsOn(Self()) || source->GetMagnitude() != GetMagnitude()))
            return kFail;
        const double before = StoredValueOf(Self());
        // Keeps the value shown so far as the parameter's own before the formula changes. A
        // parameter that followed a driver at 25 thus stays at 25 once the formula is taken away,
        // instead of jumping back to an older number.
        Self().Set(kValue, before);
        Self().Set(kFormula, ZOLISpecObject_var(driver));
        PublishParameterEvent(Self(), kStateChanged);
        // Following a driver with the same value changes only the state, so no change of value is
        // published.
        if (StoredValueOf(Self()) != before)
            PublishValue(Self());
        return kOk;
    }

    bool GetLiteralActivity() const override { return !Self().HasFlag("Inactive"); }
    // The flag stores the opposite, so a parameter without flags is active.
    void SetLiteralActivity(bool active) override { SetState("Inactive", !active); }

    ZOLCke::UserAccess GetUserAccess() const override
    {
        return Self().HasFlag("ReadOnly") ? ZOLCke::UserAccess::ReadOnly : ZOLCke::UserAccess::ReadWrite;
    }

    void SetUserAccess(ZOLCke::UserAccess access) override
    {
        SetState("ReadOnly", access == ZOLCke::UserAccess::ReadOnly);
    }

    ZOLIParmManipulator_var GetManipulator() override
    {
        if (!_Manipulator)
            _Manipulator = MakeComponent<ZOLParmManipulator>();
        return _Manipulator;
    }

    void SetManipulator(const ZOLIParmManipulator_var& manipulator) override { _Manipulator = manipulator; }

    void SetState(const char* flag, bool on)
    {
        // Setting a flag to what it already is makes no change and publishes nothing.
        if (Self().HasFlag(flag) == on)
            return;
        Self().SetFlag(flag, on);
        PublishParameterEvent(Self(), kStateChanged);
    }

    // Held by its concrete class because Step calls Stepped, which only that class declares. Null
    // until it is first asked for or set.
    ZOLVar<ZOLParmManipulator> _Manipulator;
};

class AsStored : public ZOLExtension<ZOLIParmAsStored, ZOLFeature>
{
    double GetStoredValue() const override { return StoredValueOf(Self()); }
    void SetStoredValue(double value) override { Store(Self(), value); }
};

class VolatileFactory : public ZOLICkeParmFactory
{
    ZOLICkeParm_var CreateReal(const ZOLUnicodeString& name, double value) override
    {
        return ZOLCreateParameter(nullptr, Magnitude::Real, name, value);
    }
};

const ZOLExtensionRow<Parameter> parameterRow{kLiteralType};
const ZOLExtensionRow<AsStored> asStoredRow{kLiteralType};
const ZOLExtensionRow<ZOLIParmEvents> eventsRow{kLiteralType};

} // namespace

void PublishParameterEvent(ZOLFeature& parameter, const char* event)
{
    ZOLPublish(&parameter, event, MakeComponent<ZOLParmNotification>(&parameter).Get());
}

double StoredValueOf(const ZOLFeature& parameter)
{
    // Each literal in a chain of formulas passes on the value of its source, down to the one
    // without a formula, whose own number counts.
    const ZOLFeature* source = ZOLFeature::Of(parameter.GetInput(kFormula));
    return source ? StoredValueOf(*source) : parameter.GetReal(kValue);
}

ZOLICkeParm_var ZOLCreateParameter(const ZOLIContainer_var& container, Magnitude magnitude,
                                   const ZOLUnicodeString& name, double storedValue)
{
    // Not through the history: an editor may still show a parameter whose creation has been undone.
    const ZOLFeature_var parameter = KindOf(magnitude).type.Create(container);
    parameter->GetData().properties[kAliasProperty] = name;
    // Store ignores a number that is not finite, but a new parameter needs some value and starts
    // at 0.
    parameter->GetData().attributes[kValue] = std::isfinite(storedValue) ? storedValue : 0.0;
    return parameter;
}

ZOLICkeParm_var InstanciateLitteral(std::string_view type, const ZOLIContainer_var& container,
                                    const ZOLUnicodeString& name)
{
    // Types are matched by their exact literal name, such as "Longueur" for a length; an unknown
    // name gives a null handle.
    for (const Kind& kind : kinds)
        if (type == kind.literalType)
            return ZOLCreateParameter(container, kind.magnitude, name);
    return nullptr;
}

void DeleteLiteralIfUnused(const ZOLICkeParm_var& literal)
{
    if (const ZOLFeature_var parameter = literal; parameter && !parameter->GetFirstUser())
        parameter->Remove();
}

double ZOLStoredValueOf(const ZOLICkeParm_var& parameter, double fallback)
{
    const ZOLIParmAsStored_var stored = parameter;
    // The fallback serves both a null parameter and an object without this interface.
    return stored ? stored->GetStoredValue() : fallback;
}

ZOLUnicodeString ZOLShowValue(double storedValue, Magnitude magnitude, int decimals)
{
    // A value below 1 that those decimals would round to zero, or to fewer digits than a designer reads, shows
    // enough digits to be taken back as nearly itself: a range that excludes zero still takes 0.0001mm.
    constexpr int kLeastDigits = 3;
    decimals = std::clamp(decimals, 0, kMostDecimals);
    const double size = std::abs(storedValue);
    // Counts the significant digits that the decimals would leave. With 3 decimals, 0.0001 leaves
    // -4 + 1 + 3 = 0 and is shown in the general form, while 0.5 leaves -1 + 1 + 3 = 3 and stays
    // fixed. Zero is tested first because it has no logarithm.
    const bool fewDigits = storedValue != 0 && size < 1 && std::floor(std::log10(size)) + 1 + decimals < kLeastDigits;
    // Large enough for the longest fixed text: 309 digits, a sign, a point and 17 decimals.
    char buffer[400];
    const auto end =
        fewDigits ? std::to_chars(buffer, std::end(buffer), storedValue, std::chars_format::general, kLeastDigits)
                  : std::to_chars(buffer, std::end(buffer), storedValue, std::chars_format::fixed, decimals);
    std::string text(buffer, end.ptr);
    // Zeros may go only after a decimal point, or "100" would shrink to "1". The general form is
    // left alone, as "1.23e-10" would lose the zero of its exponent.
    if (!fewDigits && text.find('.') != text.npos) {
        // "12.500" becomes "12.5", and "12.000" becomes "12." and then loses its point as well.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    // Negative zero comes out as "-0" and is shown without its sign.
    return (text == "-0" ? "0" : text) + KindOf(magnitude).unit;
}

ZOLICkeParmFactory_var ZOLParmDictionary::GetVolatileFactory()
{
    return MakeComponent<VolatileFactory>();
}

ZOLICkeParm_var ZOLExtremeScaleServices::CreateVolatileLength(const ZOLBaseUnknown_var&, const ZOLUnicodeString& name,
                                                              double metres)
{
    // The value arrives in metres and is stored in mm, so 0.002 becomes 2. Without a container the
    // parameter belongs to no model.
    return ZOLCreateParameter(nullptr, Magnitude::Length, name, metres * KindOf(Magnitude::Length).storedPerReal);
}

ZOLICkeParm_var ZOLExtremeScaleServices::CreateVolatileAngle(const ZOLBaseUnknown_var&, const ZOLUnicodeString& name,
                                                             double radians)
{
    return ZOLCreateParameter(nullptr, Magnitude::Angle, name, radians / kRadiansPerDegree);
}

ZOLUnicodeString ZOLExtremeScaleServices::ShowDoubleValueAsString(double value, std::string_view unit,
                                                                  const ZOLBaseUnknown_var&, DisplayMode mode)
{
    // Shown as a Real, which adds no unit of its own; the given unit is only appended and converts
    // nothing, so 12.5 with "mm" gives "12.5mm".
    ZOLUnicodeString text = ZOLShowValue(value, Magnitude::Real, 3);
    return mode == DisplayMode::WithUnit ? text += unit : text;
}
