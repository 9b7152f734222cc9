/*
 * Holds one settings object for the whole process and reads switches from environment variables.
 * GetHUXSettings and ZOLGetEnvValue add to one shared counter, and the other environment readers
 * go through the latter, so they count too. After ZOLWithdrawSettings, GetHUXSettings returns null
 * until ZOLResetCore is called.
 */
#include "platform/core/ZOLHUXSettings.h"

#include "platform/core/ZOLError.h"
#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/host/ZOLCensus.h"
#include "platform/core/host/ZOLInspection.h"

#include <charconv>
#include <cstdlib>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXSettings, ZOLBaseUnknown);

namespace {

long settingReads = 0;
bool settingsWithdrawn = false;

ZOLHUXSettings& Settings()
{
    // Never deleted, so it can still be used while other static objects are being destroyed.
    static auto* const settings = new ZOLHUXSettings;
    ZOLCensus::Exempt(*settings);
    return *settings;
}

// With 0.5, Large gives 50 and Small gives 0.005; other scales return the value as it is.
double Scaled(double value, ModelScale scale)
{
    constexpr double kStep = 100;
    return scale == ModelScale::Large ? value * kStep : scale == ModelScale::Small ? value / kStep : value;
}

bool IsLevelOn(const char* name)
{
    ZOLUnicodeString value;
    // An unset variable counts as on; only the exact text "0" turns the level off.
    return Failed(ZOLGetEnvValue(name, &value)) || value != "0";
}

} // namespace

ZOLHUXSettings* ZOLHUXSettings::GetHUXSettings()
{
    ++settingReads;
    return settingsWithdrawn ? nullptr : &Settings();
}

void ZOLHUXSettings::SetWorkOnSupportSnap(bool on)
{
    // The new value is stored before publishing, so subscribers already see it; setting the same
    // value again publishes nothing.
    if (std::exchange(_Snap, on) != on)
        ZOLPublish(this, WorkOnSupportMode());
}

double ZOLHUXSettings::GetTMDeviationValue(ModelScale scale) const
{
    return Scaled(_Deviation, scale);
}

void ZOLHUXSettings::SetTMDeviation(double value, ZOLSettingInfo info)
{
    _Deviation = value;
    _DeviationInfo = info;
}

double ZOLHUXSettings::GetTMMergingDistanceValue(ModelScale scale) const
{
    return Scaled(_MergingDistance, scale);
}

// An unset variable leaves `value` untouched. `value` may be null when only the presence matters,
// and a variable set to an empty text still succeeds.
ZOLStatus ZOLGetEnvValue(const char* name, ZOLUnicodeString* value)
{
    ++settingReads;
    const char* text = std::getenv(name);
    if (text && value)
        *value = text;
    return text ? kOk : kFail;
}

int ZOLSrmEnvValueManager::GetSwitch(const char* name)
{
    ZOLUnicodeString text;
    ZOLGetEnvValue(name, &text);
    int value = 0;
    // Parses leading digits only: "12abc" gives 12, while an unset, non-numeric or overflowing
    // text leaves 0.
    std::from_chars(text.ConvertToChar(), text.ConvertToChar() + text.Std().size(), value);
    return value;
}

bool ZOLSrmEnvValueManager::IsSurfacicVariableSet(const ZOLUnicodeString& name, ZOLUnicodeString* value)
{
    return Succeeded(ZOLGetEnvValue(name.ConvertToChar(), value));
}

bool ZOLUILevelManager::YAR_INFINITE_LINE()
{
    return IsLevelOn("YAR_INFINITE_LINE");
}

bool ZOLUILevelManager::OVD_SHAPEBODY()
{
    return IsLevelOn("OVD_SHAPEBODY");
}

long ZOLCountSettingReads()
{
    return settingReads;
}

void ZOLWithdrawSettings()
{
    settingsWithdrawn = true;
}

void ZOLResetCore()
{
    settingsWithdrawn = false;
    // Assigns in place, so pointers from GetHUXSettings stay valid. The read counter is not reset.
    Settings() = ZOLHUXSettings();
    Adopt(ZOLError::ZOLGetLastError(kFail));
}
