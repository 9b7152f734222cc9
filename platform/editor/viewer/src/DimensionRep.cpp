#include "platform/editor/viewer/src/DimensionRep.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLIDimensions.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"

#include <array>
#include <utility>

namespace {

// Millimetres on the screen.
constexpr double kLeaderReach = 8;
constexpr double kTextGap = 1;
constexpr double kLinePitch = 4.2;

/// The leader points down to the right, which leaves the room above the feature to flags and arrows.
class DimensionLabel : public ZOLDynamicGP
{
public:
    DimensionLabel(const ZOLMathPoint& anchor, ZOLListValZOLUnicodeString texts)
        : _Anchor(anchor), _Texts(std::move(texts))
    {}

    void ImmediateDraw(ZOLRender& render, const ZOLViewpoint* viewpoint, const ZOLViewport*) override
    {
        const double millimetre = render.GetMMFromModelRatio(_Anchor);
        const ZOLMathVector right = millimetre * viewpoint->GetRightDirection();
        const ZOLMathVector down = -millimetre * viewpoint->GetUpDirection();
        const ZOLMathPoint end = _Anchor + kLeaderReach * (right + down);
        render.Draw3DPolyline(std::array{_Anchor, end});

        ZOLMathPoint start = end + kTextGap * right;
        for (const ZOLUnicodeString& text : _Texts) {
            render.Draw3DText(start, text, ZOLAnchorPoint::HalfLeft);
            start = start + kLinePitch * down;
        }
    }

private:
    ZOLMathPoint _Anchor;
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
    return ZOL3DCustomRep::CreateRep(
        MakeComponent<DimensionLabel>(cell->EstimateCenter(), dimensions->GetDimensionTexts()),
        ZOLGraphicAttributeSet().SetColour(ZOLColour::Handle).SetNoPick(true));
}
