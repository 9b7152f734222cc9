/*
 * Stores the attributes, properties and dependency links of features, and the registry that finds
 * a feature type by name. Attribute setters hand Data::Change an action that swaps the new value
 * in, then settle who holds the internal elements concerned, and finally mark the feature out of
 * date. Getters read straight from the two maps and fall back when a name is absent or holds
 * another type. The links from an input back to its users serve to find a new father for an
 * internal element and to answer DependsOn without a full walk. Duplicate goes through the same
 * setters, so a copy gets its links in the same way.
 */
#include "platform/model/ZOLFeature.h"

#include "platform/core/src/NameMap.h"
#include "platform/model/src/ZOLFeatCont.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLFeature, ZOLISpecObject);

using Data = ZOLFeature::Data;

namespace {

NameMap<const ZOLFeatureType*>& FeatureTypes()
{
    // Built on the first call, so global feature types in any source file can register whatever
    // the order of static initialisation. It is complete before the registering constructor ends,
    // so for static types it is also destroyed after them.
    static NameMap<const ZOLFeatureType*> types;
    return types;
}

const bool baseTypesDeclared = [] {
    using namespace ZOLBaseTypes;
    // Each parent declared in this list stands before the types derived from it; keep that order
    // when adding one.
    ZOLDeclareLateType(kMechanicalFeature, kSpecObject);
    ZOLDeclareLateType(kGeometricFeature, kMechanicalFeature);
    ZOLDeclareLateType(kShapeDesignFeature, kGeometricFeature);
    ZOLDeclareLateType(kGroup, kMechanicalFeature);
    ZOLDeclareLateType(kTool, kGroup);
    ZOLDeclareLateType(kShapeDesignTool, kTool);
    ZOLDeclareLateType(kLiteralType, kSpecObject);
    return true;
}();

// Raised before use, so the first feature gets 1 and no two features share a number. Users are
// keyed by it. The counter is not synchronised, so features must not be created on two threads at
// once.
std::uint64_t lastSerial = 0;

const ZOLAttributeValue& Lookup(const Data::Values& values, std::string_view name)
{
    // Absent names share this one empty value, so callers cannot tell an absent value from an
    // empty one. Otherwise the reference points into the map and is good only while that entry is
    // left alone.
    static const ZOLAttributeValue none;
    const auto found = values.find(name);
    return found == values.end() ? none : found->second;
}

// Matches the held type exactly and converts nothing: GetReal on an attribute that holds the
// integer 3 gives the fallback. The fallback comes back by reference, so a caller that passes a
// temporary must return by value, as GetText does, and one that returns a reference needs a
// static.
template <class T>
const T& As(const ZOLAttributeValue& value, const T& fallback)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
}

// Gives "nothing" a single form: a null reference and an empty list both become the empty value.
// Setting an empty list on an absent attribute therefore compares equal to what is there and
// changes nothing.
ZOLAttributeValue Normalised(ZOLAttributeValue value)
{
    const auto* input = std::get_if<ZOLISpecObject_var>(&value);
    const auto* inputs = std::get_if<ZOLListValZOLISpecObject_var>(&value);
    if ((input && !*input) || (inputs && inputs->IsEmpty()))
        return {};
    return value;
}

void TakeIfInternal(ZOLFeature& user, Data& input, std::string_view role)
{
    // An element that already has a live father stays there and is merely shared. The IsInside
    // test keeps a feature from taking an element that contains it, which would close a loop of
    // fathers.
    if (input.type.GetDefinition().internal && (!input.father || input.dormant) && !user.IsInside(input.self) &&
        !user.IsRemoved())
        user.AttachInternal(input.self, role);
}

/// An internal element that its father no longer refers to goes to one who does.
void GiveUpIfInternal(Data& user, Data& input)
{
    // Relies on the swap having been made already: the user still counts if another of its
    // attributes refers to the input. A child is held by its place in the list and not by a
    // reference, so it stays.
    if (input.father != &user || input.IsChild() || input.users.contains(user.serial))
        return;
    // The heir takes the element under its old role. If there is no user, or the user lies inside
    // the element itself, the element is left without a father.
    ZOLFeature* heir = input.self.GetFirstUser();
    if (heir && !heir->IsInside(input.self))
        heir->AttachInternal(input.self, input.self.GetRole());
    else
        input.self.Detach();
}

} // namespace

ZOLFeatureType::ZOLFeatureType(const Definition& definition)
    : _Definition(definition), _LateType(ZOLDeclareLateType(definition.name, definition.parent))
{
    // Stores a plain pointer, which the destructor takes out again. Registering a name a second
    // time replaces the earlier entry.
    FeatureTypes()[definition.name] = this;
}

ZOLFeatureType::~ZOLFeatureType()
{
    FeatureTypes().erase(_Definition.name);
}

const ZOLFeatureType* ZOLFeatureType::Find(std::string_view name)
{
    const auto found = FeatureTypes().find(name);
    return found == FeatureTypes().end() ? nullptr : found->second;
}

ZOLFeature_var ZOLFeatureType::Create(const ZOLIContainer_var& container) const
{
    return MakeComponent<ZOLFeature>(*this, container);
}

ZOLFeature::ZOLFeature(const ZOLFeatureType& type, const ZOLIContainer_var& container)
    : _Data(new Data{*this, type, ++lastSerial})
{
    // The cast is unchecked, so any container passed in must be a ZOLFeatCont. A feature made
    // without one can join later, when it is placed under a father that has one.
    if (container)
        _Data->Join(static_cast<ZOLFeatCont&>(*container));
}

ZOLFeature::~ZOLFeature()
{
    // Leaves the container while the data is still whole, and only then empties it.
    if (_Data->container)
        _Data->container->Leave(*_Data);
    _Data->Empty();
}

const ZOLFeatureType& ZOLFeature::GetFeatureType() const
{
    return _Data->type;
}

ZOLIContainer_var ZOLFeature::GetFeatContainer() const
{
    return _Data->container;
}

ZOLUnicodeString ZOLFeature::GetDisplayName() const
{
    // An alias wins over everything else. Without one, an internal element or a feature outside a
    // container shows the bare stem, and others show the number that InsertChild would give them
    // now: stem Pad with next number 3 reads Pad.3.
    if (const auto* alias = std::get_if<ZOLUnicodeString>(&GetProperty(kAliasProperty)))
        return *alias;
    const ZOLFeatureType::Definition& definition = _Data->type.GetDefinition();
    if (definition.internal || !_Data->container)
        return definition.stem;
    return definition.stem + ("." + std::to_string(_Data->container->PeekNumber(definition.stem)));
}

void ZOLFeature::SetAlias(const ZOLUnicodeString& alias)
{
    SetProperty(kAliasProperty, alias);
    // Tells the container about the name, so that a number in it can be reserved.
    if (_Data->container)
        _Data->container->ReserveNumberOf(alias);
}

void ZOLFeature::Set(std::string_view name, ZOLAttributeValue value)
{
    value = Normalised(std::move(value));
    // A copy, not a reference, because the swap below overwrites the entry and the former inputs
    // are still needed after it.
    const ZOLAttributeValue former = Get(name);
    if (value == former)
        return;
    // The action owns its name and value, since it can outlive this call, and is mutable so that
    // the swap can leave the replaced value in it.
    _Data->Change([name = std::string(name), value](Data& feature) mutable { feature.SwapAttribute(name, value); });
    // Both passes must follow the swap, as GiveUpIfInternal looks at the links that are left.
    // Former inputs are released before new ones are taken.
    Data::ForEachReference(former, [&](Data& input) { GiveUpIfInternal(*_Data, input); });
    Data::ForEachReference(value, [&](Data& input) { TakeIfInternal(*this, input, name); });
    // Any real change of the attribute clears its missing mark, which is why LoseInput sets the
    // mark only after calling Set.
    SetFlag(MissingMarkOf(name), false);
    Invalidate();
}

void ZOLFeature::AppendInput(std::string_view name, const ZOLISpecObject_var& input)
{
    if (!input)
        return;
    // Keeps just the one added input in the action, where Set would hold the whole list.
    _Data->Change(
        [name = std::string(name), last = input](Data& feature) mutable { feature.SwapLastInput(name, last); });
    TakeIfInternal(*this, *Data::Of(input), name);
    SetFlag(MissingMarkOf(name), false);
    Invalidate();
}

void ZOLFeature::LoseInput(const ZOLISpecObject_var& input)
{
    // Walks a copy of the names, since Set changes the map during the loop. Each occurrence goes:
    // (A, B, A) without A becomes (B), and a list left empty becomes no value.
    for (const ZOLString& name : ListAttributes()) {
        if (GetInput(name) == input) {
            Set(name, {});
        } else if (ZOLListValZOLISpecObject_var inputs = GetInputs(name); inputs.Contains(input)) {
            inputs.RemoveIf([&](const ZOLISpecObject_var& each) { return each == input; });
            Set(name, inputs);
        } else {
            continue;
        }
        // The mark makes the next update fail with a missing input until the attribute is set
        // again, even if other inputs remain in the list.
        SetFlag(MissingMarkOf(name), true);
    }
}

const ZOLAttributeValue& ZOLFeature::Get(std::string_view name) const
{
    return Lookup(_Data->attributes, name);
}

ZOLListValZOLString ZOLFeature::ListAttributes() const
{
    ZOLListValZOLString names;
    for (const auto& [name, value] : _Data->attributes)
        names.Append(name);
    return names;
}

int ZOLFeature::GetInteger(std::string_view name, int fallback) const
{
    return As(Get(name), fallback);
}

double ZOLFeature::GetReal(std::string_view name, double fallback) const
{
    return As(Get(name), fallback);
}

ZOLUnicodeString ZOLFeature::GetText(std::string_view name) const
{
    return As(Get(name), ZOLUnicodeString());
}

const ZOLRawColldouble& ZOLFeature::GetReals(std::string_view name) const
{
    static const ZOLRawColldouble none;
    return As(Get(name), none);
}

ZOLISpecObject_var ZOLFeature::GetInput(std::string_view name) const
{
    return As(Get(name), ZOLISpecObject_var());
}

const ZOLListValZOLISpecObject_var& ZOLFeature::GetInputs(std::string_view name) const
{
    static const ZOLListValZOLISpecObject_var none;
    return As(Get(name), none);
}

double ZOLFeature::GetValue(std::string_view name, double fallback) const
{
    // The attribute refers to a parameter feature, whose stored value is returned; the fallback
    // serves only when there is no such input.
    const ZOLFeature* parameter = Of(GetInput(name));
    return parameter ? StoredValueOf(*parameter) : fallback;
}

// Unlike Set, this neither invalidates the feature nor moves internal elements.
void ZOLFeature::SetProperty(std::string_view name, ZOLAttributeValue value)
{
    value = Normalised(std::move(value));
    if (value != GetProperty(name))
        _Data->Change([name = std::string(name), value](Data& feature) mutable { feature.SwapProperty(name, value); });
}

const ZOLAttributeValue& ZOLFeature::GetProperty(std::string_view name) const
{
    return Lookup(_Data->properties, name);
}

int ZOLFeature::GetIntegerProperty(std::string_view name, int fallback) const
{
    return As(GetProperty(name), fallback);
}

ZOLISpecObject_var ZOLFeature::GetFeatureProperty(std::string_view name) const
{
    const ZOLISpecObject_var feature = As(GetProperty(name), ZOLISpecObject_var());
    // The property itself keeps its reference to a removed feature; only the answer is null, so
    // the feature shows up again once it is restored.
    return feature && !Of(feature)->IsRemoved() ? feature : nullptr;
}

void ZOLFeature::SetFlag(std::string_view name, bool on)
{
    // Off is stored as the empty value and not as 0, so a cleared flag equals one that was never
    // set.
    SetProperty(name, on ? ZOLAttributeValue(1) : ZOLAttributeValue());
}

void ZOLFeature::SetActive(bool active)
{
    Set("Deactivated", active ? ZOLAttributeValue() : ZOLAttributeValue(1));
    // There is nothing to compute, and its error is to go at once.
    if (!active)
        Update();
}

ZOLListValZOLISpecObject_var ZOLFeature::ListInputs() const
{
    ZOLListValZOLISpecObject_var inputs;
    // An input used twice is listed once: A in one attribute and (A, B) in the next give A, B.
    std::unordered_set<const Data*> seen;
    for (const auto& [name, value] : _Data->attributes)
        Data::ForEachReference(value, [&](Data& input) {
            if (seen.insert(&input).second)
                inputs.Append(&input.self);
        });
    return inputs;
}

ZOLListValZOLISpecObject_var ZOLFeature::ListUsers() const
{
    ZOLListValZOLISpecObject_var users;
    for (const auto& [serial, use] : _Data->users)
        users.Append(&use.user->self);
    return users;
}

ZOLFeature* ZOLFeature::GetFirstUser() const
{
    return _Data->users.empty() ? nullptr : &_Data->users.begin()->second.user->self;
}

bool ZOLFeature::DependsOn(const ZOLFeature& other) const
{
    // The usual question is about a new feature that nothing uses yet, which needs no walk.
    const Data* holder = other._Data.get();
    // Climbs from the other feature through its fathers. A path to it must enter through a user or
    // through a father's child list, so if the climb passes the top without meeting a user or this
    // feature, there is none.
    while (holder && holder->users.empty() && (holder == other._Data.get() || holder != _Data.get()))
        holder = holder->father;
    // A removed feature, or a question about an internal element, gets the full walk instead.
    if (!holder && !IsRemoved() && !other.GetFeatureType().GetDefinition().internal)
        return false;

    std::vector<const Data*> open{_Data.get()};
    // This feature is not marked as seen at the start, so it depends on itself only if some path
    // leads back to it.
    std::unordered_set<const Data*> seen;
    const auto reach = [&](const Data& feature) {
        if (seen.insert(&feature).second)
            open.push_back(&feature);
    };
    while (!open.empty() && !seen.contains(other._Data.get())) {
        const Data* feature = open.back();
        open.pop_back();
        for (const auto& [name, value] : feature->attributes)
            Data::ForEachReference(value, reach);
        // Children count as dependencies just as inputs do. The explicit stack keeps long chains
        // from using up the call stack.
        for (const Data* child = feature->children.first; child; child = child->next)
            reach(*child);
    }
    return seen.contains(other._Data.get());
}

ZOLFeature_var ZOLFeature::Duplicate(bool shareInternalElements) const
{
    // The copy joins the same container but is not placed under a father, and children are not
    // copied.
    const ZOLFeature_var copy = _Data->type.Create(GetFeatContainer());
    std::map<const ZOLFeature*, ZOLISpecObject_var> copies;
    const auto counterpart = [&](const ZOLISpecObject_var& input) {
        const ZOLFeature* element = Of(input);
        if (shareInternalElements || !element || !element->GetFeatureType().GetDefinition().internal)
            return input;
        // Each internal element is duplicated once. If two attributes refer to the same element,
        // both attributes of the copy refer to the same new element.
        ZOLISpecObject_var& made = copies[element];
        return made ? made : made = element->Duplicate();
    };

    // The alias of an internal element is a name, not a number of its own.
    for (const auto& [name, value] : _Data->properties)
        if (name != kAliasProperty || _Data->type.GetDefinition().internal)
            copy->SetProperty(name, value);
    // Iterates by value, so replacing inputs here leaves the original's attributes alone.
    for (auto [name, value] : _Data->attributes) {
        if (auto* input = std::get_if<ZOLISpecObject_var>(&value))
            *input = counterpart(*input);
        else if (auto* inputs = std::get_if<ZOLListValZOLISpecObject_var>(&value))
            std::ranges::transform(*inputs, inputs->begin(), counterpart);
        // Set also makes the copy the father of its freshly duplicated elements, as they have none
        // yet; shared ones stay where they are.
        copy->Set(name, value);
    }
    return copy;
}
