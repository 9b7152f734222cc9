/*
 * Lets a feature container create the features of this folder: each method creates an empty
 * feature of one type in the container and then fills its attributes, inputs and parameters.
 * Parametric features are returned without an update, so their results are still to be computed.
 * Datums, sketches and axes instead receive a finished body through Freeze, which also updates
 * them. Plain numbers become new parameters of the container through Length, whereas literals
 * passed in are handed on as they are.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/src/Constructions.h"
#include "platform/shapedesign/positioning/ZOLIHUXPositionTransfo.h"

namespace {

ZOLFeatureType FrozenType(const char* name, const char* stem, const char* parent = ZOLBaseTypes::kShapeDesignFeature)
{
    return ZOLFeatureType({.name = name, .parent = parent, .stem = stem, .build = ZOLBuildFrozenBody});
}

// These types share one build function, which works from the "Body" attribute that Freeze sets.
// They must be defined after nothing but FrozenType, yet before a container is asked for such a
// feature.
const ZOLFeatureType planeType = FrozenType(strHUXPlane, "Plane");
const ZOLFeatureType circleDatumType = FrozenType("HUXCircleDatum", "Circle");
const ZOLFeatureType curveDatumType = FrozenType("HUXCurveDatum", "Curve");
const ZOLFeatureType surfaceDatumType = FrozenType("HUXSurfaceDatum", "Surface");
const ZOLFeatureType volumeDatumType = FrozenType("HUXVolumeDatum", "Volume");
const ZOLFeatureType axisLineType = FrozenType("HUXAxisLine", "Axis");
const ZOLFeatureType axisExplicitType = FrozenType(strHUXAxisExplicit, "Axis");
const ZOLFeatureType sketchType = FrozenType("Sketch", "Sketch", ZOLBaseTypes::kGeometricFeature);

// Returns a reference to the registered type itself, because CreateDatum compares addresses to
// recognise points and lines.
const ZOLFeatureType& DatumTypeOf(const ZOLBody& body)
{
    switch (body.GetDimension()) {
    case 0:
        return pointType;
    case 1:
        // The special curves are tested first, since the last case takes whatever remains of
        // dimension 1.
        return ZOLGeoQueries::AsLine(body)     ? lineType
               : ZOLGeoQueries::AsCircle(body) ? circleDatumType
                                               : curveDatumType;
    case 2:
        // Only a plane without edges becomes a plane feature. A flat square face passes AsPlane
        // too, but its four edges make it a surface.
        return ZOLGeoQueries::AsPlane(body) && body.GetAllCells(1).IsEmpty() ? planeType : surfaceDatumType;
    default:
        return volumeDatumType;
    }
}

class Factory : public ZOLExtension<ZOLIHUXFactory, ZOLIContainer>
{
    ZOLIHUXDirection_var CreateDirection(Element element) override
    {
        const ZOLIHUXDirection_var direction = Create(directionType);
        direction->SetDirectionElement(element);
        return direction;
    }

    ZOLIHUXPoint_var CreatePoint(ZOLHUXPointType type) override
    {
        const ZOLIHUXPoint_var point = Create(pointType);
        // Only the type is chosen here, with no inputs to distribute and no combination to report;
        // the callers fill in the rest.
        point->ChangeType(type, {}, nullptr);
        return point;
    }

    ZOLIHUXPoint_var CreatePoint(const ZOLMathPoint& coordinates) override
    {
        const ZOLIHUXPoint_var point = CreatePoint(ZOLHUXPointType::Coordinates);
        point->SetParameter(1, Length("X", coordinates.GetX()));
        point->SetParameter(2, Length("Y", coordinates.GetY()));
        point->SetParameter(3, Length("Z", coordinates.GetZ()));
        return point;
    }

    ZOLIHUXPointOnPlane_var CreatePointOnPlane(Element plane, Element reference, Literal h, Literal v) override
    {
        // The helper stores h as parameter 1, which leaves number 2 for v.
        const ZOLIHUXPoint_var point = CreatePointOn(ZOLHUXPointType::OnPlane, plane, reference, h);
        point->SetParameter(2, v);
        return point;
    }

    ZOLIHUXPointOnSurface_var CreatePointOnSurface(Element surface, Element reference, Literal length,
                                                   const ZOLIHUXDirection_var& direction) override
    {
        // The length takes parameter 1; the direction along which it is measured is set apart from
        // the numbered inputs.
        const ZOLIHUXPoint_var point = CreatePointOn(ZOLHUXPointType::OnSurface, surface, reference, length);
        point->SetDirection(direction);
        return point;
    }

    ZOLIHUXLine_var CreateLine(ZOLHUXLineType type) override
    {
        const ZOLIHUXLine_var line = Create(lineType);
        line->ChangeType(type, {}, nullptr);
        return line;
    }

    ZOLIHUXLinePtPt_var CreateLine(Element firstPoint, Element secondPoint) override
    {
        const ZOLIHUXLine_var line = CreateLine(ZOLHUXLineType::PointPoint);
        line->SetInput(1, firstPoint);
        line->SetInput(2, secondPoint);
        // Both lengths exist from the start, at 0, so a caller can valuate them without having to
        // create them.
        line->SetLengths(Length("Start", 0.0), Length("End", 0.0));
        return line;
    }

    ZOLIHUXLineNormal_var CreateLineNormal(Element surface, Element point, Literal start, Literal end,
                                           ZOLHUXOrientation orientation) override
    {
        // The type comes first, so that the surface and the point are numbered as inputs 1 and 2
        // of a normal line.
        const ZOLIHUXLine_var line = CreateLine(ZOLHUXLineType::Normal);
        line->SetInput(1, surface);
        line->SetInput(2, point);
        line->SetLengths(start, end);
        line->SetOrientation(orientation);
        return line;
    }

    ZOLIHUXExtrude_var CreateExtrude(Element profile, const ZOLIHUXDirection_var& direction, double first,
                                     double second) override
    {
        return CreateSwept(extrudeType, profile, direction, first, second);
    }

    ZOLIHUXCylinder_var CreateCylinder(Element center, const ZOLIHUXDirection_var& direction, double radius,
                                       double first, double second) override
    {
        // Held as a plain feature because the radius is set as an attribute; the return converts
        // it to the cylinder interface.
        const ZOLFeature_var cylinder = CreateSwept(cylinderType, center, direction, first, second);
        cylinder->Set("Radius", Length("Radius", radius));
        return cylinder;
    }

    ZOLIHUXOffset_var CreateOffset(Element surface, double distance) override
    {
        const ZOLFeature_var offset = Create(offsetType);
        offset->Set("Surface", surface);
        offset->Set("Distance", Length("Offset", distance));
        return offset;
    }

    ZOLIHUXInverse_var CreateInverse(Element element, bool local) override
    {
        const ZOLFeature_var inverse = Create(local ? localInverseType : inverseType);
        inverse->Set("Element", element);
        // The orientation is set through the interface rather than as an attribute, so the
        // inverse's own extension decides how it is stored.
        ZOLIHUXInverse_var(inverse)->SetOrientation(ZOLHUXOrientation::Inverted);
        // The name is composed once, at creation: an element shown as "Surface.1" gives
        // "Surface.1\Inverse". Without an element there is no name to build on.
        if (local && element)
            inverse->SetAlias(element->GetDisplayName() + "\\Inverse");
        return inverse;
    }

    ZOLISpecObject_var CreateDatum(const ZOLBody& body) override
    {
        const ZOLFeatureType& type = DatumTypeOf(body);
        const ZOLFeature_var datum = Create(type);
        // Points and lines also have parametric constructions, so they must be told to be
        // explicit, and before Freeze updates them. The other datum types have nothing but a
        // frozen body.
        if (&type == &pointType || &type == &lineType)
            datum->Set("Type", Constructed::kExplicit);
        datum->SetFlag(kDatumFlag, true);
        return Freeze(datum, &body);
    }

    // Goes through CreateDatum, so the plane also carries the datum flag, unlike a sketch or an
    // axis.
    ZOLISpecObject_var CreatePlane(const ZOLMathPlane& plane) override { return CreateDatum(*ZOLShapes::Plane(plane)); }
    ZOLISpecObject_var CreateSketch(const ZOLBody& wires) override { return Freeze(Create(sketchType), &wires); }

    ZOLISpecObject_var CreateAxisLine(const ZOLMathPoint& start, const ZOLMathPoint& end) override
    {
        return Freeze(Create(axisLineType), ZOLShapes::Segment(start, end));
    }

    ZOLIHUXAxisExplicit_var CreateAxisExplicit(ZOLHUXAxisKind kind, const ZOLMathLine& line) override
    {
        constexpr double kHalfLength = 50.0;
        const ZOLFeature_var axis = Create(axisExplicitType);
        axis->Set("Kind", static_cast<int>(kind));
        // An axis is infinite but the body is a segment, drawn from -50 to 50 along the line and
        // so centred on its origin.
        return Freeze(axis, ZOLShapes::Segment(line.EvalPoint(-kHalfLength), line.EvalPoint(kHalfLength)));
    }

    ZOLFeature_var Create(const ZOLFeatureType& type) const { return type.Create(&Self()); }

    ZOLICkeParm_var Length(const char* name, double value) const
    {
        return ZOLCreateParameter(&Self(), ZOLCke::Magnitude::Length, name, value);
    }

    // Common part of the points that lie on a carrier. The type is chosen before the inputs, which
    // are numbered within it.
    ZOLIHUXPoint_var CreatePointOn(ZOLHUXPointType type, Element carrier, Element reference, Literal value)
    {
        const ZOLIHUXPoint_var point = CreatePoint(type);
        point->SetInput(ZOLHUXPointInput::kMain, carrier);
        point->SetInput(ZOLHUXPointInput::kReference, reference);
        point->SetParameter(1, value);
        return point;
    }

    // Common part of the extrusion and the cylinder, which differ here only in their type and in
    // the radius that CreateCylinder adds. It returns the plain feature, and each caller converts
    // it to its own interface.
    ZOLFeature_var CreateSwept(const ZOLFeatureType& type, Element profile, const ZOLIHUXDirection_var& direction,
                               double first, double second)
    {
        const ZOLFeature_var swept = Create(type);
        swept->Set("Profile", profile);
        swept->Set(kDirection, direction);
        swept->Set("Length1", Length("Length1", first));
        swept->Set("Length2", Length("Length2", second));
        return swept;
    }

    static ZOLFeature_var Freeze(const ZOLFeature_var& feature, const ZOLBody_var& body)
    {
        feature->Set("Body", ZOLFrozenBody{body});
        // The update comes last, because it builds the result from the body just stored; whatever
        // else the build reads must be set before this call.
        feature->Update();
        return feature;
    }
};

class PrivateFactory : public ZOLExtension<ZOLIHUXPrivateFactory, ZOLIContainer>
{
    ZOLICkeParm_var CreateLengthLiteral(double value, const ZOLUnicodeString& name) override
    {
        return ZOLCreateParameter(&Self(), ZOLCke::Magnitude::Length, name, value);
    }

    ZOLICkeParm_var CreateAngleLiteral(double value, const ZOLUnicodeString& name) override
    {
        return ZOLCreateParameter(&Self(), ZOLCke::Magnitude::Angle, name, value);
    }

    ZOLIHUXPositionTransfo_var CreatePositionTransfo(ZOLHUXPositionMode mode) override
    {
        // This type is found by name at the time of the call, so it must be registered by then.
        const ZOLIHUXPositionTransfo_var transfo = ZOLFeatureType::Find(strHUXPositionTransfo)->Create(&Self());
        transfo->SetPositionMode(mode);
        return transfo;
    }
};

class AxisExplicit : public ZOLExtension<ZOLIHUXAxisExplicit, ZOLFeature>
{
    // Reads what CreateAxisExplicit stored; an axis without the attribute counts as X.
    ZOLHUXAxisKind GetAxisKind() const override { return GetOption(Self(), "Kind", ZOLHUXAxisKind::X); }
};

// Both factories extend the container, so a caller obtains them by converting a container handle
// to the interface.
const ZOLExtensionRow<Factory> factoryRow{"ZOLFeatCont"};
const ZOLExtensionRow<PrivateFactory> privateFactoryRow{"ZOLFeatCont"};
const ZOLExtensionRow<AxisExplicit> axisExplicitRow{strHUXAxisExplicit};
const ZOLExtensionRow<ZOLISketch> sketchRow{"Sketch"};

} // namespace
