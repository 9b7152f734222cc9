/*
 * Offers laws to callers that expect a status instead of an exception, and helps to list a law's
 * points in the order of their place on the support. GetImplicitLawMappingList gives that order as
 * numbers from 1, and SortAccordingToMappingList applies it to a list, so one mapping can keep
 * points and values in step.
 */
#include "platform/shapedesign/law/ZOLGmoUtilitiesLaw.h"

#include "platform/core/ZOLError.h"
#include "platform/shapedesign/law/src/Laws.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr int kDecimals = 3;

} // namespace

ZOLStatus ZOLGmoUtilitiesLaw::ComputeZOLLaw(ZOLGeoFactory* factory, const ZOLICkeLaw_var& feature,
                                            ZOLHUXBasicLawType type, const ZOLICkeParm_var& start,
                                            const ZOLICkeParm_var& end, bool inverted, ZOLLaw_var& law, bool& created)
{
    law = nullptr;
    created = false;
    try {
        law = Laws::OfType(type, start, end, feature, inverted);
    } catch (const ZOLError& error) {
        return ZOLError::GetReturn(ReturnKind::FromError, &error);
    }
    // An advanced law that is not inverted comes from the feature as it is, so it is neither added
    // to the factory nor reported as created; the other laws are made for this call.
    const bool isFeaturesOwn = type == ZOLHUXBasicLawType::Advanced && !inverted;
    created = factory && !isFeaturesOwn;
    if (created)
        factory->Add(law);
    return kOk;
}

ZOLUnicodeString ZOLGmoUtilitiesLaw::GetLengthInCurrentUnit(double value, const ZOLICkeLaw_var&)
{
    return ZOLShowValue(value, ZOLCke::Magnitude::Length, kDecimals);
}

ZOLUnicodeString ZOLGmoUtilitiesLaw::GetAngleInCurrentUnit(double value, const ZOLICkeLaw_var&)
{
    return ZOLShowValue(value, ZOLCke::Magnitude::Angle, kDecimals);
}

void ZOLGmoUtilitiesLaw::GetImplicitLawMappingList(const ZOLIHUXIntegratedLaw_var& law, ZOLRawCollint& mapping)
{
    ZOLListValZOLISpecObject_var points, values;
    law->GetPointsAndValues(points, values);
    mapping = ZOLRawCollint(std::vector<int>(points.Size()));
    // Starts as 1, 2, 3, so a failure below leaves the order of input. Parameters 0.8, 0.1 and 0.5
    // give the mapping 2, 3, 1.
    std::iota(mapping.begin(), mapping.end(), 1);
    try {
        const std::vector<double> parameters = Laws::ParametersOn(law->GetSupport(), points);
        std::ranges::stable_sort(mapping, {}, [&](int number) { return parameters[number - 1]; });
    } catch (const ZOLError&) {
        // Evaluating the law tells the user why; its points must still be listed, so that it can be mended.
    }
}

void ZOLGmoUtilitiesLaw::SortAccordingToMappingList(const ZOLRawCollint& mapping, ZOLListValZOLISpecObject_var& list)
{
    ZOLListValZOLISpecObject_var sorted;
    for (const int number : mapping)
        sorted.Append(list[number]);
    list = std::move(sorted);
}
