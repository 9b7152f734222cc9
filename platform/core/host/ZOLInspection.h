#pragma once

// What a host can ask of the core, and a library never does.

#include "platform/core/ZOLPlatform.h"

#include <string>
#include <vector>

/// How many rows of each form have been entered into the component dictionary.
struct ZOLDictionaryCounts
{
    int implementations = 0;
    int creationFunctions = 0;
    int creationsByName = 0;
    int interfaceIdentifiers = 0;
};

ZOL_API ZOLDictionaryCounts ZOLCountDictionaryRows();
ZOL_API int ZOLCountTraces();
ZOL_API int ZOLCountOpenedCatalogs();
/// How often the settings or an environment value have been asked for.
ZOL_API long ZOLCountSettingReads();

/// Takes the workbench settings away, as a host without the workbench would; `ZOLResetCore` brings them back.
ZOL_API void ZOLWithdrawSettings();

/// Forgets what one run of a host leaves in the core: changed settings and the last error.
ZOL_API void ZOLResetCore();

/// While it lives, the lines of the abend log and of active traces come here instead of standard error.
class ZOL_API ZOLLogCapture
{
public:
    ZOLLogCapture();
    ~ZOLLogCapture();
    ZOLLogCapture(const ZOLLogCapture&) = delete;
    ZOLLogCapture& operator=(const ZOLLogCapture&) = delete;

    /// The lines written since the last call.
    std::vector<std::string> Take();

    /// To the newest capture, or to standard error when there is none.
    static void Write(std::string line);

private:
    ZOLLogCapture* _Outer;
    std::vector<std::string> _Lines;
};
