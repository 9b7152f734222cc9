#pragma once

// Knowledge parameters. Each is a `ZOLISpecObject` too, and a feature takes one by referring to it.
//
// A *stored* value is in millimetres or degrees, as the user reads it; a *real* value is in metres or radians.

#include "platform/core/ZOLNotification.h"
#include "platform/model/ZOLISpecObject.h"

#include <string_view>
#include <utility>

ZOL_HANDLE(ZOLICkeParm);
ZOL_HANDLE(ZOLIParmManipulator);

namespace ZOLCke {
using Boolean = bool;
enum class Magnitude { Real, Integer, Length, Angle, Geometry };
enum class UserAccess { ReadOnly = 1, ReadWrite = 3 };
} // namespace ZOLCke

class ZOL_API ZOLICkeParm : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLICkeParm, ZOLBaseUnknown);

    virtual ZOLUnicodeString Name() const = 0;
    virtual ZOLCke::Magnitude GetMagnitude() const = 0;

    virtual double AsReal() const = 0;
    virtual void Valuate(double realValue) = 0;

    /// The value with its unit, as in "12.5mm" or "90deg": a length or an angle rounded to at most three decimals.
    virtual ZOLUnicodeString Show() const = 0;
    /// Takes what a user typed: a number, with or without a unit of the right magnitude. Otherwise, and for a value
    /// out of range, it fails, says why and keeps the old value.
    virtual ZOLStatus ValuateFromText(const ZOLUnicodeString& text, ZOLUnicodeString* reason = nullptr) = 0;
    /// What a spinner does: adds that many steps, stopping at the ends of the range.
    virtual void Step(int steps) = 0;

    /// A parameter with a formula follows it and ignores the values that it is given.
    virtual ZOLCke::Boolean HasFormula() const = 0;
    /// The stand-in's one formula is "equal to that parameter". Null removes it; one that would be circular fails.
    virtual ZOLStatus SetFormula(const ZOLICkeParm_var& source) = 0;

    /// Whether the feature makes use of the literal at present.
    virtual ZOLCke::Boolean GetLiteralActivity() const = 0;
    virtual void SetLiteralActivity(ZOLCke::Boolean active) = 0;

    virtual ZOLCke::UserAccess GetUserAccess() const = 0;
    virtual void SetUserAccess(ZOLCke::UserAccess access) = 0;
    /// Whether an editor should let the user type.
    bool IsEditable() const { return !HasFormula() && GetUserAccess() == ZOLCke::UserAccess::ReadWrite; }

    /// The range that editors keep to; made on demand.
    virtual ZOLIParmManipulator_var GetManipulator() = 0;
    virtual void SetManipulator(const ZOLIParmManipulator_var& manipulator) = 0;
};

class ZOL_API ZOLIParmAsStored : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIParmAsStored, ZOLBaseUnknown);

    virtual double GetStoredValue() const = 0;
    /// A value that is not finite is ignored.
    virtual void SetStoredValue(double value) = 0;
};
ZOL_HANDLE(ZOLIParmAsStored);

/// What an editor allows, in stored units.
class ZOL_API ZOLIParmManipulator : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIParmManipulator, ZOLBaseUnknown);

    enum class Bound { None = 0, Included = 1, Excluded = 2 };

    virtual void SetRange(double lower, Bound lowerBound, double upper, Bound upperBound) = 0;
    virtual bool Allows(double value) const = 0;
    /// The step of the editors' arrows, in place of the one of the parameter's kind.
    virtual void SetStep(double step) = 0;
};

class ZOL_API ZOLIParmEvents : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIParmEvents, ZOLBaseUnknown);

    /// Both events come with a `ZOLParmNotification`.
    ZOLBaseUnknown* GetPublisher() const { return GetImpl(); }
    /// It was given another value, or its formula gave it one.
    const char* GetValueChangeEvent() const { return "ParmValueChanged"; }
    /// Its formula, access or activity changed, or an undo or redo restored it. An editor listens to both events.
    const char* GetStateChangeEvent() const { return "ParmStateChanged"; }
};
ZOL_HANDLE(ZOLIParmEvents);

class ZOL_API ZOLParmNotification : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLParmNotification);

    explicit ZOLParmNotification(ZOLBaseUnknown_var parameter) : _Parameter(std::move(parameter)) {}
    const ZOLBaseUnknown_var& GetInterfaceObject() const { return _Parameter; }

private:
    ZOLBaseUnknown_var _Parameter;
};

/// Marks the part, whose parameters an editor's formulas may use.
class ZOL_API ZOLIParmPublisher : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIParmPublisher, ZOLBaseUnknown);
};
ZOL_HANDLE(ZOLIParmPublisher);

/// A new parameter. With a null container it is volatile: it belongs to no document until a feature takes it.
ZOL_API ZOLICkeParm_var ZOLCreateParameter(const ZOLIContainer_var& container, ZOLCke::Magnitude magnitude,
                                           const ZOLUnicodeString& name, double storedValue = 0.0);

/// A new parameter of value 0, of the type "Longueur", "Angle", "Real" or "Integer"; null for any other.
ZOL_API ZOLICkeParm_var InstanciateLitteral(std::string_view type, const ZOLIContainer_var& container,
                                            const ZOLUnicodeString& name);

/// Removes a parameter to which no feature refers.
ZOL_API void DeleteLiteralIfUnused(const ZOLICkeParm_var& literal);

/// The stored value; the fallback for a null handle.
ZOL_API double ZOLStoredValueOf(const ZOLICkeParm_var& parameter, double fallback = 0.0);

/// A stored value with its unit, to at most that many decimals; a value below 1 that they would show with fewer than
/// three significant digits, or as zero, shows three.
ZOL_API ZOLUnicodeString ZOLShowValue(double storedValue, ZOLCke::Magnitude magnitude, int decimals = 6);

/// Makes volatile parameters.
class ZOL_API ZOLICkeParmFactory : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLICkeParmFactory, ZOLBaseUnknown);

    virtual ZOLICkeParm_var CreateReal(const ZOLUnicodeString& name, double value) = 0;
};
ZOL_HANDLE(ZOLICkeParmFactory);

namespace ZOLParmDictionary {
ZOL_API ZOLICkeParmFactory_var GetVolatileFactory();
} // namespace ZOLParmDictionary

/// Parameters and texts that suit the scale of a context object. The stand-in shows every scale in millimetres, so it
/// has no use for the context.
namespace ZOLExtremeScaleServices {

ZOL_API ZOLICkeParm_var CreateVolatileLength(const ZOLBaseUnknown_var& context, const ZOLUnicodeString& name,
                                             double metres);
ZOL_API ZOLICkeParm_var CreateVolatileAngle(const ZOLBaseUnknown_var& context, const ZOLUnicodeString& name,
                                            double radians);
inline void SetContextOnGivenParam(const ZOLBaseUnknown_var& /*context*/, const ZOLICkeParm_var& /*parameter*/) {}

enum class DisplayMode { NumberOnly = 1, WithUnit = 2 };

/// The value, which is in that unit ("mm" or "deg"), to three decimals.
ZOL_API ZOLUnicodeString ShowDoubleValueAsString(double value, std::string_view unit, const ZOLBaseUnknown_var& context,
                                                 DisplayMode mode = DisplayMode::WithUnit);

} // namespace ZOLExtremeScaleServices
