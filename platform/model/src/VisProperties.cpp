/*
 * Stores how features are drawn as named properties and works out what the viewer shows and lets
 * the user pick. NameOf makes the property name from type and geometry; GetPropertiesAtt looks
 * under the geometry asked for, then under a second one, and at last takes DefaultsOf. The colour
 * setters and shortcuts such as SetHidden go through the same pair of get and set methods.
 * Temporary show and pick states live in the extension object instead, and a change of them is
 * announced through the container.
 */
#include "platform/model/src/ZOLFeatCont.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace {

using Property = ZOLVisPropertyType;

std::string NameOf(Property type, ZOLVisGeomType geometry)
{
    // Both tables are indexed by enum value, so they must keep the order of ZOLVisGeomType and
    // ZOLVisPropertyType. Color for Mesh gives "MeshColor".
    static constexpr const char* kGeometries[] = {"", "Mesh", "Edge", "Line", "Point"};
    static constexpr const char* kTypes[] = {"Color", "Opacity",      "Symbol",        "LineType",
                                             "Width", "Inheritance",  "Layer",         "Show",
                                             "Pick",  "LowIntensity", "RenderingStyle"};
    // Show and Pick apply to the whole feature and drop the geometry. IsShownInViewer and
    // IsPickableInViewer rely on these bare names.
    const bool isGlobal = type == Property::Show || type == Property::Pick;
    return std::string(isGlobal ? "" : kGeometries[static_cast<int>(geometry)]) + kTypes[static_cast<int>(type)];
}

int DimensionOf(const ZOLFeature& feature)
{
    // Without a body the result is -1, which equals no real dimension.
    return feature.GetBody() ? feature.GetBody()->GetDimension() : -1;
}

/// The kind of geometry that stands for the whole of a result.
ZOLVisGeomType MainGeometryOf(const ZOLFeature& feature)
{
    const int dimension = DimensionOf(feature);
    // Dimensions 2 and 3 give Mesh, and so does -1. Callers for whom a missing body matters test
    // for it themselves.
    return dimension == 0 ? ZOLVisGeomType::Point : dimension == 1 ? ZOLVisGeomType::Line : ZOLVisGeomType::Mesh;
}

ZOLVisPropertiesValues DefaultsOf(ZOLVisGeomType geometry, ZOLResultClass resultClass)
{
    constexpr int kChalk = 0xEEF2F8;
    constexpr int kSurfaceYellow = 0xF2D27A;
    constexpr int kVolumePurple = 0xB8A9E0;
    constexpr int kSeeThrough = 150; // the viewer hides no line behind a face

    ZOLVisPropertiesValues values;
    values.Set(Property::Color, kChalk);
    if (geometry == ZOLVisGeomType::Mesh) {
        // Replaces the colour set above, so it must come after it. The result class matters for
        // Mesh only.
        values.Set(Property::Color, resultClass == ZOLResultClass::Volume ? kVolumePurple : kSurfaceYellow);
        values.Set(Property::Opacity, kSeeThrough);
    }
    if (geometry == ZOLVisGeomType::Line)
        values.Set(Property::Width, 2);
    return values;
}

class VisProperties : public ZOLExtension<ZOLIVisProperties, ZOLFeature>
{
    ZOLStatus GetPropertiesAtt(ZOLVisPropertiesValues& values, Property type, ZOLVisGeomType geometry) const override
    {
        const ZOLVisGeomType main = MainGeometryOf(Self());
        // Global and the main geometry stand in for each other. On a surface, Mesh looks up
        // "MeshColor" and then "Color", and Global does the reverse; Edge looks up "EdgeColor" and
        // then "Color".
        const ZOLVisGeomType other = geometry == ZOLVisGeomType::Global ? main : ZOLVisGeomType::Global;
        for (const ZOLVisGeomType each : {geometry, other}) {
            // A property that holds no integer counts as not set, and the search goes on.
            if (const int* own = std::get_if<int>(&Self().GetProperty(NameOf(type, each)))) {
                values.Set(type, *own);
                return kOk;
            }
        }
        const ZOLResultClass resultClass = DimensionOf(Self()) == 3 ? ZOLResultClass::Volume : ZOLResultClass::Surface;
        values.Set(type, DefaultsOf(geometry == ZOLVisGeomType::Global ? main : geometry, resultClass).Get(type));
        // The default has been filled in all the same, so a caller such as Read can use the value
        // without looking at the status.
        return kPropertyNotSet;
    }

    ZOLStatus SetPropertiesAtt(const ZOLVisPropertiesValues& values, Property type, ZOLVisGeomType geometry) override
    {
        // Hiding a feature and showing it again must leave no trace.
        const bool isSwitch = type == Property::Show || type == Property::Pick || type == Property::LowIntensity;
        // Neutral is what a fresh ZOLVisPropertiesValues holds. Such a switch is stored as an
        // empty value; a colour or width is written even when it equals its default.
        const bool isNeutral = isSwitch && values.Get(type) == ZOLVisPropertiesValues().Get(type);
        Self().SetProperty(NameOf(type, geometry), isNeutral ? ZOLAttributeValue() : values.Get(type));
        return kOk;
    }

    ZOLStatus IsGeomTypeDefined(ZOLVisGeomType geometry) const override
    {
        if (geometry == ZOLVisGeomType::Global)
            return kOk;
        // Edges are drawn as part of a Mesh result, so they are defined wherever Mesh is. Global
        // needs no body.
        const ZOLVisGeomType wanted = geometry == ZOLVisGeomType::Edge ? ZOLVisGeomType::Mesh : geometry;
        return Self().GetBody() && MainGeometryOf(Self()) == wanted ? kOk : kFail;
    }

    void SetTemporaryShow(std::optional<bool> shown) override { Override(_Shown, shown); }
    void SetTemporaryPick(std::optional<bool> pickable) override { Override(_Pickable, pickable); }

    bool IsShownInViewer() const override
    {
        const ZOLIVisProperties_var father = Self().GetFather();
        // The temporary state goes before the stored property, but not before the father: a
        // feature shown for a time stays invisible while any feature above it is hidden.
        return _Shown.value_or(Self().GetIntegerProperty("Show", kShown) == kShown) &&
               (!father || father->IsShownInViewer());
    }

    bool IsPickableInViewer() const override
    {
        const ZOLIVisProperties_var father = Self().GetFather();
        // Follows the same rule as IsShownInViewer: own temporary state, then the property, then
        // all fathers.
        return _Pickable.value_or(Self().GetIntegerProperty("Pick", kPickable) == kPickable) &&
               (!father || father->IsPickableInViewer());
    }

    void Override(std::optional<bool>& state, std::optional<bool> value)
    {
        ZOLFeatCont* container = Self().GetData().container;
        // The exchange comes first in the condition so that the state is stored even without a
        // container. Setting the same value again announces nothing. Announce is used rather than
        // AnnounceDataChange, as no data of the feature changes.
        if (std::exchange(state, value) != value && container)
            container->Announce(ZOLModelEvent(&Self()));
    }

    // While empty, the stored property decides.
    std::optional<bool> _Shown;
    std::optional<bool> _Pickable;
};

template <class Interface, ZOLVisGeomType geometry>
class GraphicProperties : public ZOLExtension<Interface, ZOLFeature>
{
    // Only the main geometry of the result is offered: a wire takes a line colour but no point or
    // mesh colour.
    bool IsOffered() const override { return this->Self().GetBody() && MainGeometryOf(this->Self()) == geometry; }

    void SetColor(int red, int green, int blue) override
    {
        ZOLVisPropertiesValues values;
        values.SetColor(red, green, blue);
        // Goes through ZOLIVisProperties, so the colour lands under the name that GetPropertiesAtt
        // looks up, such as "LineColor".
        ZOLIVisProperties_var(this)->SetPropertiesAtt(values, Property::Color, geometry);
    }
};

class DefaultProperties : public ZOLIMmiDefaultGraphicProperties
{
    ZOLVisPropertiesValues GetDefaults(ZOLVisGeomType geometry, ZOLResultClass resultClass) const override
    {
        return DefaultsOf(geometry, resultClass);
    }
};

using namespace ZOLBaseTypes;
const ZOLExtensionRow<VisProperties> visPropertiesRow{kMechanicalFeature};
const ZOLExtensionRow<GraphicProperties<ZOLIPointGraphicProperties, ZOLVisGeomType::Point>> pointRow{
    kMechanicalFeature};
const ZOLExtensionRow<GraphicProperties<ZOLILineicGraphicProperties, ZOLVisGeomType::Line>> lineRow{kMechanicalFeature};
const ZOLExtensionRow<GraphicProperties<ZOLIMeshGraphicProperties, ZOLVisGeomType::Mesh>> meshRow{kMechanicalFeature};
const ZOLExtensionRow<DefaultProperties> defaultsRow{kPart};

int Read(const ZOLIVisProperties& properties, Property type)
{
    ZOLVisPropertiesValues values;
    properties.GetPropertiesAtt(values, type);
    return values.Get(type);
}

void Write(ZOLIVisProperties& properties, Property type, int value)
{
    ZOLVisPropertiesValues values;
    values.Set(type, value);
    properties.SetPropertiesAtt(values, type);
}

} // namespace

void ZOLVisPropertiesValues::GetColor(int& red, int& green, int& blue) const
{
    // Red is in the high byte and blue in the low one: 0xF2D27A gives 242, 210 and 122.
    const int packed = Get(Property::Color);
    red = packed >> 16 & 0xFF;
    green = packed >> 8 & 0xFF;
    blue = packed & 0xFF;
}

void ZOLVisPropertiesValues::SetColor(int red, int green, int blue)
{
    // Each part is cut to 8 bits so that it cannot spill into its neighbour; 300 becomes 44.
    Set(Property::Color, (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
}

bool ZOLIVisProperties::IsHidden() const
{
    // Looks at the property of this feature alone. Fathers and the temporary state count only in
    // IsShownInViewer.
    return Read(*this, Property::Show) != kShown;
}

void ZOLIVisProperties::SetHidden(bool hidden)
{
    Write(*this, Property::Show, hidden ? kHidden : kShown);
}

bool ZOLIVisProperties::IsNoPick() const
{
    return Read(*this, Property::Pick) == kNotPickable;
}

void ZOLIVisProperties::SetNoPick(bool noPick)
{
    Write(*this, Property::Pick, noPick ? kNotPickable : kPickable);
}
