#pragma once

#include "platform/core/ZOLBaseUnknown.h"

#include <map>
#include <string>

/// What is alive at one moment: the components by class, and what each gauge counts (subscriptions, temporary
/// representations, temporary bodies). Two censuses tell what was left behind between them.
class ZOL_API ZOLCensus
{
public:
    /// A static object with which a layer adds a count of its own to every census.
    struct ZOL_API Gauge
    {
        Gauge(const char* name, long (*read)());
    };

    static ZOLCensus Take();

    /// Leaves out a component that is meant to live as long as the process.
    static void Exempt(ZOLBaseUnknown& component);

    /// The count of a class or of a gauge.
    long Count(const std::string& name) const;

    /// The counts that differ from an earlier census, as "ZOLBody +2, subscriptions +1"; empty when none does.
    std::string ChangesSince(const ZOLCensus& earlier) const;

private:
    friend class ZOLBaseUnknown;
    static void Enter(ZOLBaseUnknown& component);

    std::map<std::string, long> _Counts;
};
