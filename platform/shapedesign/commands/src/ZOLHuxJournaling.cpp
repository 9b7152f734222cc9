#include "platform/shapedesign/commands/ZOLHuxJournaling.h"

#include "platform/core/ZOLError.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <string>
#include <string_view>

namespace {

ZOLJournalRecorder* recorder = nullptr;
bool logOpen = true;
bool logForced = false;

ZOLUnicodeString InWords(const ZOLBaseUnknown_var& argument)
{
    if (const ZOLICkeParm_var parameter = argument)
        return parameter->Show();
    return argument ? ZOLGmoUtilitiesServices::GetSpecDisplayName(argument) : "Nothing";
}

/// The line is lost unless the journal is active and its log open.
ZOLStatus Write(const ZOLISpecObject_var& feature, std::string_view operation,
                const ZOLList<ZOLBaseUnknown_var>& arguments)
{
    if (!feature)
        return kFail;
    if (!recorder || !(logOpen || logForced))
        return kOk;
    std::string listed;
    for (const ZOLBaseUnknown_var& argument : arguments)
        listed += (listed.empty() ? "" : ", ") + InWords(argument).Std();
    recorder->lines.push_back(InWords(feature).Std() + " = " + std::string(operation) + "(" + listed + ")");
    return kOk;
}

ZOLStatus WriteFromInputs(const ZOLISpecObject_var& feature, std::string_view operation)
{
    if (!feature)
        return kFail;
    ZOLList<ZOLBaseUnknown_var> arguments;
    for (const ZOLISpecObject_var& input : ZOLFeature::Of(feature)->ListInputs())
        arguments.Append(input);
    return Write(feature, operation, arguments);
}

} // namespace

void ZOLHuxJournaling::Write(const ZOLUnicodeString& line)
{
    if (recorder && (logOpen || logForced))
        recorder->lines.push_back(line.Std());
}

ZOLJournalRecorder::ZOLJournalRecorder()
{
    ZOL_ASSERT(!recorder);
    recorder = this;
    logOpen = true;
}

ZOLJournalRecorder::~ZOLJournalRecorder()
{
    recorder = nullptr;
}

bool ZOLHuxJournaling::TstIsJournalActif()
{
    return recorder != nullptr;
}

void ZOLHuxJournaling::LogAOuvrir()
{
    logOpen = true;
}

void ZOLHuxJournaling::LogAFermer()
{
    logOpen = false;
}

void ZOLHuxJournaling::ForceOpenLog()
{
    logForced = true;
}

void ZOLHuxJournaling::RemiseAJourEtatLog()
{
    logForced = false;
}

ZOLStatus ZOLHuxJournaling::WriteCreation(const ZOLISpecObject_var& feature, std::string_view operation,
                                          const ZOLList<ZOLBaseUnknown_var>& arguments)
{
    ForceOpenLog();
    const ZOLStatus status = ::Write(feature, operation, arguments);
    RemiseAJourEtatLog();
    return status;
}

ZOLStatus ZOLHuxPointJournaling::CreationPointOnPlane(const ZOLISpecObject_var& point, const ZOLISpecObject_var&)
{
    return WriteFromInputs(point, "PointOnPlane");
}

ZOLStatus ZOLHuxPointJournaling::CreationPointOnSurface(const ZOLISpecObject_var& point, const ZOLISpecObject_var&)
{
    return WriteFromInputs(point, "PointOnSurface");
}
