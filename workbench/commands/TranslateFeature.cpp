/*
 * Defines the translate feature: its inputs, how it is built and how other code reads them.
 * Building the feature and previewing an element both go through `Compute`, so a preview cannot
 * differ from the result. Two extensions, registered for the same type, give the multi-selection
 * access to the element and to the shared inputs, and the transformation code access to the kind
 * of result. Create fills in a direction feature and a distance but leaves the element to be set
 * later.
 */
#include "workbench/commands/TranslateFeature.h"

#include "platform/geometry/ZOLShapes.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

namespace {

// These names are the keys under which the inputs are stored. Writing and reading must use the
// same one, and a renamed key would no longer find values stored under the old name.
constexpr const char* kElement = "Element";
constexpr const char* kDirection = "Direction";
constexpr const char* kDistance = "Distance";
constexpr const char* kVolume = "Volume";
constexpr double kDefaultDistance = 20;

ZOLBody_var Build(ZOLFeature& translate)
{
    return TranslateFeature::Compute(&translate, translate.RequireBody(kElement));
}

const ZOLFeatureType translateType({.name = TranslateFeature::kType, .stem = "Translate", .build = Build});

// A translation has one input list only, so any list other than `kFirstList` fails and leaves the
// feature or the output argument untouched.
class ElementOfTranslate : public ZOLExtension<ZOLIHUXMultiSelAccess, ZOLFeature>
{
    ZOLStatus SetInput(const ZOLISpecObject_var& input, int list) override
    {
        if (list != kFirstList)
            return kFail;
        Self().Set(kElement, input);
        return kOk;
    }

    ZOLStatus GetInput(ZOLISpecObject_var& input, int list) override
    {
        if (list != kFirstList)
            return kFail;
        input = Self().GetInput(kElement);
        return kOk;
    }

    ZOLStatus GetInternalElements(ZOLListValZOLISpecObject_var& elements) override
    {
        // Direction and distance belong to the feature's own definition, unlike the element, which
        // is an input from outside and so is not listed.
        elements = {Self().GetInput(kDirection), Self().GetInput(kDistance)};
        return kOk;
    }
};
const ZOLExtensionRow<ElementOfTranslate> elementRow{TranslateFeature::kType};

class ResultOfTranslate : public ZOLExtension<ZOLIHUXTransfo, ZOLFeature>
{
    // The choice is stored as an integer, 0 for false and 1 for true.
    bool IsVolumeResult() const override { return Self().GetInteger(kVolume) != 0; }
    void SetVolumeResult(bool volume) override { Self().Set(kVolume, int(volume)); }
};
const ZOLExtensionRow<ResultOfTranslate> resultRow{TranslateFeature::kType};

} // namespace

ZOLISpecObject_var TranslateFeature::Create(const ZOLIContainer_var& container)
{
    const ZOLFeature_var translate = translateType.Create(container);
    translate->Set(kDirection, ZOLISpecObject_var(ZOLIHUXFactory_var(container)->CreateDirection()));
    translate->Set(kDistance, ZOLISpecObject_var(ZOLCreateParameter(container, ZOLCke::Magnitude::Length, kDistance,
                                                                    kDefaultDistance)));
    return translate;
}

ZOLIHUXDirection_var TranslateFeature::DirectionOf(const ZOLISpecObject_var& translate)
{
    return ZOLFeature::Of(translate)->GetInput(kDirection);
}

ZOLICkeParm_var TranslateFeature::DistanceOf(const ZOLISpecObject_var& translate)
{
    return ZOLFeature::Of(translate)->GetInput(kDistance);
}

// Missing direction is tested before anything else, as no vector exists without it. Only then is
// the dimension checked, and only if a volume was asked for: a surface, of dimension 2, passes
// otherwise.
ZOLBody_var TranslateFeature::Compute(const ZOLISpecObject_var& translate, const ZOLBody& element)
{
    ZOLMathDirection direction;
    if (Failed(DirectionOf(translate)->GetMathDirection(direction)))
        throw ZOLMfErrUpdate(ZOLMfErrUpdate::MissingInput, "The direction is missing.");
    if (ZOLIHUXTransfo_var(translate)->IsVolumeResult() && element.GetDimension() != 3)
        throw ZOLMfErrUpdate(ZOLMfErrUpdate::Impossible, "The element is not a volume.");
    const double distance = ZOLStoredValueOf(DistanceOf(translate));
    // The vector is the distance times the direction: 20 along (0, 0, 1) moves the element by (0,
    // 0, 20), and a negative distance moves it the opposite way.
    return ZOLShapes::Transformed(element, ZOLMathTransformation::Translation(distance * direction));
}
