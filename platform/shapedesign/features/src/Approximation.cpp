/*
 * Keeps the approximation mode and the 3D smoothing switch of strHUXOffsetOpe features as integer
 * attributes of the feature itself, so the extension holds no state of its own.
 */
#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXApprox.h"

namespace {

class Approximation : public ZOLExtension<ZOLIHUXApprox, ZOLFeature>
{
    ZOLHUXApproxMode GetMode() const override { return static_cast<ZOLHUXApproxMode>(Self().GetInteger("ApproxMode")); }
    void SetMode(ZOLHUXApproxMode mode) override { Self().Set("ApproxMode", static_cast<int>(mode)); }
    // Any value but 0 reads as on, while the setter writes only 1 or 0.
    bool Is3DSmoothing() const override { return Self().GetInteger("3DSmoothing") != 0; }
    void Set3DSmoothing(bool on) override { Self().Set("3DSmoothing", on ? 1 : 0); }
};
const ZOLExtensionRow<Approximation> row{strHUXOffsetOpe};

} // namespace
