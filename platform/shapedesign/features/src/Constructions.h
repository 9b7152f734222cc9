#pragma once

// What the sources of this folder share.

#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

#include <array>
#include <optional>
#include <span>

extern const ZOLFeatureType directionType;
extern const ZOLFeatureType pointType;
extern const ZOLFeatureType lineType;
extern const ZOLFeatureType extrudeType;
extern const ZOLFeatureType cylinderType;
extern const ZOLFeatureType offsetType;
extern const ZOLFeatureType inverseType;
extern const ZOLFeatureType localInverseType;

inline constexpr const char* kDirection = "Direction";
inline constexpr const char* kOrientation = "Orientation";
inline constexpr const char* kSymmetric = "Symmetric";
inline constexpr const char* kDatumFlag = "Datum";

/// What an input may be; a slot accepts any of several.
enum ElementKind : unsigned {
    kPoint = 1 << 0,
    kLine = 1 << 1,
    kCircle = 1 << 2,
    kCurve = 1 << 3, ///< lines and circles too
    kPlane = 1 << 4,
    kSurface = 1 << 5, ///< planes too
    kAxisSystem = 1 << 6,
};

/// One numbered input of a construction.
struct Slot
{
    const char* attribute = nullptr; ///< null where the construction has no input of that number
    unsigned accepts = 0;
    bool optional = false;
};

/// One of the types of a feature that can change its type.
struct Construction
{
    int code;
    std::array<Slot, 6> slots;
    ZOLBody_var (*build)(ZOLFeature&);
};

/// A feature seen through the table of its constructions.
class Constructed
{
public:
    static constexpr int kExplicit = 30;

    Constructed(ZOLFeature& feature, std::span<const Construction> table) : _Feature(feature), _Table(table) {}

    const Construction& GetConstruction() const;
    ZOLISpecObject_var GetInput(int position) const;
    void SetInput(int position, const ZOLISpecObject_var& element) const;
    bool Accepts(int position, const ZOLISpecObject_var& element) const;
    bool HasRequiredInputs() const;
    /// Gives the first four slots the first inputs that suit them, and notes which in `combination`.
    void ChangeType(int code, const ZOLListValZOLISpecObject_var& inputs, std::span<int> combination) const;

private:
    const Slot* FindSlot(int position) const;

    ZOLFeature& _Feature;
    std::span<const Construction> _Table;
};

/// Options are integer attributes that are unset at their default, so that equal features print alike.
template <class Option>
Option GetOption(const ZOLFeature& feature, const char* name, Option fallback = {})
{
    return static_cast<Option>(feature.GetInteger(name, static_cast<int>(fallback)));
}

template <class Option>
void SetOption(ZOLFeature& feature, const char* name, Option value, Option fallback = {})
{
    feature.Set(name, value == fallback ? ZOLAttributeValue() : static_cast<int>(value));
}

/// Adds the orientation, which most features have, to an extension.
template <class Interface>
class Oriented : public ZOLExtension<Interface, ZOLFeature>
{
public:
    ZOLHUXOrientation GetOrientation() const override
    {
        return GetOption(this->Self(), kOrientation, ZOLHUXOrientation::Same);
    }

    void SetOrientation(ZOLHUXOrientation orientation) override
    {
        SetOption(this->Self(), kOrientation, orientation, ZOLHUXOrientation::Same);
    }
};

/// Where a dimension that the attribute holds is shown: at the end of the sweep or the line that it reaches. Nothing
/// for another attribute or feature, or while the end cannot be computed.
std::optional<ZOLMathPoint> SweptDimensionAnchor(const ZOLFeature& swept, std::string_view attribute);
std::optional<ZOLMathPoint> LineDimensionAnchor(const ZOLFeature& line, std::string_view attribute);

/// 1, or -1 for a feature whose orientation is inverted.
double SignOf(const ZOLFeature& feature);
bool HasDirection(const ZOLFeature& feature);

// For build functions: each raises the update error that says what is wrong.

ZOLMathPoint RequirePoint(const ZOLFeature& feature, const char* attribute);
std::optional<ZOLMathPoint> OptionalPoint(const ZOLFeature& feature, const char* attribute);
ZOLMathLine RequireLine(const ZOLFeature& feature, const char* attribute);
ZOLMathPlane RequirePlane(const ZOLFeature& feature, const char* attribute);
ZOLMathDirection RequireDirection(const ZOLFeature& feature);

/// The keys are those of the catalogue "ZOLMfErrUpdate".
[[noreturn]] void RaiseImpossible(const char* key, const ZOLListValZOLUnicodeString& parameters = {});
[[noreturn]] void RaiseUncomputedCase(const char* key);
