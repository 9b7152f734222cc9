/*
 * Builds laws, functions from a parameter between 0 and 1 to a value, out of two kinds of model
 * feature. One measures a curve against its chord; the other keeps its type, end values, points
 * and options as named attributes of the feature. No law is stored here: GetLaw reads those
 * attributes anew on each call and hands them to Laws, which sorts and checks the nodes. The
 * factory on the container creates both kinds, and CheckLaw runs GetLaw at build time, so inputs
 * that yield no law fail there.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/law/src/Laws.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Mode = ZOLHUXImplicitLawInterpolationMode;

/// A law has no body; building it shows that it can be evaluated.
ZOLBody_var CheckLaw(ZOLFeature& feature)
{
    ZOLICkeLaw_var(&feature)->GetLaw();
    return nullptr;
}

const ZOLFeatureType curveLawType({.name = strHUXLaw, .stem = "Law", .build = CheckLaw});
const ZOLFeatureType integratedLawType({.name = strHUXIntegratedLaw, .stem = "Law", .build = CheckLaw});

// Samples the curve at 129 places and turns each into a share of the chord and a distance from it.
// With a chord of 100, a sample 25 along it and 10 beside it gives 2500 / 10000 = 0.25 and the
// value 10. Both ends lie on the chord, so the law starts and ends at zero.
class LawOfCurve : public ZOLExtension<ZOLICkeLaw, ZOLFeature>
{
    ZOLLaw_var GetLaw() const override
    {
        constexpr int kSegments = 128;
        const ZOLWire curve(Self().RequireBody("Curve"));
        // A closed curve ends where it starts, so its chord would be null and the division by its
        // square norm below would have no result.
        if (curve.IsClosed())
            Laws::Raise("NotAGraph");
        const ZOLMathPoint start = curve.EvalPoint(0);
        const ZOLMathVector chord = curve.EvalPoint(curve.GetLength()) - start;

        std::vector<Laws::Node> nodes;
        for (int index = 0; index <= kSegments; ++index) {
            const ZOLMathVector reach = curve.EvalPoint(curve.GetLength() * index / kSegments) - start;
            nodes.push_back({reach.Dot(chord) / chord.SquareNorm(), reach.Across(chord).Norm()});
            // Progress along the chord must grow strictly; a curve that turns back would need two
            // values for one parameter.
            if (index > 0 && nodes[index].parameter <= nodes[index - 1].parameter)
                Laws::Raise("NotAGraph");
        }
        return Laws::Through(std::move(nodes), Mode::Linear);
    }
};
const ZOLExtensionRow<LawOfCurve> lawOfCurveRow{strHUXLaw};

class CurveLawMark : public ZOLExtension<ZOLIHUXLaw>
{};
const ZOLExtensionRow<CurveLawMark> curveLawMarkRow{strHUXLaw};

class IntegratedLaw : public ZOLExtension<ZOLIHUXIntegratedLaw, ZOLFeature>
{
    using Type = ZOLHUXBasicLawType;

    Type GetLawType() const override { return static_cast<Type>(Self().GetInteger("Type")); }
    void SetLawType(Type type) override { Self().Set("Type", static_cast<int>(type)); }
    ZOLICkeParm_var GetStartParam() const override { return Self().GetInput("Start"); }
    ZOLICkeParm_var GetEndParam() const override { return Self().GetInput("End"); }

    // The stored switch is kept while the type is Implicit and is merely not reported, so it
    // counts again when the type changes back.
    bool IsInverted() const override { return GetLawType() != Type::Implicit && Self().GetInteger("Inverted") != 0; }
    void SetInverted(bool inverted) override { Self().Set("Inverted", inverted ? 1 : 0); }

    ZOLICkeLaw_var GetAdvancedLaw() const override
    {
        return GetLawType() == Type::Advanced ? Self().GetInput("Law") : nullptr;
    }
    void SetAdvancedLaw(const ZOLICkeLaw_var& law) override { Self().Set("Law", ZOLISpecObject_var(law)); }

    ZOLISpecObject_var GetSupport() const override { return Self().GetInput("Support"); }
    void SetSupport(const ZOLISpecObject_var& curve) override { Self().Set("Support", curve); }
    Mode GetInterpolationMode() const override
    {
        return static_cast<Mode>(Self().GetInteger("Interpolation", static_cast<int>(Mode::Linear)));
    }
    void SetInterpolationMode(Mode mode) override { Self().Set("Interpolation", static_cast<int>(mode)); }

    void GetPointsAndValues(ZOLListValZOLISpecObject_var& points, ZOLListValZOLISpecObject_var& values) const override
    {
        points = Self().GetInputs("Points");
        values = Self().GetInputs("Values");
    }

    // Points and values are parallel lists, so both grow together. The new literal takes its
    // magnitude from the start value, which must therefore be set even for a law that is defined
    // by points.
    void AddPoint(const ZOLISpecObject_var& point, double value) override
    {
        Self().AppendInput("Points", point);
        Self().AppendInput(
            "Values", ZOLCreateParameter(Self().GetFeatContainer(), GetStartParam()->GetMagnitude(), "Value", value));
    }

    void RemovePoint(int number) override
    {
        ZOLListValZOLISpecObject_var points, values;
        GetPointsAndValues(points, values);
        // The literal is fetched while its position still holds, and deleted last, once the stored
        // lists no longer refer to it.
        const ZOLICkeParm_var value = values[number];
        points.RemovePosition(number);
        values.RemovePosition(number);
        Self().Set("Points", points);
        Self().Set("Values", values);
        DeleteLiteralIfUnused(value);
    }
};
const ZOLExtensionRow<IntegratedLaw> integratedLawRow{strHUXIntegratedLaw};

/// The start and end values are not optional: a later edition may go back to a type that uses them.
class AttributesOfLaw : public ZOLIHUXOptionalAttrMapManager
{
    void RemoveUnusedAttributes() override {}
};
const ZOLExtensionRow<AttributesOfLaw> attributesOfLawRow{strHUXIntegratedLaw};

ZOLLaw_var ImplicitLawOf(const ZOLIHUXIntegratedLaw& definition)
{
    ZOLListValZOLISpecObject_var points, values;
    definition.GetPointsAndValues(points, values);
    std::vector<Laws::Node> nodes;
    // Positions in the lists start at 1, so the number of nodes so far plus one finds the value of
    // this point.
    for (const double parameter : Laws::ParametersOn(definition.GetSupport(), points))
        nodes.push_back({parameter, ZOLStoredValueOf(values[static_cast<int>(nodes.size()) + 1])});
    if (nodes.empty() || !ZOLWire(*definition.GetSupport()->GetBody()).IsClosed())
        return Laws::Through(std::move(nodes), definition.GetInterpolationMode());

    // Round a closed curve the law comes back to its first value.
    const auto [first, last] = std::ranges::minmax(nodes, {}, &Laws::Node::parameter);
    // The copies lie one turn on and one turn back, so both sides of the seam agree. Nodes at 0.2
    // and 0.7 gain 1.2 and -0.3; the parameters 0 and 1 then both lie 0.6 of the way from the
    // value at 0.7 to that at 0.2.
    nodes.push_back({first.parameter + 1, first.value});
    nodes.push_back({last.parameter - 1, last.value});
    return Laws::Through(std::move(nodes), Mode::Linear);
}

class LawOfIntegratedLaw : public ZOLExtension<ZOLICkeLaw, ZOLFeature>
{
    ZOLLaw_var GetLaw() const override
    {
        // An advanced law may lead back to this one through its own inputs; the second entry finds
        // the flag set and raises instead of recursing without end.
        if (std::exchange(_Evaluating, true))
            Laws::Raise("Circular");
        // Clears the flag on every way out, exceptions included. It is made after the test, so a
        // refused inner call leaves the flag to the outer one.
        const std::unique_ptr<bool, void (*)(bool*)> done(&_Evaluating, [](bool* evaluating) { *evaluating = false; });

        const ZOLIHUXIntegratedLaw_var law = &Self();
        if (law->GetLawType() == ZOLHUXBasicLawType::Implicit)
            return ImplicitLawOf(*law);
        return Laws::OfType(law->GetLawType(), law->GetStartParam(), law->GetEndParam(), law->GetAdvancedLaw(),
                            law->IsInverted());
    }

    mutable bool _Evaluating = false;
};
const ZOLExtensionRow<LawOfIntegratedLaw> lawOfIntegratedLawRow{strHUXIntegratedLaw};

class LawFactory : public ZOLExtension<ZOLIHUXLawFactory>
{
    ZOLIHUXLaw_var CreateLaw(const ZOLISpecObject_var& curve) override
    {
        const ZOLFeature_var law = curveLawType.Create(&Self());
        law->Set("Curve", curve);
        return law;
    }

    ZOLIHUXIntegratedLaw_var CreateIntegratedLaw(ZOLCke::Magnitude magnitude, double start, double end) override
    {
        const ZOLFeature_var law = integratedLawType.Create(&Self());
        law->Set("Start", ZOLISpecObject_var(ZOLCreateParameter(&Self(), magnitude, "Start", start)));
        law->Set("End", ZOLISpecObject_var(ZOLCreateParameter(&Self(), magnitude, "End", end)));
        ZOLIHUXIntegratedLaw_var(law)->SetLawType(ZOLHUXBasicLawType::Linear);
        return law;
    }
};
const ZOLExtensionRow<LawFactory> lawFactoryRow{"ZOLFeatCont"};

} // namespace
