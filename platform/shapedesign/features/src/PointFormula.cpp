// A point of the formula type is also a knowledge parameter, whose text names the point that it equals.

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"

namespace {

// Lets both interfaces below appear and disappear together as the type of the point changes.
template <class Interface>
class OfFormulaPoint : public ZOLExtension<Interface, ZOLFeature>
{
protected:
    ZOLIHUXPoint_var GetPoint() const { return &this->Self(); }
    bool IsOffered() const override { return GetPoint()->GetPointType() == ZOLHUXPointType::Formula; }
};

class PointParameter : public OfFormulaPoint<ZOLICkeParm>
{
    ZOLUnicodeString Name() const override { return Self().GetDisplayName(); }
    ZOLCke::Magnitude GetMagnitude() const override { return ZOLCke::Magnitude::Geometry; }

    // The text is the display name of the source point, or empty when there is none.
    ZOLUnicodeString Show() const override
    {
        const ZOLISpecObject_var source = GetPoint()->GetInput(ZOLHUXPointInput::kMain);
        return source ? source->GetDisplayName() : ZOLUnicodeString();
    }

    // Looks for a feature of that name in the point's own container and makes it the source. On
    // failure the old source stays, and `reason` is filled in if the caller passed one.
    ZOLStatus ValuateFromText(const ZOLUnicodeString& text, ZOLUnicodeString* reason) override
    {
        const ZOLIContainer_var container = Self().GetFeatContainer();
        const ZOLISpecObject_var source = container ? container->FindFeature(text) : nullptr;
        // The type is tested again, as the point may have changed type since the caller obtained
        // this interface.
        if (!IsOffered() || !GetPoint()->Accepts(ZOLHUXPointInput::kMain, source)) {
            if (reason)
                *reason = ZOLMsgCatalog::BuildMessage("ZOLMfErrUpdate", "NotAPoint", {text});
            return kFail;
        }
        // The input is set before the event goes out, so that subscribers already read the new
        // source.
        GetPoint()->SetInput(ZOLHUXPointInput::kMain, source);
        // The event comes from the other interface of this feature, which the last row provides.
        const ZOLIParmEvents_var events = this;
        ZOLPublish(this, events->GetValueChangeEvent(), MakeComponent<ZOLParmNotification>(this).Get());
        return kOk;
    }

    // A point is no number: it has no value to step, bound or drive.
    double AsReal() const override { return 0.0; }
    void Valuate(double) override {}
    void Step(int) override {}
    bool HasFormula() const override { return false; }
    // Refuses with a status, while the other setters without a meaning for a point do nothing.
    ZOLStatus SetFormula(const ZOLICkeParm_var&) override { return kNotImplemented; }
    bool GetLiteralActivity() const override { return true; }
    void SetLiteralActivity(bool) override {}
    ZOLCke::UserAccess GetUserAccess() const override { return ZOLCke::UserAccess::ReadWrite; }
    void SetUserAccess(ZOLCke::UserAccess) override {}
    ZOLIParmManipulator_var GetManipulator() override { return nullptr; }
    void SetManipulator(const ZOLIParmManipulator_var&) override {}
};

// Both rows belong to the same feature type and are needed together, since setting the text asks
// for the events interface.
const ZOLExtensionRow<PointParameter> parameterRow{strHUXPoint};
const ZOLExtensionRow<OfFormulaPoint<ZOLIParmEvents>> eventsRow{strHUXPoint};

} // namespace
