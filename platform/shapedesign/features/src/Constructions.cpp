/*
 * Reads a feature through a table of constructions: its "Type" attribute picks a row, and the
 * slots of that row tell which attribute holds each numbered input and which kinds of element it
 * takes. Constructed holds only a reference and a span, so its answers follow the attributes as
 * they stand at the call. ChangeType empties the feature, switches the row and refills the slots
 * through Accepts. The free functions serve build functions, turning an input into a point, line,
 * plane or direction, or raising an update error.
 */
#include "platform/shapedesign/features/src/Constructions.h"

#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"

#include <algorithm>
#include <optional>

namespace {

// The result is a mask, not a single kind: a line gives kCurve | kLine = 8 + 2 = 10 and so suits a
// slot that asks for either. An element without a body, or of a shape not tested here, gives 0,
// which no slot accepts.
unsigned KindsOf(const ZOLISpecObject_var& element)
{
    if (ZOLIMf3DAxisSystem_var(element))
        return kAxisSystem;
    const ZOLBody* body = element ? element->GetBody() : nullptr;
    if (!body)
        return 0;
    if (ZOLGeoQueries::AsPoint(*body))
        return kPoint;
    if (ZOLWire::IsWire(*body))
        return kCurve | (ZOLGeoQueries::AsLine(*body) ? kLine : 0u) | (ZOLGeoQueries::AsCircle(*body) ? kCircle : 0u);
    if (body->GetDimension() == 2)
        return kSurface | (ZOLGeoQueries::AsPlane(*body) ? kPlane : 0u);
    return 0;
}

template <class Geometry>
Geometry Require(const ZOLFeature& feature, const char* attribute, std::optional<Geometry> (*query)(const ZOLBody&),
                 const char* key)
{
    const std::optional<Geometry> geometry = query(feature.RequireBody(attribute));
    if (!geometry)
        RaiseImpossible(key, {feature.GetInput(attribute)->GetDisplayName()});
    return *geometry;
}

} // namespace

const Construction& Constructed::GetConstruction() const
{
    // A code that the table lacks falls back to the first row, so the table must not be empty.
    const auto found = std::ranges::find(_Table, _Feature.GetInteger("Type"), &Construction::code);
    return found == _Table.end() ? _Table.front() : *found;
}

const Slot* Constructed::FindSlot(int position) const
{
    const auto& slots = GetConstruction().slots;
    return position >= 1 && position <= std::ssize(slots) && slots[position - 1].attribute ? &slots[position - 1]
                                                                                           : nullptr;
}

ZOLISpecObject_var Constructed::GetInput(int position) const
{
    const Slot* slot = FindSlot(position);
    return slot ? _Feature.GetInput(slot->attribute) : nullptr;
}

void Constructed::SetInput(int position, const ZOLISpecObject_var& element) const
{
    if (const Slot* slot = FindSlot(position))
        _Feature.Set(slot->attribute, element);
}

bool Constructed::Accepts(int position, const ZOLISpecObject_var& element) const
{
    const Slot* slot = FindSlot(position);
    if (!slot || (KindsOf(element) & slot->accepts) == 0 || element == &_Feature)
        return false;
    // Taking an element that depends on this feature would close a loop. Nothing can depend on a
    // feature without users, so the dependency test is skipped for it.
    return !_Feature.GetFirstUser() || !ZOLFeature::Of(element)->DependsOn(_Feature);
}

bool Constructed::HasRequiredInputs() const
{
    return std::ranges::all_of(GetConstruction().slots, [&](const Slot& slot) {
        return !slot.attribute || slot.optional || _Feature.GetInput(slot.attribute);
    });
}

void Constructed::ChangeType(int code, const ZOLListValZOLISpecObject_var& inputs, std::span<int> combination) const
{
    // Held before the attributes are cleared, so that a change to kExplicit can freeze the last
    // result as the new body.
    const ZOLBody_var lastResult = _Feature.GetBody();
    for (const ZOLString& attribute : _Feature.ListAttributes())
        _Feature.Set(attribute, {});
    // The type must be in place before the slots are filled, since FindSlot finds them through
    // this attribute.
    _Feature.Set("Type", code);
    _Feature.SetFlag(kDatumFlag, code == kExplicit);
    if (code == kExplicit && lastResult)
        _Feature.Set("Body", ZOLFrozenBody{lastResult});

    std::ranges::fill(combination, 0);
    // Slots choose in order and each input serves once. With a slot for a curve and then one for a
    // point, the inputs (point, line) give the combination 2, 1, 0, 0.
    for (int position = 1; position <= 4; ++position) {
        for (int index = 1; index <= inputs.Size() && !GetInput(position); ++index) {
            if (std::ranges::count(combination, index) == 0 && Accepts(position, inputs[index])) {
                SetInput(position, inputs[index]);
                combination[position - 1] = index;
            }
        }
    }
}

double SignOf(const ZOLFeature& feature)
{
    // An orientation that is unset, as SetOption leaves it at its default, reads as 1.
    return feature.GetInteger(kOrientation, 1) < 0 ? -1.0 : 1.0;
}

bool HasDirection(const ZOLFeature& feature)
{
    const ZOLIHUXDirection_var direction = feature.GetInput(kDirection);
    return direction && direction->IsDirectionDefined();
}

ZOLMathPoint RequirePoint(const ZOLFeature& feature, const char* attribute)
{
    return Require(feature, attribute, ZOLGeoQueries::AsPoint, "NotAPoint");
}

// Only an unset input gives nothing; one that is set but is not a point still raises.
std::optional<ZOLMathPoint> OptionalPoint(const ZOLFeature& feature, const char* attribute)
{
    return feature.GetInput(attribute) ? std::optional(RequirePoint(feature, attribute)) : std::nullopt;
}

ZOLMathLine RequireLine(const ZOLFeature& feature, const char* attribute)
{
    return Require(feature, attribute, ZOLGeoQueries::AsLine, "NotALine");
}

ZOLMathPlane RequirePlane(const ZOLFeature& feature, const char* attribute)
{
    return Require(feature, attribute, ZOLGeoQueries::AsPlane, "NotAPlane");
}

ZOLMathDirection RequireDirection(const ZOLFeature& feature)
{
    if (!HasDirection(feature))
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "MissingInput", {kDirection});
    ZOLMathDirection direction;
    // A direction can be defined and still have no vector: with the components 0, 0, 0 it passes
    // HasDirection and fails here.
    if (Failed(ZOLIHUXDirection_var(feature.GetInput(kDirection))->GetMathDirection(direction)))
        RaiseImpossible("NotADirection");
    return direction;
}

void RaiseImpossible(const char* key, const ZOLListValZOLUnicodeString& parameters)
{
    ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::Impossible, key, parameters);
}

void RaiseUncomputedCase(const char* key)
{
    ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::NotComputed, key);
}
