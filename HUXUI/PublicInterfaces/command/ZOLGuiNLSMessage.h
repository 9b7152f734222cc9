#pragma once

#include "Quillon.h"

#include "platform/core/ZOLString.h"

class ZOLCommand;
class ZOLError;

/// A message for the user, put together from an error or from the resource files of a command and of its fathers.
///
/// For the agent name MyAgent and the key Err, the texts are MyAgent.Err.Title, .Request, .Diagnostic, .Message and
/// .ShortHelp; the last three take the parameters. Without a title of its own, the message is titled after
/// MyAgent.Title. The nearest command that has a text gives it.
class QUILLON_API ZOLGuiNLSMessage
{
public:
    /// As an agent name: each command of the tree is asked under its own name.
    static constexpr const char* kEachAgent = " ";

    virtual ~ZOLGuiNLSMessage() = default;

    /// Fails only without a command. `parameters` may be null.
    ZOLStatus Build(ZOLCommand* command, const ZOLString& key, const ZOLListValZOLUnicodeString* parameters,
                    const ZOLString& agentName);
    /// The error, which may be null, stays the caller's.
    ZOLStatus Build(ZOLCommand* command, const ZOLError* error);

    ZOLUnicodeString GetTitle() const { return _Title; }
    ZOLUnicodeString GetRequest() const { return _Request; }
    ZOLUnicodeString GetShortHelp() const { return _ShortHelp; }
    /// Neither is ever empty: a general text stands in.
    ZOLUnicodeString GetDiagnostic() const;
    /// The message, or else the request and the diagnostic.
    ZOLUnicodeString GetMessageW() const;

protected:
    /// Fails, and empties the text, when no command has it.
    ZOLStatus GetRessource(ZOLCommand* command, const ZOLString& key, const ZOLListValZOLUnicodeString* parameters,
                           ZOLUnicodeString& text, const ZOLString& agentName) const;

private:
    ZOLUnicodeString GetDefaultTitle(ZOLCommand* command, const ZOLString& agentName) const;

    ZOLUnicodeString _Title;
    ZOLUnicodeString _Request;
    ZOLUnicodeString _Diagnostic;
    ZOLUnicodeString _Message;
    ZOLUnicodeString _ShortHelp;
};
