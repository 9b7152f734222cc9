/*
 * Keeps on/off preferences with the current container, and the scale of a part in its "Scale"
 * property. The preferences control holds no state: each call looks up the current container's
 * values again, so its answers follow a change of container.
 */
#include "platform/shapedesign/services/ZOLPreferences.h"

#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <map>

namespace {

using Preference = ZOLIMmiPartInfrastructurePreferencesAtt::Preference;

class ZOLDocumentPreferences : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLDocumentPreferences, ZOLBaseUnknown);

    std::map<Preference, bool> values;
};
const ZOLExtensionRow<ZOLDocumentPreferences> preferencesRow{"ZOLFeatCont"};

class PreferencesControl : public ZOLIMmiPartInfrastructurePreferencesAtt
{
    ZOLStatus GetPreference(Preference preference, bool& on) const override
    {
        const ZOLVar<ZOLDocumentPreferences> preferences = ZOLIContainer::GetCurrent();
        if (!preferences)
            return kFail;
        // A preference that was never set reads as false, because operator[] adds a false entry
        // for a missing key. On kFail, on is left alone.
        on = preferences->values[preference];
        return kOk;
    }

    ZOLStatus SetPreference(Preference preference, bool on) override
    {
        const ZOLVar<ZOLDocumentPreferences> preferences = ZOLIContainer::GetCurrent();
        if (!preferences)
            return kFail;
        preferences->values[preference] = on;
        return kOk;
    }
};

// The initialiser does the registering, as the program or library is loaded; the constant itself
// serves no other purpose here.
const bool controlRegistered =
    ZOLFillDictionary::RegisterFunctionCreation(kPartInfrastructurePreferences, [] { return new PreferencesControl; });

class ScalesServices : public ZOLIScalesServices
{
    ModelScale GetCurrentScale() const override { return GetScale(QuillonServices::GetCurrentPart()); }

    ModelScale GetScale(const ZOLISpecObject_var& part) const override
    {
        // Without a part the scale is Standard. The stored integer is cast unchecked, so the
        // numbers of ModelScale must stay stable.
        return part ? static_cast<ModelScale>(ZOLFeature::Of(part)->GetIntegerProperty("Scale")) : ModelScale::Standard;
    }

    void SetScale(const ZOLISpecObject_var& part, ModelScale scale) override
    {
        if (part)
            ZOLFeature::Of(part)->SetProperty("Scale", static_cast<int>(scale));
    }
};

} // namespace

ZOLIScalesServices_var ZOLGlobalFunctions2::GetScalesServices()
{
    return MakeComponent<ScalesServices>();
}

bool ZOLLevelServices::IsAtEarlierReleaseLevel()
{
    // Only the status of the lookup counts; the variable's value is not looked at.
    return ZOLGetEnvValue("ZOL_EARLIER_RELEASE", nullptr) == kOk;
}
