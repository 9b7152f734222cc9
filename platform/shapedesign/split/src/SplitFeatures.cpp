/*
 * Builds splits and trims of straight lines, and keeps with each feature what its last build had
 * to report. Both builds begin with RequireCut, which clears the former diagnosis and finds the
 * cut. A miss records the two bodies and raises, while a split at an end of its line records a
 * warning and still gives a result.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/split/ZOLIHUXSplit.h"

#include <optional>

namespace {

constexpr const char* kFirst = "ElementToCut";
constexpr const char* kSecond = "CuttingElement";
constexpr const char* kKeptSide = "KeptSide";
constexpr double kResolution = ZOLGetDefaultTolerance().ResolutionForLengthTest();

using Data = ZOLGmoBuildDiagnosisDataSplitTrim;

struct Diagnosis : ZOLExtension<ZOLIHUXBuildDiagnosis, ZOLFeature>
{
    // The pointer leads into this extension's own data, so it must not be kept past ClearDiagnosis
    // or the next build.
    const Data* GetDiagnosis() const override { return data ? &*data : nullptr; }
    void ClearDiagnosis() override { data.reset(); }

    // The downcast holds because diagnosisRow attaches this very class to both feature types; use
    // it only on those.
    static Diagnosis& Of(ZOLFeature& feature) { return static_cast<Diagnosis&>(*ZOLIHUXBuildDiagnosis_var(&feature)); }

    std::optional<Data> data;
};

/// The one edge of an input that is a straight line.
const ZOLEdge& RequireLine(ZOLFeature& feature, const char* input)
{
    const ZOLBody& body = feature.RequireBody(input);
    // This check is what permits the unchecked cast to an edge below.
    if (!ZOLGeoQueries::AsLine(body))
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::NotComputed, "SplitOfALineOnly");
    return static_cast<const ZOLEdge&>(*body.GetFirstCell());
}

ZOLMathPoint EndOf(const ZOLEdge& line, ZOLKeptSide side)
{
    return line.GetCurve().EvalPoint(side == ZOLKeptSide::Start ? 0 : line.GetCurve().GetLength());
}

/// Where the second input first meets the line; otherwise the build fails, with both in its diagnosis.
ZOLMathPoint RequireCut(ZOLFeature& feature)
{
    // Comes before anything that can raise, so that a build failing on its inputs does not leave
    // the diagnosis of an earlier one.
    Diagnosis::Of(feature).ClearDiagnosis();
    const ZOLEdge& line = RequireLine(feature, kFirst);
    ZOLBody& body = feature.RequireBody(kFirst);
    ZOLBody& cutter = feature.RequireBody(kSecond);
    const ZOLMathLine support(EndOf(line, ZOLKeptSide::Start), EndOf(line, ZOLKeptSide::End));
    for (const ZOLMathPoint& point : ZOLGeoQueries::Intersect(cutter, support)) {
        // The cutter is met with the line through both ends, which can be hit beyond them, so a
        // point counts only if it lies on the body. For a line from 0 to 10, a hit at 15 is passed
        // over.
        if (ZOLGeoQueries::IsOn(body, point))
            return point;
    }
    Diagnosis::Of(feature).data = Data({&body}, {&cutter});
    ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::Impossible, "SplitMisses");
}

ZOLBody_var BuildSplit(ZOLFeature& split)
{
    const ZOLMathPoint cut = RequireCut(split);
    const ZOLEdge& line = RequireLine(split, kFirst);
    const ZOLMathPoint start = EndOf(line, ZOLKeptSide::Start);
    const ZOLMathPoint end = EndOf(line, ZOLKeptSide::End);
    // A cut at an end leaves nothing to remove on one side and a segment of no length on the
    // other. The whole line is returned instead, whichever side is to be kept, along with a
    // warning.
    for (const ZOLCell_var& vertex : line.GetBoundary()) {
        if (vertex->EstimateCenter().DistanceTo(cut) > kResolution)
            continue;
        Diagnosis::Of(split).data = Data("SplitAtAnEnd", "ZOLSplitWarning", {&split.RequireBody(kSecond), &line});
        return ZOLShapes::Segment(start, end);
    }
    // For a line from 0 to 10 cut at 4, Start keeps 0 to 4 and End keeps 4 to 10.
    const bool keepsStart = split.GetInteger(kKeptSide) == static_cast<int>(ZOLKeptSide::Start);
    return keepsStart ? ZOLShapes::Segment(start, cut) : ZOLShapes::Segment(cut, end);
}

ZOLBody_var BuildTrim(ZOLFeature& trim)
{
    const ZOLMathPoint cut = RequireCut(trim);
    // RequireCut accepts any body as the second input, but a trim also needs its far end, so here
    // that input must be a straight line too.
    return ZOLShapes::Polyline({EndOf(RequireLine(trim, kFirst), ZOLKeptSide::Start), cut,
                                EndOf(RequireLine(trim, kSecond), ZOLKeptSide::End)});
}

class Split : public ZOLExtension<ZOLIHUXSplit, ZOLFeature>
{
    ZOLISpecObject_var GetElementToCut() const override { return Self().GetInput(kFirst); }
    void SetElementToCut(const ZOLISpecObject_var& element) override { Self().Set(kFirst, element); }
    void SetCuttingElement(const ZOLISpecObject_var& element) override { Self().Set(kSecond, element); }
    // Stored as the enumerator's number, which BuildSplit compares; renumbering ZOLKeptSide would
    // change the meaning of stored splits.
    void SetKeptSide(ZOLKeptSide side) override { Self().Set(kKeptSide, static_cast<int>(side)); }
};

class Trim : public ZOLExtension<ZOLIHUXTrim, ZOLFeature>
{
    void SetElements(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second) override
    {
        Self().Set(kFirst, first);
        Self().Set(kSecond, second);
    }
};

const ZOLFeatureType splitType({.name = strHUXSplit, .stem = "Split", .build = BuildSplit});
const ZOLFeatureType trimType({.name = strHUXTrimOpe, .stem = "Trim", .build = BuildTrim});
const ZOLExtensionRow<Split> splitRow{strHUXSplit};
const ZOLExtensionRow<Trim> trimRow{strHUXTrimOpe};
const ZOLExtensionRow<Diagnosis> diagnosisRow{strHUXSplit, strHUXTrimOpe};

} // namespace

ZOLIHUXSplit_var ZOLCreateSplit(const ZOLIContainer_var& container)
{
    return splitType.Create(container);
}

ZOLIHUXTrim_var ZOLCreateTrim(const ZOLIContainer_var& container)
{
    return trimType.Create(container);
}
