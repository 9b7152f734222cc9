#pragma once

// Settings that are not the workbench's own.

#include "platform/core/ZOLHUXSettings.h"
#include "platform/model/ZOLISpecObject.h"

/// `ZOLInstantiateComponent` makes a view of the preferences from this name.
inline constexpr const char* kPartInfrastructurePreferences = "ZOLMmuPartInfrastructurePreferencesCtrl";

/// The preferences go with the current document, and all start off.
class ZOL_API ZOLIMmiPartInfrastructurePreferencesAtt : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMmiPartInfrastructurePreferencesAtt, ZOLBaseUnknown);

    enum class Preference {
        CreateDatums,         ///< new features lose their history
        FilterOnExtract,      ///< an extraction switches the filter for geometrical elements on
        FilterFollowsCommand, ///< an option of the extraction may switch that filter
    };

    /// Both fail when no document is open.
    virtual ZOLStatus GetPreference(Preference preference, bool& on) const = 0;
    virtual ZOLStatus SetPreference(Preference preference, bool on) = 0;
};
ZOL_HANDLE(ZOLIMmiPartInfrastructurePreferencesAtt);

class ZOL_API ZOLIScalesServices : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIScalesServices, ZOLBaseUnknown);

    /// That of the current part.
    virtual ModelScale GetCurrentScale() const = 0;
    virtual ModelScale GetScale(const ZOLISpecObject_var& part) const = 0;
    virtual void SetScale(const ZOLISpecObject_var& part, ModelScale scale) = 0;
};
ZOL_HANDLE(ZOLIScalesServices);

namespace ZOLGlobalFunctions2 {
ZOL_API ZOLIScalesServices_var GetScalesServices();
} // namespace ZOLGlobalFunctions2

namespace ZOLLevelServices {
/// Whether the application works as an earlier release did: while "ZOL_EARLIER_RELEASE" is set in the environment.
ZOL_API bool IsAtEarlierReleaseLevel();
} // namespace ZOLLevelServices
