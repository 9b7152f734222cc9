#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/core/ZOLString.h"

/// What becomes of a command's inputs once its result exists.
enum class KeepMode { Default = 0, Keep = 1, NoKeep = 2 };

/// The size of what is being designed, which decides the modelling tolerances.
enum class ModelScale { Standard, Large, Small };

/// What an administrator has decided about one setting.
class ZOLSettingInfo
{
public:
    explicit ZOLSettingInfo(bool locked = false) : _Locked(locked) {}
    bool IsLockedSetting() const { return _Locked; }

private:
    bool _Locked;
};

/// The workbench's settings. Lengths are in millimetres.
class ZOL_API ZOLHUXSettings : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLHUXSettings);

    /// Null in a host without the workbench.
    static ZOLHUXSettings* GetHUXSettings();

    /// The event that the settings publish when snapping is switched on or off.
    static const char* WorkOnSupportMode() { return "WorkOnSupportMode"; }
    bool IsWorkOnSupportSnapOn() const { return _Snap; }
    void SetWorkOnSupportSnap(bool on);

    KeepMode GetKeepMode() const { return _KeepMode; }
    void SetKeepMode(KeepMode mode) { _KeepMode = mode; }

    /// Whether the user may interrupt a long update.
    bool GetInterruptMode() const { return _InterruptMode; }
    void SetInterruptMode(bool on) { _InterruptMode = on; }

    /// What becomes of contextual features that end up unused.
    static constexpr int kKeepUnused = 0, kRemoveUnused = 1;
    int GetUnusedCtxFeatsRemovalMode() const { return _RemovalMode; }
    void SetUnusedCtxFeatsRemovalMode(int mode) { _RemovalMode = mode; }

    /// The design version of the workbench, on which some panel features depend.
    int GetPlenformVersion() const { return _Version; }
    void SetPlenformVersion(int version) { _Version = version; }

    /// The tolerant-modelling values are set for the standard scale; the other scales follow it.
    double GetTMDeviationValue(ModelScale scale = ModelScale::Standard) const;
    ZOLSettingInfo GetInfoTMDeviation() const { return _DeviationInfo; }
    void SetTMDeviation(double value, ZOLSettingInfo info = ZOLSettingInfo());
    double GetTMMergingDistanceValue(ModelScale scale = ModelScale::Standard) const;
    void SetTMMergingDistance(double value) { _MergingDistance = value; }

private:
    bool _Snap = true;
    KeepMode _KeepMode = KeepMode::Default;
    bool _InterruptMode = false;
    int _RemovalMode = kRemoveUnused;
    int _Version = 5;
    double _Deviation = 0.001;
    ZOLSettingInfo _DeviationInfo;
    double _MergingDistance = 0.001;
};

/// Reads an environment variable: kOk when it is defined. `value` may be null.
ZOL_API ZOLStatus ZOLGetEnvValue(const char* name, ZOLUnicodeString* value);

/// The environment switches of the workbench, read anew at each call.
namespace ZOLSrmEnvValueManager {

/// The number that the switch is set to; 0 when it is not set or is no number.
ZOL_API int GetSwitch(const char* name);
ZOL_API bool IsSurfacicVariableSet(const ZOLUnicodeString& name, ZOLUnicodeString* value = nullptr);

} // namespace ZOLSrmEnvValueManager

/// Feature levels. Each is on unless the environment variable of its name is 0.
namespace ZOLUILevelManager {

ZOL_API bool YAR_INFINITE_LINE();
ZOL_API bool OVD_SHAPEBODY();

} // namespace ZOLUILevelManager
