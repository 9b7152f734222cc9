// What a feature offers according to its result; sub-elements; axis systems.

#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/src/ZOLFeatCont.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ZOLBaseTypes;

constexpr const char* kAxisSystem = "HUXAxisSystem";
constexpr const char* kBRep = "MfBRep";

template <int dimension>
bool HasDimension(const ZOLBody& body)
{
    return body.GetDimension() == dimension;
}

// Turns a geometry query into a yes or no test that Marker can take as a parameter; the value
// found is dropped.
template <auto query>
bool Is(const ZOLBody& body)
{
    return query(body).has_value();
}

// Offers an interface according to the current body rather than the feature type alone, so the
// answer can change with an update. A body of dimension 1 that AsLine recognises offers both
// ZOLIMfMonoDimResult and ZOLIMfLine. Without a body none of the markers is offered.
template <class Interface, bool (*holds)(const ZOLBody&)>
class Marker : public ZOLExtension<Interface, ZOLFeature>
{
    bool IsOffered() const override
    {
        // The wires of an axis system are only how it is drawn.
        const ZOLFeature& feature = this->Self();
        return feature.GetBody() && holds(*feature.GetBody()) && !feature.IsSubTypeOf(kAxisSystem);
    }
};

class Geom : public ZOLExtension<ZOLIMfGeom, ZOLFeature>
{
    // A body may exist and still have no cell, so both are tested. GetGeometry relies on this test
    // before it follows the pointers.
    bool IsOffered() const override { return Self().GetBody() && Self().GetBody()->GetFirstCell(); }

    ZOLBaseUnknown_var GetGeometry() const override
    {
        return IsOffered() ? Self().GetBody()->GetFirstCell()->GetGeometry() : nullptr;
    }
};

/// A sub-element is known by its dimension and its rank among the cells of that dimension.
ZOLCell* FindCell(const ZOLFeature& element)
{
    const ZOLISpecObject_var support = element.GetInput("Support");
    if (!support || !support->GetBody())
        return nullptr;
    const ZOLListPtrZOLCell cells = support->GetBody()->GetAllCells(element.GetInteger("Dimension"));
    const int rank = element.GetInteger("Rank");
    // Ranks count from 1, as Locate gives them in ZOLCreateBRepAccess. If the support had 6 faces
    // and now has 4, rank 5 gives null instead of reading past the list.
    return rank >= 1 && rank <= cells.Size() ? cells[rank] : nullptr;
}

ZOLBody_var BuildBRep(ZOLFeature& element)
{
    element.RequireBody("Support");
    const ZOLCell* cell = FindCell(element);
    // A cell that can no longer be found becomes an update error that names the element, so OfCell
    // is never handed a null cell.
    if (!cell)
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "LostSubElement", {element.GetDisplayName()});
    return ZOLShapes::OfCell(*cell);
}

const ZOLFeatureType
    brepType({.name = kBRep, .parent = kGeometricFeature, .stem = "SubElement", .build = BuildBRep, .internal = true});

class BRep : public ZOLExtension<ZOLIMfBRep, ZOLFeature>
{
    ZOLISpecObject_var GetSupport() const override { return Self().GetInput("Support"); }
    ZOLCell* GetSupportCell() const override { return FindCell(Self()); }

    void SetInverseMode(ZOLMfBRepInverseMode mode) override
    {
        // Direct is stored as an empty value rather than 0. GetFeatureBrepInverseMode reads the
        // same attribute as an integer and takes anything but 0 as inverted.
        Self().Set("Inverted", mode == ZOLMfBRepInverseMode::Inverted ? ZOLAttributeValue(1) : ZOLAttributeValue());
    }
};

// A passing reference to one cell of a feature's body. It holds a pointer, which is tied to this
// body; Featurize turns it into a feature that holds dimension and rank instead and can look the
// cell up again after the support changes.
class ZOLBRepAccess : public ZOLIBRepAccess
{
    ZOL_INLINE_CLASS(ZOLBRepAccess, ZOLIBRepAccess);

    // The body is read from _Feature, not from the parameter, which has been moved from by then.
    // This depends on _Feature being declared before _Body. ZOLCreateBRepAccess has already
    // checked that feature, body and cell exist.
    ZOLBRepAccess(ZOLISpecObject_var feature, ZOLCell* cell, int rank)
        : _Feature(std::move(feature)), _Body(_Feature->GetBody()), _Cell(cell), _Rank(rank)
    {}

    ZOLISpecObject_var GetLastFeature() const override { return _Feature; }
    ZOLISpecObject_var GetInitialFeature() const override { return _Feature; }
    ZOLCell* GetCell() const override { return _Cell; }

    bool IsOfKind(ZOLBRepKind kind) const override
    {
        // Kinds other than Vertex and Face are taken as edges, so a cell of dimension 3 matches
        // none of them.
        const int dimension = kind == ZOLBRepKind::Vertex ? 0 : kind == ZOLBRepKind::Face ? 2 : 1;
        return _Cell->GetDimension() == dimension &&
               (kind != ZOLBRepKind::BorderEdge || _Cell->CountBoundedCells(*_Body) == 1);
    }

    ZOLISpecObject_var Featurize() const
    {
        // Indexed by the dimension of the cell, 0 to 3. The third face of "Cylinder.1" is named
        // "Cylinder.1\Face.3".
        static constexpr const char* kNames[] = {"\\Vertex.", "\\Edge.", "\\Face.", "\\Volume."};
        const ZOLFeature_var element = brepType.Create(_Feature->GetFeatContainer());
        element->SetAlias(_Feature->GetDisplayName() + kNames[_Cell->GetDimension()] + std::to_string(_Rank));
        // FindCell reads these three attributes, so they must be set before Update builds the
        // element.
        element->Set("Support", _Feature);
        element->Set("Dimension", _Cell->GetDimension());
        element->Set("Rank", _Rank);
        element->Update();
        return element;
    }

private:
    ZOLISpecObject_var _Feature;
    ZOLBody_var _Body; ///< keeps the cell alive
    ZOLCell* _Cell;
    int _Rank;
};

class Featurizer : public ZOLExtension<ZOLIFeaturize, ZOLBRepAccess>
{
    // The mode makes no difference, and each call creates a new element, even for the same cell.
    ZOLISpecObject_var Featurize(ZOLMfFeaturizeMode) override { return Self().Featurize(); }
};

ZOLMathAxis AxisOf(const ZOLFeature& axisSystem)
{
    const auto read = [&](const char* name, const ZOLMathVector& fallback) {
        const ZOLRawColldouble& values = axisSystem.GetReals(name);
        // A value that does not have exactly three numbers is replaced by the fallback, so an axis
        // system without data reads as the absolute frame. The numbers count from 1.
        return values.Size() == 3 ? ZOLMathVector(values[1], values[2], values[3]) : fallback;
    };
    return {ZOLMathO + read("Origin", {}), read("X", ZOLMathI), read("Y", ZOLMathJ), read("Z", ZOLMathK)};
}

ZOLBody_var BuildAxisSystem(ZOLFeature& axisSystem)
{
    constexpr double kDrawnLength = 15.0;
    const ZOLMathAxis axis = AxisOf(axisSystem);
    // The origin point has to stay the first piece, because GetOriginElement takes the first cell
    // of the body as the origin.
    std::vector<ZOLBody_var> pieces{ZOLShapes::Point(axis.GetOrigin())};
    // With the origin at (10, 0, 0) and a first direction of (1, 0, 0), the first segment ends at
    // (25, 0, 0).
    for (const auto& direction : {axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()})
        pieces.push_back(ZOLShapes::Segment(axis.GetOrigin(), axis.GetOrigin() + kDrawnLength * direction));
    return ZOLShapes::Assembly(pieces);
}

const ZOLFeatureType axisSystemType({.name = kAxisSystem,
                                     .parent = kGeometricFeature,
                                     .stem = "Axis System",
                                     .icon = "I_AxisSystem",
                                     .build = BuildAxisSystem});

class AxisSystem : public ZOLExtension<ZOLIMf3DAxisSystem, ZOLFeature>
{
    ZOLMathAxis GetMathAxis() const override { return AxisOf(Self()); }

    void SetMathAxis(const ZOLMathAxis& axis) override
    {
        // Writes the three numbers that AxisOf expects under each name. The body is not rebuilt
        // here; CreateAxisSystem calls Update afterwards.
        const auto write = [&](const char* name, const ZOLMathVector& vector) {
            Self().Set(name, ZOLRawColldouble{vector.GetX(), vector.GetY(), vector.GetZ()});
        };
        // The origin is kept as a vector from ZOLMathO, and AxisOf adds ZOLMathO back.
        write("Origin", axis.GetOrigin() - ZOLMathO);
        write("X", axis.GetFirstDirection());
        write("Y", axis.GetSecondDirection());
        write("Z", axis.GetThirdDirection());
    }

    ZOLIBRepAccess_var GetOriginElement() const override
    {
        return Self().GetBody() ? ZOLCreateBRepAccess(this, Self().GetBody()->GetFirstCell()) : nullptr;
    }
};

class AxisSystemManager : public ZOLExtension<ZOLIMf3DAxisSystemManager, ZOLFeatCont>
{
    ZOLIMf3DAxisSystem_var CreateAxisSystem(const ZOLMathAxis& axis) override
    {
        const ZOLFeature_var axisSystem = axisSystemType.Create(&Self());
        // The axis must be set before the update, or the body would be built from the fallback
        // frame.
        ZOLIMf3DAxisSystem_var(axisSystem)->SetMathAxis(axis);
        axisSystem->Update();
        // Without a part the axis system is still returned, but it is not inserted anywhere.
        if (ZOLFeature* part = Self().GetPart())
            part->InsertChild(*axisSystem);
        return axisSystem;
    }

    ZOLIMf3DAxisSystem_var GetCurrentAxisSystem() const override
    {
        return Self().GetPart() ? Self().GetPart()->GetFeatureProperty("CurrentAxisSystem") : nullptr;
    }

    void SetCurrentAxisSystem(const ZOLIMf3DAxisSystem_var& axisSystem) override
    {
        if (ZOLFeature* part = Self().GetPart())
            part->SetProperty("CurrentAxisSystem", ZOLISpecObject_var(axisSystem));
    }

    ZOLMathPoint ConvertPosition(ZOLAxisConversion conversion, const ZOLMathPoint& position) const override
    {
        return Convert(conversion, true, position);
    }

    ZOLMathVector ConvertDirection(ZOLAxisConversion conversion, const ZOLMathVector& direction) const override
    {
        // The direction travels as a point at its tip, seen from ZOLMathO. Convert is told that it
        // is no position, so the origin of the axis system does not shift it.
        return Convert(conversion, false, ZOLMathO + direction) - ZOLMathO;
    }

    ZOLMathPoint Convert(ZOLAxisConversion conversion, bool isPosition, ZOLMathPoint point) const
    {
        // Without a current axis system the point comes back unchanged. It serves as both input
        // and output, which works because ConvertCoordinates no longer needs the input once it
        // assigns the output.
        if (const ZOLIMf3DAxisSystem_var current = GetCurrentAxisSystem())
            ConvertCoordinates(current->GetMathAxis(), conversion, isPosition, point, point);
        return point;
    }
};

const ZOLExtensionRow<Marker<ZOLIMfZeroDimResult, HasDimension<0>>> zeroDimRow{kGeometricFeature};
const ZOLExtensionRow<Marker<ZOLIMfMonoDimResult, HasDimension<1>>> monoDimRow{kGeometricFeature};
const ZOLExtensionRow<Marker<ZOLIMfBiDimResult, HasDimension<2>>> biDimRow{kGeometricFeature};
const ZOLExtensionRow<Marker<ZOLIMfTriDimResult, HasDimension<3>>> triDimRow{kGeometricFeature};
const ZOLExtensionRow<Marker<ZOLIMfPoint, Is<ZOLGeoQueries::AsPoint>>> pointRow{kGeometricFeature};
const ZOLExtensionRow<Marker<ZOLIMfLine, Is<ZOLGeoQueries::AsLine>>> lineRow{kGeometricFeature};
const ZOLExtensionRow<Marker<ZOLIMfPlane, Is<ZOLGeoQueries::AsPlane>>> planeRow{kGeometricFeature};
const ZOLExtensionRow<Geom> geomRow{kGeometricFeature};
const ZOLExtensionRow<BRep> brepRow{kBRep};
const ZOLExtensionRow<Featurizer> featurizerRow{"ZOLBRepAccess"};
const ZOLExtensionRow<AxisSystem> axisSystemRow{kAxisSystem};
const ZOLExtensionRow<AxisSystemManager> axisSystemManagerRow{"ZOLFeatCont"};

} // namespace

ZOLStatus ZOLMfBRepServices::GetFeatureBrepInverseMode(const ZOLIMfBRep_var& element, ZOLMfBRepInverseMode& mode)
{
    const ZOLFeature_var feature = element;
    // On failure `mode` keeps the value the caller gave it.
    if (!feature)
        return kFail;
    mode = feature->GetInteger("Inverted") != 0 ? ZOLMfBRepInverseMode::Inverted : ZOLMfBRepInverseMode::Direct;
    return kOk;
}

ZOLIBRepAccess_var ZOLCreateBRepAccess(const ZOLISpecObject_var& feature, ZOLCell* cell)
{
    if (!feature || !feature->GetBody() || !cell)
        return nullptr;
    // Locate gives 0 for a cell that is not in this body, so a cell of another feature yields null
    // rather than a wrong rank.
    const int rank = feature->GetBody()->GetAllCells(cell->GetDimension()).Locate(cell);
    return rank != 0 ? MakeComponent<ZOLBRepAccess>(feature, cell, rank) : nullptr;
}

void ConvertCoordinates(const ZOLMathAxis& axis, ZOLAxisConversion conversion, bool isPosition,
                        const ZOLMathPoint& input, ZOLMathPoint& output)
{
    ZOLMathAxis frame = axis;
    // Moving the origin to ZOLMathO leaves only the axes to act. For an origin at (10, 0, 0) with
    // parallel axes, the local position (1, 0, 0) becomes (11, 0, 0), while the direction (1, 0,
    // 0) stays as it is.
    if (!isPosition)
        frame.SetOrigin(ZOLMathO);
    output = conversion == ZOLAxisConversion::LocalToAbsolute ? frame.ToAbsolute(input) : frame.ToLocal(input);
}
