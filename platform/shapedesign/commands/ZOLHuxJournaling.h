#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/core/ZOLString.h"

#include <string_view>

ZOL_HANDLE(ZOLISpecObject);

/// The journal: what the user creates, written as the lines of a script. It is active while the host records it.
///
/// A command closes the log while it works, so that its trials leave no trace; its creation journal writes between
/// `ForceOpenLog` and `RemiseAJourEtatLog`.
namespace ZOLHuxJournaling {

ZOL_API bool TstIsJournalActif();
/// Opens the log, and closes it.
ZOL_API void LogAOuvrir();
ZOL_API void LogAFermer();
/// Opens the log for the moment, and puts it back as it was.
ZOL_API void ForceOpenLog();
ZOL_API void RemiseAJourEtatLog();

/// Lost unless the journal is active and its log open.
ZOL_API void Write(const ZOLUnicodeString& line);

/// Writes "Name = Operation(Argument, ...)" whether the log is open or not. Features stand by their display names and
/// parameters by their values.
ZOL_API ZOLStatus WriteCreation(const ZOLISpecObject_var& feature, std::string_view operation,
                                const ZOLList<ZOLBaseUnknown_var>& arguments = {});

} // namespace ZOLHuxJournaling

/// The journal's records of points, which are lost while the log is closed. The stand-in has no use for the second
/// argument.
class ZOL_API ZOLHuxPointJournaling
{
public:
    ZOLStatus CreationPointOnPlane(const ZOLISpecObject_var& point, const ZOLISpecObject_var& data);
    ZOLStatus CreationPointOnSurface(const ZOLISpecObject_var& point, const ZOLISpecObject_var& data);
};
