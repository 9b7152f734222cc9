/*
 * Edits a feature's attributes, properties, result and place in the tree in a way that can be
 * undone. Each Swap method trades stored state for what its argument holds, so running the same
 * closure again brings the former state back. `Change` runs such a closure, records it with the
 * container's transactions and announces it; `SetResult` and `MoveTo` go through it. The Swap
 * methods also keep derived state in step: the use counts held by inputs, a father's stale
 * children and the dormant flag.
 */
#include "platform/model/src/FeatureData.h"

#include "platform/model/ZOLIDescendants.h"
#include "platform/model/src/ZOLFeatCont.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

using Data = ZOLFeature::Data;

namespace {

// An empty variant stands for a missing entry in both directions: swapping one in erases the name,
// and swapping a value in under a new name hands one back, so that a second swap erases the entry
// again.
void SwapValue(Data::Values& values, std::string_view name, ZOLAttributeValue& value)
{
    auto entry = values.find(name);
    if (entry == values.end())
        entry = values.emplace(name, std::monostate()).first;
    std::swap(entry->second, value);
    if (std::holds_alternative<std::monostate>(entry->second))
        values.erase(entry);
}

void AnnounceChange(Data& feature, bool shows)
{
    if (feature.container && shows)
        feature.container->AnnounceDataChange(ZOLModelEvent(&feature.self));
    else if (feature.container)
        feature.container->CountUnseenChange();
}

void AnnounceRestored(Data& feature, bool shows)
{
    AnnounceChange(feature, shows);
    // Deferred until the whole replay is through, so that listeners do not meet a half restored
    // model; the captured handle keeps the parameter alive until then.
    if (feature.container && feature.self.IsSubTypeOf(kLiteralType))
        feature.container->GetTransactions().WhenSettled(
            [parameter = ZOLFeature_var(&feature.self)] { PublishParameterEvent(*parameter, kStateChanged); });
}

} // namespace

bool Data::IsChild() const
{
    return role == kFeatureList;
}

void Data::Join(ZOLFeatCont& newContainer)
{
    if (container || newContainer.IsClosed())
        return;
    container = &newContainer;
    container->Enter(*this);
}

void Data::Empty()
{
    // Must come before the clearing, while the inputs to release can still be read.
    for (const auto& [name, value] : attributes)
        CountUses(value, -1);
    attributes.clear();
    properties.clear();
    result = {};
    for (Chain* chain : {&children, &internals})
        while (chain->last)
            chain->last->Unlink();
}

void Data::Change(std::function<void(Data&)> swap, bool shows)
{
    // The swap may unlink the feature and so release the father's reference to it.
    const ZOLFeature_var keepAlive = &self;
    // Outside a transaction only the part itself has a history: a scratch feature must not cost the user a redo.
    const bool counted = container && (container->GetTransactions().IsOpen() || self.IsInPart());
    swap(*this);
    // Being in the part is tested on both sides of the swap: a removal is in it only before, an
    // insertion only after. By now `swap` holds the former state, which is what undoing needs.
    if (container && (counted || self.IsInPart()))
        container->GetTransactions().Record([feature = keepAlive, swap = std::move(swap), shows] {
            swap(feature->GetData());
            AnnounceRestored(feature->GetData(), shows);
        });
    AnnounceChange(*this, shows);
}

// Two references to one input make a single entry with a count of 2; dropping one leaves 1,
// dropping the other erases the entry. A dormant feature counts as no user.
void Data::CountUse(Data& input, int references)
{
    if (dormant)
        return;
    const auto use = input.users.try_emplace(serial, Use{this, 0}).first;
    use->second.references += references;
    if (use->second.references == 0)
        input.users.erase(use);
}

void Data::CountUses(const ZOLAttributeValue& value, int references)
{
    ForEachReference(value, [&](Data& input) { CountUse(input, references); });
}

void Data::SwapAttribute(std::string_view name, ZOLAttributeValue& value)
{
    // Counting the new value first keeps an input that both values share from dropping to zero in
    // between.
    CountUses(value, +1);
    SwapValue(attributes, name, value);
    CountUses(value, -1);
}

void Data::SwapProperty(std::string_view name, ZOLAttributeValue& value)
{
    SwapValue(properties, name, value);
}

// Appends `input` when it is set, else takes the last one out into it. With inputs A and B and a
// null `input`, B is handed back and A stays; the next call appends B again. An emptied list loses
// its entry.
void Data::SwapLastInput(std::string_view name, ZOLISpecObject_var& input)
{
    const auto entry = attributes.try_emplace(std::string(name), ZOLListValZOLISpecObject_var()).first;
    auto* inputs = std::get_if<ZOLListValZOLISpecObject_var>(&entry->second);
    if (!inputs)
        return;
    if (input) {
        CountUse(*Of(input), +1);
        inputs->Append(std::exchange(input, nullptr));
    } else if (!inputs->IsEmpty()) {
        input = (*inputs)[inputs->Size()];
        CountUses(input, -1);
        inputs->RemovePosition(inputs->Size());
    }
    if (inputs->IsEmpty())
        attributes.erase(entry);
}

void Data::SwapResult(Result& other)
{
    std::swap(result, other);
    if (!IsChild())
        return;
    // `SettleGroups` relies on this map being empty exactly when no child is out of date.
    if (result.upToDate)
        father->staleChildren.erase(serial);
    else
        father->staleChildren.emplace(serial, this);
}

void Data::SetResult(Result other)
{
    // Whether a result is up to date shows nowhere: a feature that is put out of date shows its old result until it is
    // built again. So putting a large set out of date, as a command does that adds to it, draws nothing again.
    const bool shows = other.body != result.body || other.error != result.error || other.warnings != result.warnings;
    Change([other = std::move(other)](Data& feature) mutable { feature.SwapResult(other); }, shows);
}

void Data::SwapRemoved(bool& other)
{
    std::swap(removed, other);
    RefreshDormant();
}

void Data::RefreshDormant()
{
    const bool wanted = removed || (father && father->dormant);
    if (wanted == dormant)
        return;
    // `CountUse` ignores dormant features, so the flag has to be off while uses are given back or
    // taken up again.
    dormant = false;
    for (const auto& [name, value] : attributes)
        CountUses(value, wanted ? -1 : +1);
    dormant = wanted;
    for (const Chain* chain : {&children, &internals})
        for (Data* held = chain->first; held; held = held->next)
            held->RefreshDormant();
}

void Data::SwapPlace(Place& place)
{
    // Noted before `Unlink`, which clears the father, neighbours and role.
    Place former{father ? &father->self : nullptr, next ? &next->self : nullptr, role};
    if (father)
        Unlink();
    if (place.father)
        Link(place.father->GetData(), Of(place.before), std::move(place.role));
    place = std::move(former);
    RefreshDormant();
}

void Data::MoveTo(Place place)
{
    // Both groups are read before the move, which changes the father and empties `place`.
    const ZOLFeature_var oldGroup = IsChild() ? &father->self : nullptr;
    const ZOLFeature_var newGroup = place.role == kFeatureList ? place.father : nullptr;
    Change([place = std::move(place)](Data& feature) mutable { feature.SwapPlace(place); });
    for (const ZOLFeature_var& group : {oldGroup, newGroup}) {
        if (!group)
            continue;
        group->Invalidate();
        group->GetData().SettleGroups();
    }
}

void Data::Link(Data& newFather, Data* before, std::string newRole)
{
    father = &newFather;
    role = std::move(newRole);
    // An unusable `before`, such as one under another father or in the other chain, means going
    // last.
    if (before && (before == this || before->father != father || before->IsChild() != IsChild()))
        before = nullptr;
    if (before && IsChild())
        father->ForgetPositionsFrom(*before);

    Chain& chain = IsChild() ? father->children : father->internals;
    next = before;
    previous = before ? before->previous : chain.last;
    (previous ? previous->next : chain.first) = this;
    (next ? next->previous : chain.last) = this;
    ++chain.count;
    if (IsChild() && !result.upToDate)
        father->staleChildren.emplace(serial, this);
    // The father owns one reference to what it holds; `Unlink` gives it back as its last step,
    // since that may end the feature.
    self.AddRef();
}

void Data::Unlink()
{
    father->ForgetPositionsFrom(*this);
    father->staleChildren.erase(serial);
    Chain& chain = IsChild() ? father->children : father->internals;
    (previous ? previous->next : chain.first) = next;
    (next ? next->previous : chain.last) = previous;
    --chain.count;
    father = previous = next = nullptr;
    role.clear();
    self.Release();
}

// Positions count from 1: forgetting the child at 3 of 5 cuts the list to 2 entries. The identity
// test passes over children whose position is out of date.
void Data::ForgetPositionsFrom(const Data& child)
{
    const auto index = static_cast<std::size_t>(child.position - 1);
    if (index < numbered.size() && numbered[index] == &child)
        numbered.resize(index);
}

// Numbers children on demand, in chain order; null once all have a position.
Data* Data::NumberOneMore()
{
    Data* child = numbered.empty() ? children.first : numbered.back()->next;
    if (child) {
        numbered.push_back(child);
        child->position = static_cast<int>(numbered.size());
    }
    return child;
}

void Data::SettleGroups()
{
    for (Data* group = this; group; group = group->IsChild() ? group->father : nullptr) {
        if (group->result.upToDate || group->type.GetDefinition().build || !group->staleChildren.empty() ||
            !group->attributes.empty())
            return;
        // Through `SwapResult` this also leaves the father's stale children, so the father may
        // settle in the next round.
        group->SetResult({.upToDate = true, .error = group->result.error});
    }
}
