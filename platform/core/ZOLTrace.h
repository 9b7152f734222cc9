#pragma once

#include "platform/core/ZOLPlatform.h"
#include "platform/core/ZOLSourceLocation.h"

#include <string>
#include <string_view>

/// Writes one line to the abend log, the record of internal inconsistencies.
ZOL_API void ZOLSysLogAbend(std::string_view text);

/// Writes a failed pointer check to the abend log, with its expression and its place.
ZOL_API void ZOLReportFailedCheck(std::string_view expression, ZOLSourceLocation where = ZOLSourceLocation::current());

enum class ZOLTraMode { Off = 0, On = 1 };

/// A named trace. One that is off still writes while an environment variable of its name is set.
class ZOL_API ZOLTrace
{
public:
    /// The stand-in writes every trace unbuffered to the log, so it has no use for the last two arguments.
    ZOLTrace(std::string_view name, std::string_view description, ZOLTraMode mode, std::string_view output,
             int bufferSize);
    ~ZOLTrace();
    ZOLTrace(const ZOLTrace&) = delete;
    ZOLTrace& operator=(const ZOLTrace&) = delete;

    static const ZOLTrace* Find(std::string_view name);

    bool IsActive() const;
    void TraPutLN(std::string_view line) const;

private:
    std::string _Name;
    std::string _Description;
    ZOLTraMode _Mode;
};
