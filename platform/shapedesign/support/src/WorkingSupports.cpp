/*
 * Implements working supports, their grids and the sections that lie on a plane or surface. The
 * container's factory finds or creates the set under the part, the set creates supports and swaps
 * the current one, and a support draws its grid through DrawGrid. The extension classes have no
 * data members: what they know is held in the features as named inputs and properties, so the
 * names used to write and to read must agree.
 */
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Axis = ZOLIHUXCartesianGrid::Axis;

constexpr const char* kSupportType = "HUXWSupport";
constexpr const char* k3DSupportType = "HUX3DWSupport";
constexpr const char* kSetType = "HUXWSupportSet";
constexpr const char* kGridType = "HUXCartesianGrid";
constexpr const char* kViewSectionType = "HUX2DViewSection";
constexpr const char* kSectionType = "HUXSection";
constexpr const char* kGeometricalSet = "GeometricalSet";

// H with "Spacing" gives "HSpacing". These names are the keys of the grid's inputs, so getters and
// setters must both form them here.
std::string Named(Axis axis, const char* attribute)
{
    return (axis == Axis::H ? "H" : "V") + std::string(attribute);
}

/// The main lines of the grid, ten on each side of the origin.
ZOLBody_var DrawGrid(ZOLFeature& support)
{
    constexpr int kLines = 10;
    const ZOLIHUXCartesianGrid_var grid = support.GetInput("Grid");
    // Tested before the support is required: a working support without a grid has no drawing,
    // which is not an error, even if it has no plane either.
    if (!grid)
        return nullptr;
    ZOLMathPlane plane = ZOLHUXGetAxis(&support.RequireInput("Support"), grid);
    const auto origin = support.GetInput("Origin") ? ZOLGeoQueries::AsPoint(support.RequireBody("Origin")) : ZOLMathO;
    // The origin need not lie in the plane, as it is projected onto it. A missing origin, or one
    // that is not a point, is replaced by ZOLMathO.
    plane.SetOrigin(plane.Project(origin.value_or(ZOLMathO)));

    // The spacings are null until SetSpacing is called; 10 stands in for each until then.
    const double h = ZOLStoredValueOf(grid->GetSpacing(Axis::H), 10.0);
    const double v = ZOLStoredValueOf(grid->GetSpacing(Axis::V), 10.0);
    std::vector<ZOLBody_var> lines;
    // Both ends are included, so there are 21 lines each way, 42 segments in all. With h = 10 and
    // v = 5, i = 3 draws one line at H = 30 from V = -50 to 50, and one at V = 15 from H = -100 to
    // 100.
    for (int i = -kLines; i <= kLines; ++i) {
        lines.push_back(ZOLShapes::Segment(plane.EvalPoint(i * h, -kLines * v), plane.EvalPoint(i * h, kLines * v)));
        lines.push_back(ZOLShapes::Segment(plane.EvalPoint(-kLines * h, i * v), plane.EvalPoint(kLines * h, i * v)));
    }
    return ZOLShapes::Assembly(lines);
}

// Only this type is given DrawGrid; the 3D support below is declared without a build.
const ZOLFeatureType supportType(
    {.name = kSupportType, .parent = ZOLBaseTypes::kGeometricFeature, .stem = "Working support", .build = DrawGrid});
const ZOLFeatureType
    support3DType({.name = k3DSupportType, .parent = ZOLBaseTypes::kGeometricFeature, .stem = "3D working support"});
const ZOLFeatureType setType({.name = kSetType, .parent = ZOLBaseTypes::kGroup, .stem = "Working supports"});
const ZOLFeatureType
    gridType({.name = kGridType, .parent = ZOLBaseTypes::kSpecObject, .stem = "Grid", .internal = true});
const ZOLFeatureType viewSectionType({.name = kViewSectionType, .parent = kGeometricalSet, .stem = "View section"});
const ZOLFeatureType sectionType({.name = kSectionType, .parent = kGeometricalSet, .stem = "Section"});

class CartesianGrid : public ZOLExtension<ZOLIHUXCartesianGrid, ZOLFeature>
{
public:
    ZOLICkeParm_var GetSpacing(Axis axis) const override { return Self().GetInput(Named(axis, "Spacing")); }
    ZOLICkeParm_var GetGraduations(Axis axis) const override { return Self().GetInput(Named(axis, "Graduations")); }

    void SetSpacing(Axis axis, double spacing, int graduations) override
    {
        SetParameter(Named(axis, "Spacing"), ZOLCke::Magnitude::Length, spacing);
        // SetParameter takes a double for both magnitudes, so the integer count is converted on
        // the way.
        SetParameter(Named(axis, "Graduations"), ZOLCke::Magnitude::Integer, graduations);
    }

    ZOLIHUXDirection_var GetHDirection() const override { return Self().GetInput("HDirection"); }
    void SetHDirection(const ZOLIHUXDirection_var& direction) override
    {
        Self().Set("HDirection", ZOLISpecObject_var(direction));
    }

private:
    void SetParameter(const std::string& name, ZOLCke::Magnitude magnitude, double value)
    {
        // An existing parameter gets the new value in place, so that handles from GetSpacing or
        // GetGraduations keep referring to the grid's parameter. One is created only the first
        // time, and only then does the magnitude matter.
        if (const ZOLIParmAsStored_var parameter = Self().GetInput(name))
            parameter->SetStoredValue(value);
        else
            Self().Set(name, ZOLISpecObject_var(ZOLCreateParameter(Self().GetFeatContainer(), magnitude, name, value)));
    }
};

class WorkingSupport : public ZOLExtension<ZOLIHUXWorkingSupport, ZOLFeature>
{
public:
    ZOLISpecObject_var GetSupport() const override { return Standing("Support"); }
    ZOLISpecObject_var GetOrigin() const override { return Standing("Origin"); }
    ZOLIHUXGrid_var GetGrid() const override { return Self().GetInput("Grid"); }

    WorkingSupportKind GetKind() const override
    {
        // The kind is derived from the presence of a grid and not stored, so the two cannot
        // disagree.
        return GetGrid() ? WorkingSupportKind::CartesianGrid : WorkingSupportKind::WithoutGrid;
    }

    ZOLIHUXCartesianGrid_var CreateCartesianGrid() override
    {
        // Nothing is carried over from a former grid: the new one has no spacings or H direction,
        // and is drawn with the defaults until they are set.
        const ZOLISpecObject_var grid = gridType.Create(Self().GetFeatContainer());
        Self().Set("Grid", grid);
        return grid;
    }

    void Register(const ZOLISpecObject_var& feature) override
    {
        // The note is a single property on the feature, so registering it with a second support
        // replaces the first. A support is never registered with itself.
        if (feature && feature != &Self())
            ZOLFeature::Of(feature)->SetProperty("WorkingSupport", ZOLISpecObject_var(&Self()));
    }

    bool IsRegistered(const ZOLISpecObject_var& feature) const override
    {
        return feature && ZOLFeature::Of(feature)->GetFeatureProperty("WorkingSupport") == &Self();
    }

private:
    /// An input that has been deleted counts as missing.
    ZOLISpecObject_var Standing(const char* attribute) const
    {
        const ZOLISpecObject_var input = Self().GetInput(attribute);
        return input && !ZOLFeature::Of(input)->IsRemoved() ? input : nullptr;
    }
};

void DrawAsBackdrop(const ZOLIVisProperties_var& grid)
{
    ZOLVisPropertiesValues values;
    values.Set(ZOLVisPropertyType::Opacity, 45);
    // The type selects what is applied from values. Only the opacity was set above; colour and
    // width are applied as a new ZOLVisPropertiesValues holds them.
    for (const auto type : {ZOLVisPropertyType::Color, ZOLVisPropertyType::Opacity, ZOLVisPropertyType::Width})
        grid->SetPropertiesAtt(values, type, ZOLVisGeomType::Line);
    grid->SetNoPick(true);
    // A new support starts hidden, since only SetCurrent shows one.
    grid->SetHidden(true);
}

class SupportSet : public ZOLExtension<ZOLIHUXWorkingSupportSet, ZOLFeature>
{
public:
    ZOLIHUXWorkingSupport_var CreateWorkingSupport(const ZOLISpecObject_var& support,
                                                   const ZOLISpecObject_var& origin) override
    {
        const ZOLFeature_var created = supportType.Create(Self().GetFeatContainer());
        created->Set("Support", support);
        created->Set("Origin", origin);
        Self().InsertChild(*created);
        DrawAsBackdrop(created);
        return created;
    }

    ZOLIHUXWorkingSupport_var GetCurrent() const override { return Self().GetFeatureProperty("Current"); }

    void SetCurrent(const ZOLIHUXWorkingSupport_var& support) override
    {
        // The former support must be hidden before the property changes, as GetCurrent would then
        // return the new one. Setting the same support again hides it and shows it once more;
        // setting null leaves none shown.
        if (const ZOLIVisProperties_var former = GetCurrent())
            former->SetHidden(true);
        Self().SetProperty("Current", ZOLISpecObject_var(support));
        if (const ZOLIVisProperties_var current = support)
            current->SetHidden(false);
    }
};

class ViewSection : public ZOLExtension<ZOLIHUX2DViewSection, ZOLFeature>
{
public:
    // Reads the property that the factory's AddSection writes, under the same name as for a
    // Section.
    ZOLISpecObject_var GetPlane() const override { return Self().GetFeatureProperty("Support"); }
};

class Section : public ZOLExtension<ZOLIHUXSection, ZOLFeature>
{
public:
    ZOLISpecObject_var GetSupport() const override { return Self().GetFeatureProperty("Support"); }
};

class Factory : public ZOLExtension<ZOLIHUXWorkingSupportFactory>
{
public:
    ZOLIHUXWorkingSupportSet_var GetWorkingSupportSet(bool create) override
    {
        const ZOLFeature* part = Part();
        if (!part)
            return nullptr;
        // Each child is converted to a set handle, which is null for children of other kinds; the
        // first real set wins. Creating only when none is found keeps repeated calls from adding
        // more sets.
        for (const ZOLIHUXWorkingSupportSet_var set : part->GetChildren()) {
            if (set)
                return set;
        }
        return create ? AddToPart(setType) : nullptr;
    }

    ZOLISpecObject_var Create2DViewSection(const ZOLISpecObject_var& plane) override
    {
        return AddSection(viewSectionType, plane);
    }

    ZOLISpecObject_var CreateSection(const ZOLISpecObject_var& support) override
    {
        return AddSection(sectionType, support);
    }

private:
    ZOLFeature* Part() const { return ZOLFeature::Of(ZOLIPrtContainer_var(&Self())->GetPart()); }

    // Expects the container to have a part. GetWorkingSupportSet checks this before it calls; the
    // section functions leave it to their callers.
    ZOLFeature_var AddToPart(const ZOLFeatureType& type) const
    {
        const ZOLFeature_var feature = type.Create(&Self());
        Part()->InsertChild(*feature);
        return feature;
    }

    ZOLFeature_var AddSection(const ZOLFeatureType& type, const ZOLISpecObject_var& support) const
    {
        const ZOLFeature_var section = AddToPart(type);
        section->SetProperty("Support", support);
        return section;
    }
};

// The grid type has two rows, so one grid feature answers to both ZOLIHUXGrid and
// ZOLIHUXCartesianGrid. That is what lets the handle from GetGrid be turned into a Cartesian one.
const ZOLExtensionRow<ZOLExtension<ZOLIHUXGrid>> gridRow{kGridType};
const ZOLExtensionRow<CartesianGrid> cartesianGridRow{kGridType};
const ZOLExtensionRow<WorkingSupport> supportRow{kSupportType};
const ZOLExtensionRow<ZOLExtension<ZOLIHUX3DFurtiveGrid>> furtiveGridRow{k3DSupportType};
const ZOLExtensionRow<SupportSet> setRow{kSetType};
const ZOLExtensionRow<ViewSection> viewSectionRow{kViewSectionType};
const ZOLExtensionRow<Section> sectionRow{kSectionType};
// This row names the container's type, not a feature's, which is why Factory can use Self() as the
// container.
const ZOLExtensionRow<Factory> factoryRow{"ZOLFeatCont"};

} // namespace

ZOLMathPlane ZOLHUXGetAxis(const ZOLISpecObject_var& support, const ZOLIHUXCartesianGrid_var& grid)
{
    const ZOLBody* body = support ? support->GetBody() : nullptr;
    const auto plane = body ? ZOLGeoQueries::AsPlane(*body) : std::nullopt;
    // A null support, one without a body and one that is not planar all raise the same error. The
    // grid itself is not tested, so callers must pass one, as DrawGrid does.
    if (!plane)
        ZOLError::Raise("A grid needs a plane for its support.");

    const ZOLMathDirection normal = plane->GetNormal();
    const ZOLIHUXDirection_var direction = grid->GetHDirection();
    ZOLMathDirection h;
    // The order matters: h has no useful value until GetMathDirection has succeeded. A direction
    // parallel to the normal points nowhere in the plane, so the plane then keeps its own
    // directions, as it does when none is set.
    if (!direction || Failed(direction->GetMathDirection(h)) || h.IsParallel(normal))
        return *plane;
    // V is the normal crossed with H, so a tilt of H out of the plane does not affect it: normal
    // (0,0,1) and H (1,0,1) give V (0,1,0).
    return {plane->GetOrigin(), h.Across(normal), normal.Cross(h)};
}
