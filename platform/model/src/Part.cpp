/*
 * Builds the feature tree of a part and decides where new features land in it. The state shared by
 * most of this code is the part's InWork property: FeatureInWork reads it and falls back to the
 * part itself, while SetCurrentFeature, ZOLInsertInTool, LeaveFeatureInWork and FurnishPart write
 * it. An insertion runs from ProceduralView to ZOLInsertInTool, which takes the feature in work
 * into account only inside an ordered tool. ComparePosition and CheckLink use that same order to
 * refuse links from a feature to a later one.
 */
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/src/ZOLFeatCont.h"

#include <algorithm>

namespace {

using namespace ZOLBaseTypes;

template <class Interface>
using OfFeature = ZOLExtension<Interface, ZOLFeature>;

constexpr const char* kGeometricalSet = "GeometricalSet";
constexpr const char* kShapeBody = "ShapeBody";
constexpr const char* kBody = "Body";
constexpr const char* kReferencePlane = "ReferencePlane";
constexpr const char* kInWork = "InWork";

const ZOLFeatureType partType({.name = kPart, .parent = kGroup, .stem = "Part"});
const ZOLFeatureType geometricalSetType(
    {.name = kGeometricalSet, .parent = kShapeDesignTool, .stem = "Geometrical Set", .icon = "I_GeometricalSet"});
const ZOLFeatureType shapeBodyType(
    {.name = kShapeBody, .parent = kShapeDesignTool, .stem = "Ordered Geometrical Set", .icon = "I_ShapeBody"});
const ZOLFeatureType bodyType({.name = kBody, .parent = kTool, .stem = "Body"});
const ZOLFeatureType referencePlaneType(
    {.name = kReferencePlane, .parent = kGeometricFeature, .stem = "Plane", .build = ZOLBuildFrozenBody});

ZOLFeature* PartOf(const ZOLFeature& feature)
{
    // A feature loses its container when the container is closed, so callers have to be ready for
    // null.
    const ZOLFeatCont* container = feature.GetData().container;
    return container ? container->GetPart() : nullptr;
}

ZOLISpecObject_var ToolAround(ZOLISpecObject_var feature)
{
    // The feature itself counts when it is a tool. The climb ends at null when no tool is found on
    // the way up.
    while (feature && !feature->IsSubTypeOf(kTool))
        feature = feature->GetFather();
    return feature;
}

ZOLISpecObject_var FeatureInWork(const ZOLFeature& part)
{
    const ZOLISpecObject_var feature = part.GetFeatureProperty(kInWork);
    // The stored feature may have left the part since it was set. The part itself then stands in,
    // so callers get a feature in either case.
    return feature && ZOLFeature::Of(feature)->IsInPart() ? feature : ZOLISpecObject_var(&part);
}

/// The child of `group` that is the feature or holds it.
ZOLFeature* ChildTowards(const ZOLFeature& group, ZOLISpecObject_var feature)
{
    // With a group that holds A, and A holding B, both A and B lead to A. A feature from elsewhere
    // climbs to null.
    while (feature && feature->GetFather() != &group)
        feature = feature->GetFather();
    // Having the group as father is not enough: a feature without a position among its children
    // gives null too.
    return group.GetPosition(ZOLFeature::Of(feature)) != 0 ? ZOLFeature::Of(feature) : nullptr;
}

// The plane passes through ZOLMathO and is spanned by the two vectors. Its shape is stored as the
// "Body" value of the feature, before the plane joins the part.
void AddReferencePlane(ZOLFeature& part, const char* alias, const ZOLMathVector& first, const ZOLMathVector& second)
{
    const ZOLFeature_var plane = referencePlaneType.Create(part.GetFeatContainer());
    plane->SetAlias(alias);
    plane->Set("Body", ZOLFrozenBody{ZOLShapes::Plane({ZOLMathO, first, second})});
    part.InsertChild(*plane);
}

class Part : public OfFeature<ZOLIPrtPart>
{
    ZOLISpecObject_var GetCurrentFeature() const override { return FeatureInWork(Self()); }
    ZOLISpecObject_var GetCurrentTool() const override { return ToolAround(FeatureInWork(Self())); }

    void SetCurrentFeature(const ZOLISpecObject_var& feature) override
    {
        // Null or a feature outside the part is ignored without notice, and InWork keeps its
        // value.
        if (feature && ZOLFeature::Of(feature)->IsInside(Self()))
            Self().SetProperty(kInWork, feature);
    }

    ZOLListValZOLISpecObject_var GetReferencePlanes() const override
    {
        ZOLListValZOLISpecObject_var planes;
        // Planes are recognised by their place: the walk starts at the first child, numbered 1,
        // and stops at the first one that is not a plane. A plane behind any other feature is not
        // listed.
        for (ZOLFeature* child = Self().GetChild(1); child && child->IsSubTypeOf(kReferencePlane);
             child = child->GetNextSibling())
            planes.Append(child);
        return planes;
    }
};

class Management : public OfFeature<ZOLIPrtManagement>
{
    void DefineInWorkObject(const ZOLISpecObject_var& feature) override
    {
        // Inside a body or ordered geometrical set the feature itself becomes current; elsewhere
        // the tool around it does. A point in a geometrical set thus makes the set current.
        ZOLIPrtPart_var(this)->SetCurrentFeature(ZOLGetOrderedTool(feature) ? feature : ToolAround(feature));
    }
};

class MechanicalTool : public OfFeature<ZOLIMechanicalTool>
{
    // The search starts at the father because this extension sits on tools, and ToolAround would
    // otherwise return the tool itself.
    ZOLISpecObject_var GetOwner() const override { return ToolAround(Self().GetFather()); }
};

class ShapeFeatureBody : public OfFeature<ZOLIShapeFeatureBody>
{
    ZOLISpecObject_var GetElementToMakeCurrent() const override
    {
        // Children count from 1, so their number is also the position of the last one. An empty
        // body is itself the element to make current.
        ZOLFeature* last = Self().GetChild(Self().GetNumberOfChildren());
        return last ? last : &Self();
    }

    ZOLListValZOLISpecObject_var ListResults() const override { return Self().GetChildren(); }
};

class ShapeFeatureProperties : public OfFeature<ZOLIShapeFeatureProperties>
{
    // Agrees with GetElementToMakeCurrent: once a body has children, its last child is made
    // current in its place.
    bool CanBeCurrent() const override { return Self().GetNumberOfChildren() == 0; }
};

class ShapeDesignTool : public OfFeature<ZOLIHUXTool>
{
    void SetMode(ZOLHUXToolMode mode) override
    {
        // Public is stored as an empty value. GetMode has to keep Public as its fallback for the
        // two to agree.
        Self().SetProperty("ToolMode", mode == ZOLHUXToolMode::Public ? ZOLAttributeValue() : static_cast<int>(mode));
    }

    ZOLHUXToolMode GetMode() const override
    {
        constexpr int kPublic = static_cast<int>(ZOLHUXToolMode::Public);
        return static_cast<ZOLHUXToolMode>(Self().GetIntegerProperty("ToolMode", kPublic));
    }
};

class ProceduralView : public OfFeature<ZOLIPrtProceduralView>
{
    ZOLStatus InsertInProceduralView(const ZOLISpecObject_var& position) override
    {
        const ZOLFeature* part = PartOf(Self());
        if (!part)
            return kFail;
        // The feature joins the father of `position`. The next sibling is passed because
        // ZOLInsertInTool takes the feature to insert before, not the one to insert after.
        if (position)
            return ZOLInsertInTool(this, position->GetFather(), true, ZOLFeature::Of(position)->GetNextSibling());
        const ZOLISpecObject_var tool = ToolAround(FeatureInWork(*part));
        // The part itself receives the feature when no tool surrounds the one in work.
        return ZOLInsertInTool(this, tool ? tool : ZOLISpecObject_var(part));
    }
};

const ZOLExtensionRow<Part> partRow{kPart};
const ZOLExtensionRow<Management> managementRow{kPart};
const ZOLExtensionRow<ZOLIParmPublisher> publisherRow{kPart};
const ZOLExtensionRow<ZOLIBasicTool> basicToolRow{kTool};
const ZOLExtensionRow<MechanicalTool> mechanicalToolRow{kTool};
const ZOLExtensionRow<ZOLIMmiNonOrderedGeometricalSet> nonOrderedRow{kGeometricalSet};
const ZOLExtensionRow<ShapeFeatureBody> shapeFeatureBodyRow{kBody};
const ZOLExtensionRow<ShapeFeatureProperties> shapeFeaturePropertiesRow{kBody};
const ZOLExtensionRow<ShapeDesignTool> shapeDesignToolRow{kShapeDesignTool};
const ZOLExtensionRow<ProceduralView> proceduralViewRow{kGeometricFeature};

} // namespace

void FurnishPart(ZOLFeatCont& container)
{
    // Open creates the part, so it must come before GetPart is dereferenced.
    container.Open(partType);
    ZOLFeature& part = *container.GetPart();
    part.SetAlias("Part1");
    // The planes go in before any tool, since GetReferencePlanes stops at the first child that is
    // not a plane.
    AddReferencePlane(part, "xy plane", ZOLMathI, ZOLMathJ);
    AddReferencePlane(part, "yz plane", ZOLMathJ, ZOLMathK);
    AddReferencePlane(part, "zx plane", ZOLMathK, ZOLMathI);
    ZOLFeature::Of(ZOLCreateTool(&part, ZOLToolKind::Body))->SetAlias("PartBody");
    // The geometrical set, not PartBody, starts in work, so a feature inserted without a position
    // goes there first.
    part.SetProperty(kInWork, ZOLCreateTool(&part, ZOLToolKind::GeometricalSet));
    part.Update();
}

// Moves the work off a feature and whatever it holds. Nothing happens when the feature in work
// lies elsewhere.
void LeaveFeatureInWork(ZOLFeature& feature)
{
    ZOLFeature* part = PartOf(feature);
    if (!part || !ZOLFeature::Of(FeatureInWork(*part))->IsInside(feature))
        return;
    const ZOLFeature::Data* previous = feature.GetData().previous;
    // In an ordered tool the previous sibling takes over, which keeps the place for the next
    // insertion. With A, B and C in a body and C in work, leaving C puts B in work. A first child,
    // or one in an unordered set, hands over to its father.
    const bool followsAnother = previous && ZOLGetOrderedTool(feature.GetFather());
    part->SetProperty(kInWork, followsAnother ? ZOLISpecObject_var(&previous->self) : feature.GetFather());
}

// The father must not be null, as its container creates the tool. InWork is left alone;
// FurnishPart sets it separately.
ZOLISpecObject_var ZOLCreateTool(const ZOLISpecObject_var& father, ZOLToolKind kind)
{
    const ZOLFeatureType& type = kind == ZOLToolKind::GeometricalSet ? geometricalSetType
                                 : kind == ZOLToolKind::ShapeBody    ? shapeBodyType
                                                                     : bodyType;
    const ZOLFeature_var tool = type.Create(father->GetFeatContainer());
    tool->Update();
    ZOLFeature::Of(father)->InsertChild(*tool);
    return tool;
}

// Finds the nearest body or ordered geometrical set, the feature itself included. A plain
// geometrical set met first ends the search with null, so a point in such a set is unordered even
// when the set lies in a body.
ZOLISpecObject_var ZOLGetOrderedTool(const ZOLISpecObject_var& feature)
{
    for (ZOLISpecObject_var tool = feature; tool && !tool->IsSubTypeOf(kGeometricalSet); tool = tool->GetFather())
        if (tool->IsSubTypeOf(kShapeBody) || tool->IsSubTypeOf(kBody))
            return tool;
    return nullptr;
}

ZOLStatus ZOLInsertInTool(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& tool, bool makeCurrent,
                          const ZOLISpecObject_var& position)
{
    ZOLFeature* inserted = ZOLFeature::Of(feature);
    ZOLFeature* group = ZOLFeature::Of(tool);
    ZOLFeature* part = group ? PartOf(*group) : nullptr;
    // A feature cannot go into a tool that lies inside it, as the tree would become a cycle.
    if (!inserted || !part || group->IsInside(*inserted))
        return kFail;

    const bool ordered = static_cast<bool>(ZOLGetOrderedTool(tool));
    ZOLFeature* before = ChildTowards(*group, position);
    // A given position wins. Otherwise the feature goes right behind the child that is or holds
    // the feature in work: with A, B and C in a body and A in work, X lands before B, giving A, X,
    // B, C. If the work is outside this tool, `before` stays null.
    if (const ZOLFeature* inWork = ordered && !before ? ChildTowards(*group, FeatureInWork(*part)) : nullptr)
        before = inWork->GetNextSibling();
    group->InsertChild(*inserted, before);
    // Work in an unordered set does not advance with each insertion. The IsInPart test is needed
    // because PartOf looks only at the container, and the tool may not hang in the part's tree.
    if (ordered && makeCurrent && inserted->IsInPart())
        part->SetProperty(kInWork, feature);
    return kOk;
}

ZOLStatus ZOLMmrOrderingServices::ComparePosition(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second,
                                                  int& position)
{
    if (!first || !second)
        return kFail;
    ZOLISpecObject_var common = first;
    // Climbs from the first feature to the nearest one that also holds the second. Order has a
    // meaning only if that common feature is, or lies in, an ordered tool.
    while (common && !ZOLFeature::Of(second)->IsInside(*ZOLFeature::Of(common)))
        common = common->GetFather();
    if (!ZOLGetOrderedTool(common))
        return kFail;

    const ZOLFeature& group = *ZOLFeature::Of(common);
    const auto rank = [&](const ZOLISpecObject_var& feature) {
        const ZOLFeature* child = ChildTowards(group, feature);
        // A feature that is not below a child, such as the group itself, ranks behind all
        // children. In a body of three children, the body ranks 4 and something in its second
        // child ranks 2; the difference of 2 is clamped to 1, so the body counts as later than its
        // content.
        return child ? group.GetPosition(child) : group.GetNumberOfChildren() + 1;
    };
    position = std::clamp(rank(first) - rank(second), -1, 1);
    return kOk;
}

ZOLStatus ZOLMmrOrderingServices::CheckLink(const ZOLISpecObject_var& user, const ZOLISpecObject_var& input,
                                            ZOLUnicodeString* reason)
{
    if (!user || !input)
        return kFail;
    const auto refuse = [&](const char* key) {
        if (reason)
            *reason =
                ZOLMsgCatalog::BuildMessage("ZOLMfErrUpdate", key, {input->GetDisplayName(), user->GetDisplayName()});
        return kFail;
    };
    // A failed comparison means that order does not apply, so it is no ground to refuse. A
    // position above 0 means that the input comes after its user.
    if (int position = 0; ComparePosition(input, user, position) == kOk && position > 0)
        return refuse("LinkToLater");
    // This also covers unordered sets, where the comparison says nothing: an input that already
    // depends on the user would close a cycle.
    if (input == user || ZOLFeature::Of(input)->DependsOn(*ZOLFeature::Of(user)))
        return refuse("LinkToDependent");
    return kOk;
}
