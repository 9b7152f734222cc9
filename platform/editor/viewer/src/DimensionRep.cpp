#include "platform/editor/viewer/src/DimensionRep.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLIDimensions.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Millimetres on the screen.
constexpr double kLeaderReach = 8;
constexpr double kTextGap = 1;
constexpr double kLinePitch = 4.2;

/// The leader points down to the right, which leaves the room above the feature to flags and arrows. Each text has
/// its own leader from the point where what it measures ends, so that it stays tied to it when texts are spread;
/// texts that share a point hang one under the other on longer leaders.
class DimensionLabel : public ZOLDynamicGP
{
public:
    DimensionLabel(std::vector<ZOLMathPoint> anchors, ZOLListValZOLUnicodeString texts)
        : _Anchors(std::move(anchors)), _Texts(std::move(texts))
    {}

    void ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport*) override
    {
        for (std::size_t index = 0; index < _Anchors.size() && index < static_cast<std::size_t>(_Texts.Size());
             ++index) {
            const ZOLMathPoint& anchor = _Anchors[index];
            const auto below =
                std::count(_Anchors.begin(), _Anchors.begin() + static_cast<std::ptrdiff_t>(index), anchor);
            const double millimetre = render.GetMMFromModelRatio(anchor);
            const ZOLMathVector right = millimetre * viewpoint->GetRightDirection();
            const ZOLMathVector down = -millimetre * viewpoint->GetUpDirection();
            const ZOLMathPoint end = anchor + kLeaderReach * right + (kLeaderReach + below * kLinePitch) * down;
            render.Draw3DPolyline(std::array{anchor, end});
            render.Draw3DText(end + kTextGap * right, _Texts[static_cast<int>(index) + 1], ZOLAnchorPoint::HalfLeft);
        }
    }

private:
    std::vector<ZOLMathPoint> _Anchors;
    ZOLListValZOLUnicodeString _Texts;
};

} // namespace

ZOL3DRep_var BuildDimensionRep(const ZOLISpecObject_var& feature)
{
    const ZOLIModelEvents_var events = feature;
    if (!events || !events->AreDimensionsShown())
        return nullptr;
    const ZOLIDimVisualization_var dimensions = feature;
    const ZOLCell* cell = feature->GetBody() ? feature->GetBody()->GetFirstCell() : nullptr;
    if (!dimensions || !cell || dimensions->GetDimensionTexts().IsEmpty())
        return nullptr;
    const ZOLListValZOLUnicodeString texts = dimensions->GetDimensionTexts();
    const ZOLListValZOLMathPoint given = dimensions->GetDimensionAnchors();
    std::vector<ZOLMathPoint> anchors;
    for (int index = 1; index <= texts.Size(); ++index)
        anchors.push_back(given.Size() == texts.Size() ? given[index] : cell->EstimateCenter());
    return ZOL3DCustomRep::CreateRep(MakeComponent<DimensionLabel>(std::move(anchors), texts),
                                     ZOLGraphicAttributeSet().SetColour(ZOLColour::Handle).SetNoPick(true));
}
