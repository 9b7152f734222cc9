/*
 * Gives a direction either by an element or by three real parameters X, Y and Z; each setter
 * clears what the other one stores. The element may be a line, a plane or another direction, and
 * in the last case the questions are passed on to that direction. GetMathDirection works the
 * vector out anew at each call, so it follows changes of the element or the components.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/shapedesign/features/src/Constructions.h"

#include <optional>

const ZOLFeatureType directionType(
    {.name = "HUXDirection", .parent = ZOLBaseTypes::kMechanicalFeature, .stem = "Direction", .internal = true});

namespace {

constexpr const char* kElement = "Element";
constexpr const char* kComponents[] = {"X", "Y", "Z"};

class Direction : public ZOLExtension<ZOLIHUXDirection, ZOLFeature>
{
    ZOLHUXDirectionType GetDirectionType() const override
    {
        // X stands for all three components, because they are created together and cleared
        // together.
        return GetComponent(1) ? ZOLHUXDirectionType::ByCoordinates : ZOLHUXDirectionType::ByElement;
    }

    bool IsDirectionDefined() const override
    {
        const ZOLIHUXDirection_var followed = GetDirectionElement();
        return followed ? followed->IsDirectionDefined() : GetDirectionElement() || GetComponent(1);
    }

    ZOLISpecObject_var GetDirectionElement() const override { return Self().GetInput(kElement); }

    void SetDirectionElement(const ZOLISpecObject_var& element) override
    {
        // A direction that follows itself, directly or through others, would make GetMathDirection
        // recurse without end. Such an element is ignored and the previous definition stays.
        if (element == this || (ZOLIHUXDirection_var(element) && ZOLFeature::Of(element)->DependsOn(Self())))
            return;
        for (const char* component : kComponents)
            Self().Set(component, {});
        Self().Set(kElement, element);
    }

    void SetComponents(const ZOLMathVector& components) override
    {
        // The element has to go, since GetMathDirection prefers it to the components.
        Self().Set(kElement, {});
        const double values[] = {components.GetX(), components.GetY(), components.GetZ()};
        // All three exist before any is valuated, since a listener may read the direction at once.
        for (int index = 0; index < 3; ++index)
            if (!GetComponent(index + 1))
                Self().Set(kComponents[index], ZOLCreateParameter(Self().GetFeatContainer(), ZOLCke::Magnitude::Real,
                                                                  kComponents[index], values[index]));
        for (int index = 0; index < 3; ++index)
            if (const ZOLICkeParm_var component = GetComponent(index + 1))
                component->Valuate(values[index]);
    }

    ZOLICkeParm_var GetComponent(int index) const override
    {
        return index >= 1 && index <= 3 ? Self().GetInput(kComponents[index - 1]) : nullptr;
    }

    ZOLStatus GetMathDirection(ZOLMathDirection& direction) const override
    {
        if (const ZOLIHUXDirection_var followed = GetDirectionElement())
            return followed->GetMathDirection(direction);
        const ZOLMathVector vector =
            GetDirectionElement() ? VectorOf(GetDirectionElement()->GetBody())
                                  : ZOLMathVector(Self().GetValue("X"), Self().GetValue("Y"), Self().GetValue("Z"));
        // A vector of almost no length, such as 0, 0, 0, has no direction. The caller's argument
        // is then left as it was.
        if (vector.Norm() < ZOLGetDefaultTolerance().EpsgForRelativeTest())
            return kFail;
        direction = vector;
        return kOk;
    }

    static ZOLMathVector VectorOf(const ZOLBody* body)
    {
        if (const auto line = body ? ZOLGeoQueries::AsLine(*body) : std::nullopt)
            return line->GetDirection();
        if (const auto plane = body ? ZOLGeoQueries::AsPlane(*body) : std::nullopt)
            return plane->GetNormal();
        // For GetMathDirection to fail on any other body, the default vector must be shorter than
        // its tolerance.
        return {};
    }
};

const ZOLExtensionRow<Direction> directionRow{"HUXDirection"};

} // namespace
