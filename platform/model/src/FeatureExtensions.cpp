// The interfaces through which any feature answers.

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIDimensions.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/src/ZOLFeatCont.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>

ZOL_IMPLEMENT_CLASS(ZOLModelEvent, ZOLNotification);
ZOL_IMPLEMENT_CLASS(ZOLCreate, ZOLModelEvent);
ZOL_IMPLEMENT_CLASS(ZOLModifyShowAttribut, ZOLModelEvent);
ZOL_IMPLEMENT_CLASS(ZOLModifyVisProperties, ZOLModelEvent);
ZOL_IMPLEMENT_CLASS(ZOLMmrCacheInputDescriptionAdaptor, ZOLIInputDescription);

namespace {

using namespace ZOLBaseTypes;

template <class Interface>
using OfFeature = ZOLExtension<Interface, ZOLFeature>;

/// The features that `list` gives, with each internal element replaced by what `list` gives for that.
ZOLListValZOLISpecObject_var ListThroughInternals(const ZOLFeature& feature,
                                                  ZOLListValZOLISpecObject_var (ZOLFeature::*list)() const)
{
    ZOLListValZOLISpecObject_var found;
    std::unordered_set<const ZOLFeature*> seen;
    // `open` is a work queue that grows while the loop runs, so its size is read again on every
    // pass and internals behind internals are opened too. If `list` gives A and the internal L,
    // and L gives B and A, then `open` becomes A, L, B, A and `found` ends as A, B.
    ZOLListValZOLISpecObject_var open = (feature.*list)();
    for (int index = 1; index <= open.Size(); ++index) {
        const ZOLFeature* each = ZOLFeature::Of(open[index]);
        // Besides dropping duplicates, this ends the loop when internal elements list one another;
        // without it they would be appended again without end.
        if (!seen.insert(each).second)
            continue;
        if (each->GetFeatureType().GetDefinition().internal)
            open.AppendAll((each->*list)());
        else
            found.Append(each);
    }
    return found;
}

ZOLStatus Reattach(ZOLFeature& feature, const ZOLISpecObject_var& father, const ZOLString& role)
{
    // A father that lies inside the feature is refused, since the feature would become its own
    // ancestor and walks up the fathers, such as ListAncestors, would never end. Nothing has been
    // changed when this fails.
    if (!father || ZOLFeature::Of(father)->IsInside(feature))
        return kFail;
    ZOLFeature::Of(father)->AttachInternal(feature, role);
    return kOk;
}

class LifeCycle : public OfFeature<LifeCycleObject>
{
    // The argument is ignored; whatever number is passed, the feature is removed in the same way.
    void remove(int) override { Self().Remove(); }
};

class Alias : public OfFeature<ZOLIAlias>
{
    ZOLUnicodeString GetAlias() const override { return Self().GetDisplayName(); }
    void SetAlias(const ZOLUnicodeString& alias) override { Self().SetAlias(alias); }
};

class Icon : public OfFeature<ZOLIIcon>
{
    ZOLUnicodeString GetIconName() const override
    {
        const ZOLFeatureType::Definition& definition = Self().GetFeatureType().GetDefinition();
        // An icon given in the definition of the type wins. Otherwise the name comes from the
        // stem, so the stem "Length" gives "I_Length".
        return definition.icon ? definition.icon : std::string("I_") + definition.stem;
    }
};

class Scan : public OfFeature<ZOLISpecScan>
{
    ZOLListValZOLISpecObject_var ListAncestors() const override
    {
        ZOLListValZOLISpecObject_var ancestors;
        // The walk starts at the feature itself, so the list is never empty; it runs from the
        // feature outwards and ends with the one that has no father.
        for (ZOLISpecObject_var feature = &Self(); feature; feature = feature->GetFather())
            ancestors.Append(feature);
        return ancestors;
    }

    ZOLListValZOLISpecObject_var ListUsers() const override
    {
        // An internal user is replaced by its own users. A parameter that drives another by
        // formula therefore reports what uses the driven one, because the literal types are
        // internal.
        return ListThroughInternals(Self(), &ZOLFeature::ListUsers);
    }
};

class AttributeAccess : public OfFeature<ZOLISpecAttrAccess>
{
    ZOLAttributeValue GetAttribute(std::string_view name) const override
    {
        // Children are linked in a chain and not kept as an attribute value, so this one name is
        // answered from the chain and the others from the stored attributes.
        return name == kFeatureList ? Self().GetChildren() : Self().Get(name);
    }
};

template <class Interface>
class Positions : public OfFeature<Interface>
{
    // `this->` is needed because the base class depends on the template parameter; a bare Self()
    // would not be looked up there.
    int GetNumberOfChildren() const override { return this->Self().GetNumberOfChildren(); }
    ZOLISpecObject_var GetChildAtPosition(int position) const override { return this->Self().GetChild(position); }
    int GetPosition(const ZOLISpecObject_var& child) const override
    {
        return this->Self().GetPosition(ZOLFeature::Of(child));
    }
};

class Descendants : public Positions<ZOLIDescendants>
{
    ZOLListValZOLISpecObject_var GetDirectChildren() const override { return Self().GetChildren(); }
    // Position 0 relies on GetChild finding no child there and on InsertChild then putting the new
    // one last.
    void Append(const ZOLISpecObject_var& child) override { AddChild(child, 0); }

    void AddChild(const ZOLISpecObject_var& child, int position) override
    {
        // The child now at the position is looked up before the insertion and serves as the
        // neighbour by which the new one is placed. A null child is ignored.
        if (child)
            Self().InsertChild(*ZOLFeature::Of(child), Self().GetChild(position));
    }

    void RemoveChild(const ZOLISpecObject_var& child) override
    {
        // Only a direct child is detached; a feature that another father holds stays where it is.
        if (child && child->GetFather() == this)
            ZOLFeature::Of(child)->Detach();
    }
};

class NewDescendants : public Positions<ZOLINewDescendants>
{
    ZOLString GetAttributeName(const ZOLISpecObject_var& element) const override
    {
        // An element that is null or held by another father gives an empty name.
        return element && element->GetFather() == this ? ZOLFeature::Of(element)->GetRole() : ZOLString();
    }

    void Attach(const ZOLISpecObject_var& element, const ZOLString& attributeName) override
    {
        if (element)
            Self().AttachInternal(*ZOLFeature::Of(element), attributeName);
    }
};

class UpdateError : public OfFeature<ZOLIUpdateError>
{
    // Being in error means no more than that an error object is stored, so unsetting it by a null
    // handle also ends the error state.
    bool IsInError() const override { return static_cast<bool>(Self().GetError()); }
    ZOLMfErrUpdate_var GetUpdateError() const override { return Self().GetError(); }
    void SetUpdateError(const ZOLMfErrUpdate_var& error) override { Self().SetError(error); }
    void UnsetUpdateError() override { Self().SetError(nullptr); }
    ZOLListValZOLUnicodeString GetWarnings() const override { return Self().GetWarnings(); }
};

class Mechanical : public OfFeature<ZOLIMechanicalFeature>
{
    ZOLISpecObject_var GetPart() const override
    {
        const ZOLFeatCont* container = Self().GetData().container;
        return container ? container->GetPart() : nullptr;
    }

    ZOLISpecObject_var GetTool() const override
    {
        // The search begins at the father, so a tool asked for its tool names the one around it
        // and not itself. With no tool on the way up the result is a null handle.
        ZOLISpecObject_var tool = Self().GetFather();
        while (tool && !tool->IsSubTypeOf(kTool))
            tool = tool->GetFather();
        return tool;
    }

    ZOLStatus ChangeFather(const ZOLIMechanicalFeature_var& father) override
    {
        // The feature always arrives in the feature list here, whatever role it had under its
        // former father; the variant in MmiMechanical keeps the role.
        return Reattach(Self(), father, kFeatureList);
    }
};

class MmiMechanical : public OfFeature<ZOLIMmiMechanicalFeature>
{
    ZOLIMmiMechanicalFeature_var GetFatherFeature() const override { return Self().GetFather(); }

    ZOLStatus ChangeFather(const ZOLIMmiMechanicalFeature_var& father) override
    {
        // A feature held as "Profile" is held as "Profile" by the new father too. One without a
        // father has no role to carry over and goes into the feature list.
        return Reattach(Self(), father, Self().GetFather() ? Self().GetRole() : kFeatureList);
    }
};

class Properties : public OfFeature<ZOLIMechanicalProperties>
{
    void Activate() override { Self().SetActive(true); }
    void InActivate() override { Self().SetActive(false); }
    bool IsInactive() const override { return !Self().IsActive(); }
};

class ContextualManager : public OfFeature<ZOLIMmiContextualManager>
{
    void SetContextualMode(Mode mode) override
    {
        // Mode::None is stored as an empty value, so GetContextualMode relies on an unset property
        // reading as the number of that mode.
        Self().SetProperty("Contextual", mode == Mode::None ? ZOLAttributeValue() : static_cast<int>(mode));
    }

    Mode GetContextualMode() const override { return static_cast<Mode>(Self().GetIntegerProperty("Contextual")); }
};

class OrientationFlag : public OfFeature<ZOLIOrientationFlag>
{
    void SetOrientationFlag(bool on) override { _On = on; }
    bool GetOrientationFlag() const override { return _On; }

    // Held in the extension object and not among the feature's attributes, so setting it makes no
    // entry in the history.
    bool _On = false;
};

class ModelEvents : public OfFeature<ZOLIModelEvents>
{
    void Dispatch(const ZOLModelEvent& event) override
    {
        // A subscriber may drop the last other reference to the feature, which is still needed
        // after publishing to reach the container.
        const ZOLFeature_var keepAlive = &Self();
        // The flag is brought up to date before anything is published, so a subscriber that asks
        // AreDimensionsShown gets the new answer.
        if (ZOLSysDynamicCast<ZOLMuiAppendConstraint>(&event))
            ShowDimensions();
        else if (ZOLSysDynamicCast<ZOLMuiRemoveConstraint>(&event))
            _DimensionsShown = false;
        // Subscribers of the feature itself are told first, under the class of the event, and the
        // container only afterwards.
        ZOLPublish(this, event.IsA(), const_cast<ZOLModelEvent*>(&event));
        if (ZOLFeatCont* container = Self().GetData().container)
            container->Announce(event);
    }

    bool AreDimensionsShown() const override { return _DimensionsShown; }

    void ShowDimensions()
    {
        // The handle is null for a feature without this interface; the dimensions then count as
        // shown although nothing is updated.
        if (const ZOLIDimVisualization_var dimensions = &Self())
            dimensions->UpdateDimensions(&Self());
        _DimensionsShown = true;
    }

    bool _DimensionsShown = false;
};

class RedrawEvent : public OfFeature<ZOLIRedrawEvent>
{
    // Passing through Dispatch lets the redraw reach the container as well as the feature's own
    // subscribers.
    void Redraw() override { ZOLIModelEvents_var(this)->Dispatch(ZOLRedraw(&Self())); }
};

// Each row ties an adapter to the feature type in its argument, including the types derived from
// it. An adapter written above needs its row here before features answer through it.
const ZOLExtensionRow<LifeCycle> lifeCycleRow{kSpecObject};
const ZOLExtensionRow<Alias> aliasRow{kSpecObject};
const ZOLExtensionRow<Icon> iconRow{kMechanicalFeature};
const ZOLExtensionRow<Scan> scanRow{kSpecObject};
const ZOLExtensionRow<AttributeAccess> attributeAccessRow{kSpecObject};
const ZOLExtensionRow<Descendants> descendantsRow{kGroup};
const ZOLExtensionRow<NewDescendants> newDescendantsRow{kSpecObject};
const ZOLExtensionRow<UpdateError> updateErrorRow{kSpecObject};
const ZOLExtensionRow<Mechanical> mechanicalRow{kMechanicalFeature};
const ZOLExtensionRow<MmiMechanical> mmiMechanicalRow{kSpecObject};
const ZOLExtensionRow<Properties> propertiesRow{kMechanicalFeature};
const ZOLExtensionRow<ContextualManager> contextualRow{kMechanicalFeature};
const ZOLExtensionRow<OrientationFlag> orientationRow{kShapeDesignFeature};
const ZOLExtensionRow<ZOLMmrCacheInputDescriptionAdaptor> inputDescriptionRow{kGeometricFeature};
const ZOLExtensionRow<ModelEvents> modelEventsRow{kSpecObject};
const ZOLExtensionRow<RedrawEvent> redrawRow{kMechanicalFeature};

} // namespace

ZOLListValZOLISpecObject_var ZOLMmrCacheInputDescriptionAdaptor::GetListOfInputs() const
{
    const ZOLFeature_var feature = GetImpl();
    return feature ? ListThroughInternals(*feature, &ZOLFeature::ListInputs) : ZOLListValZOLISpecObject_var();
}

ZOLStatus ZOLMmrCacheInputDescriptionAdaptor::GetMainInput(ZOLISpecObject_var& input) const
{
    // This test must come first: Modification is reported only when there is a feature and
    // "MainInput" holds a string, and without both the next two lines would use a null handle or
    // make std::get throw. On this exit `input` is left untouched.
    if (GetFeatureType() != ZOLInputDescriptionType::Modification)
        return kFail;
    const ZOLFeature_var feature = GetImpl();
    input = feature->GetInput(std::get<ZOLUnicodeString>(feature->GetProperty("MainInput")));
    return input ? kOk : kFail;
}

ZOLInputDescriptionType ZOLMmrCacheInputDescriptionAdaptor::GetFeatureType() const
{
    const ZOLFeature_var feature = GetImpl();
    // The type of the property decides: a string naming the main input makes the feature a
    // modification, and a property that is unset or of another type makes it a creation.
    const bool absorbs = feature && std::holds_alternative<ZOLUnicodeString>(feature->GetProperty("MainInput"));
    return absorbs ? ZOLInputDescriptionType::Modification : ZOLInputDescriptionType::Creation;
}
