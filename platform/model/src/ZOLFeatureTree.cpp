/*
 * Arranges features in a tree where a father holds two chains: its ordered children, and the
 * internal elements that go with its attributes. Place carries out each insertion: it checks for
 * loops, joins the father's container, moves the feature and restores it if it was removed. Remove
 * marks the feature first, then tells its remaining users and hands on internal elements that are
 * still used, and detaches it last. Positions of children are numbered only as far as somebody
 * asks for them.
 */
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/src/ZOLFeatCont.h"

#include <string>
#include <string_view>

using Data = ZOLFeature::Data;

namespace {

ZOLListValZOLISpecObject_var ListOf(const Data::Chain& chain)
{
    // Returns a snapshot, so callers can move or detach features while they go through it.
    ZOLListValZOLISpecObject_var features;
    for (const Data* feature = chain.first; feature; feature = feature->next)
        features.Append(&feature->self);
    return features;
}

void SetRemoved(Data& feature, bool removed)
{
    if (feature.removed != removed)
        feature.Change([removed](Data& changed) mutable { changed.SwapRemoved(removed); });
}

void Place(ZOLFeature& feature, ZOLFeature& father, ZOLFeature* before, std::string_view role)
{
    // IsInside also holds for the feature itself, so this refuses a feature as its own father too.
    // It raises before anything has changed.
    if (father.IsInside(feature))
        ZOLError::Raise(feature.GetDisplayName() + " cannot be put inside itself");
    Data& data = feature.GetData();
    if (ZOLFeatCont* container = father.GetData().container)
        data.Join(*container);
    // Must be read before SetRemoved clears it below.
    const bool wasRemoved = data.removed;
    data.MoveTo({&father, before, std::string(role)});
    SetRemoved(data, false);
    // While it was removed it did not hear of changes to its inputs.
    if (wasRemoved)
        feature.Invalidate();
}

/// Deals with those who still use a removed feature or something that it holds.
void AbandonUsers(ZOLFeature& feature)
{
    // ListUsers returns a separate list, so the loop does not depend on links that change
    // meanwhile.
    for (const ZOLISpecObject_var& user : feature.ListUsers()) {
        ZOLFeature::Of(user)->SetFlag("LostInput", true);
        ZOLFeature::Of(user)->Invalidate();
    }
    for (const ZOLISpecObject_var& child : feature.GetChildren())
        AbandonUsers(*ZOLFeature::Of(child));
    for (const ZOLISpecObject_var& internal : feature.GetInternalElements()) {
        ZOLFeature& element = *ZOLFeature::Of(internal);
        // An element that still has a user moves to that user under the same role. One without
        // users stays, but what it holds may have users of its own, hence the recursion.
        if (ZOLFeature* heir = element.GetFirstUser())
            heir->AttachInternal(element, element.GetRole());
        else
            AbandonUsers(element);
    }
}

} // namespace

ZOLISpecObject_var ZOLFeature::GetFather() const
{
    return _Data->father ? &_Data->father->self : nullptr;
}

ZOLString ZOLFeature::GetRole() const
{
    return _Data->role;
}

bool ZOLFeature::IsInPart() const
{
    const ZOLFeature* part = _Data->container ? _Data->container->GetPart() : nullptr;
    // The part counts as being in itself, since IsInside starts with the feature it is called on.
    return part && IsInside(*part);
}

bool ZOLFeature::IsInside(const ZOLFeature& ancestor) const
{
    for (const Data* feature = _Data.get(); feature; feature = feature->father)
        if (feature == ancestor._Data.get())
            return true;
    return false;
}

int ZOLFeature::GetNumberOfChildren() const
{
    return _Data->children.count;
}

ZOLFeature* ZOLFeature::GetChild(int position) const
{
    // Positions run from 1 to the number of children, and others give null. The last child is
    // answered without any numbering.
    if (position < 1 || position > _Data->children.count)
        return nullptr;
    if (position == _Data->children.count)
        return &_Data->children.last->self;
    // Extends the numbering only as far as needed: with one child numbered, asking for position 3
    // numbers two more.
    while (std::ssize(_Data->numbered) < position)
        _Data->NumberOneMore();
    return &_Data->numbered[position - 1]->self;
}

int ZOLFeature::GetPosition(const ZOLFeature* child) const
{
    const Data* wanted = child ? child->_Data.get() : nullptr;
    // Zero stands for no child, a feature held elsewhere, or an internal element.
    if (!wanted || wanted->father != _Data.get() || !wanted->IsChild())
        return 0;
    if (!wanted->next)
        return _Data->children.count;
    // The stored position may be outdated, so it counts only if the numbered list has this very
    // child at that index. A position of 0 wraps to the largest index and fails the size test.
    const auto index = static_cast<std::size_t>(wanted->position - 1);
    // Comes to an end because the wanted feature is known to be in the chain.
    if (index >= _Data->numbered.size() || _Data->numbered[index] != wanted)
        while (_Data->NumberOneMore() != wanted)
            continue;
    return wanted->position;
}

ZOLListValZOLISpecObject_var ZOLFeature::GetChildren() const
{
    return ListOf(_Data->children);
}

ZOLFeature* ZOLFeature::GetNextSibling() const
{
    return _Data->next ? &_Data->next->self : nullptr;
}

void ZOLFeature::InsertChild(ZOLFeature& child, ZOLFeature* before)
{
    if (before == &child)
        return;
    Place(child, *this, before, kFeatureList);
    // A feature is named once, when it first enters a list with a container; later moves keep its
    // alias.
    if (!_Data->container || child._Data->properties.contains(std::string_view(kAliasProperty)))
        return;
    const char* stem = child.GetFeatureType().GetDefinition().stem;
    // SetAlias reserves the number with the child's container, which Place has just made the same
    // as this one.
    child.SetAlias(stem + ("." + std::to_string(_Data->container->PeekNumber(stem))));
}

ZOLListValZOLISpecObject_var ZOLFeature::GetInternalElements() const
{
    return ListOf(_Data->internals);
}

void ZOLFeature::AttachInternal(ZOLFeature& element, std::string_view role)
{
    // The feature list is the role of ordinary children, so those take the way that also gives
    // them a name.
    if (role == kFeatureList)
        InsertChild(element);
    else
        Place(element, *this, nullptr, role);
}

void ZOLFeature::Detach()
{
    if (_Data->father)
        _Data->MoveTo({});
}

void ZOLFeature::Remove()
{
    // The part itself cannot be removed, and a second removal does nothing.
    if (_Data->removed || IsSubTypeOf(ZOLBaseTypes::kPart))
        return;
    // Detaching may drop the last other reference, and the steps below still use this object.
    const ZOLFeature_var keepAlive = this;
    LeaveFeatureInWork(*this);
    SetRemoved(*_Data, true);
    AbandonUsers(*this);
    Detach();
}

bool ZOLFeature::IsRemoved() const
{
    // Reads dormant, a separate field from the removed mark that SetRemoved switches.
    return _Data->dormant;
}
