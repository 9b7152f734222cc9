/*
 * Routes log lines and keeps a register of the living traces. All output passes through
 * ZOLLogCapture::Write, which gives a line to the newest capture or, without one, to standard
 * error. Captures form a stack linked by `_Outer`, so they must end in the reverse order of their
 * creation.
 */
#include "platform/core/ZOLTrace.h"

#include "platform/core/host/ZOLInspection.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

ZOLLogCapture* newestCapture = nullptr;

std::vector<const ZOLTrace*>& Traces()
{
    // Built during the first trace's constructor, so it outlives static traces, whose destructors
    // still use it.
    static std::vector<const ZOLTrace*> traces;
    return traces;
}

} // namespace

ZOLLogCapture::ZOLLogCapture() : _Outer(std::exchange(newestCapture, this)) {}

ZOLLogCapture::~ZOLLogCapture()
{
    newestCapture = _Outer;
}

std::vector<std::string> ZOLLogCapture::Take()
{
    // Hands over the lines and leaves the capture empty, so each line is taken once.
    return std::exchange(_Lines, {});
}

void ZOLLogCapture::Write(std::string line)
{
    if (newestCapture)
        newestCapture->_Lines.push_back(std::move(line));
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void ZOLSysLogAbend(std::string_view text)
{
    ZOLLogCapture::Write(std::string(text));
}

// Only logs, in the form "Check failed: x > 0 (a.cpp:12)"; the caller goes on running.
void ZOLReportFailedCheck(std::string_view expression, ZOLSourceLocation where)
{
    ZOLSysLogAbend("Check failed: " + std::string(expression) + " (" + where.file_name() + ":" +
                   std::to_string(where.line()) + ")");
}

ZOLTrace::ZOLTrace(std::string_view name, std::string_view description, ZOLTraMode mode, std::string_view, int)
    : _Name(name), _Description(description), _Mode(mode)
{
    Traces().push_back(this);
}

ZOLTrace::~ZOLTrace()
{
    // Written while the trace is still whole, and only if it is active.
    TraPutLN("end of " + _Description);
    std::erase(Traces(), this);
}

const ZOLTrace* ZOLTrace::Find(std::string_view name)
{
    // When several traces share a name, the oldest one is found.
    const auto found = std::ranges::find(Traces(), name, &ZOLTrace::_Name);
    return found == Traces().end() ? nullptr : *found;
}

bool ZOLTrace::IsActive() const
{
    // The environment is asked each time. The variable's mere presence activates the trace, even
    // with the value "0".
    return _Mode == ZOLTraMode::On || std::getenv(_Name.c_str());
}

void ZOLTrace::TraPutLN(std::string_view line) const
{
    if (IsActive())
        ZOLLogCapture::Write(_Name + ": " + std::string(line));
}

int ZOLCountTraces()
{
    return static_cast<int>(Traces().size());
}
