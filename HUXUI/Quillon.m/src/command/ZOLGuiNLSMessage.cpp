/*
 * Assembles the texts of a message, either from a command's resource catalogs or from an error.
 * Both Build methods fill the same five fields, and the getters for the diagnostic and the message
 * substitute other texts when a field is empty. Resource lookup climbs from the command through
 * its fathers, so a text missing at one level can come from a level above.
 */
#include "command/ZOLGuiNLSMessage.h"

#include "platform/command/ZOLDialogAgent.h"
#include "platform/core/ZOLError.h"
#include "platform/core/ZOLMsgCatalog.h"

namespace {

ZOLUnicodeString FallbackText(const char* key, const ZOLListValZOLUnicodeString& parameters = {})
{
    return ZOLMsgCatalog::BuildMessage("ZOLGuiInternalError", ZOLString("ZOLGuiInternalError.") + key, parameters);
}

ZOLUnicodeString OrGeneralMessage(const ZOLUnicodeString& text)
{
    return text.IsEmpty() ? FallbackText("Message") : text;
}

ZOLUnicodeString JoinLines(const ZOLUnicodeString& first, const ZOLUnicodeString& second)
{
    // The line break appears only between two texts that both have content: "a" and "b" give two
    // lines, "a" and an empty text give just "a".
    return first + (first.IsEmpty() || second.IsEmpty() ? "" : "\n") + second;
}

} // namespace

ZOLStatus ZOLGuiNLSMessage::Build(ZOLCommand* command, const ZOLString& key,
                                  const ZOLListValZOLUnicodeString* parameters, const ZOLString& agentName)
{
    if (!command)
        return ZOLError::GetReturn(ReturnKind::Failure);
    // The title is the one text replaced at once. The results of the lookups below can be ignored
    // because a failed one leaves its field empty.
    if (Failed(GetRessource(command, key + ".Title", nullptr, _Title, agentName)))
        _Title = GetDefaultTitle(command, agentName);
    GetRessource(command, key + ".Request", nullptr, _Request, agentName);
    GetRessource(command, key + ".Diagnostic", parameters, _Diagnostic, agentName);
    GetRessource(command, key + ".Message", parameters, _Message, agentName);
    GetRessource(command, key + ".ShortHelp", parameters, _ShortHelp, agentName);
    return ZOLError::GetReturn(ReturnKind::Success);
}

ZOLStatus ZOLGuiNLSMessage::Build(ZOLCommand* command, const ZOLError* error)
{
    _Title = GetDefaultTitle(command, kEachAgent);
    _Request = error ? error->GetNLSRequest() : ZOLUnicodeString();
    // The advice has no field of its own, so it follows the diagnostic on a new line.
    _Diagnostic = error ? JoinLines(error->GetNLSDiagnostic(), error->GetNLSAdvice()) : ZOLUnicodeString();
    _Message = {};
    _ShortHelp = {};
    return ZOLError::GetReturn(ReturnKind::Success);
}

ZOLUnicodeString ZOLGuiNLSMessage::GetDefaultTitle(ZOLCommand* command, const ZOLString& agentName) const
{
    ZOLUnicodeString commandTitle;
    // The bare key asks for the command's own title, which is then worked into the fallback title
    // as its parameter.
    if (Failed(GetRessource(command, "Title", nullptr, commandTitle, agentName)))
        return FallbackText("Title");
    return FallbackText("TitleInCommand", {commandTitle});
}

ZOLUnicodeString ZOLGuiNLSMessage::GetDiagnostic() const
{
    return OrGeneralMessage(_Diagnostic);
}

ZOLUnicodeString ZOLGuiNLSMessage::GetMessageW() const
{
    // The message proper comes first, then the request joined with the diagnostic, and the general
    // text only when all three are empty.
    return OrGeneralMessage(_Message.IsEmpty() ? JoinLines(_Request, _Diagnostic) : _Message);
}

ZOLStatus ZOLGuiNLSMessage::GetRessource(ZOLCommand* command, const ZOLString& key,
                                         const ZOLListValZOLUnicodeString* parameters, ZOLUnicodeString& text,
                                         const ZOLString& agentName) const
{
    // The loop runs while the text is empty, so content left by the caller would prevent any
    // lookup.
    text = {};
    for (; command && text.IsEmpty(); command = command->GetFather()) {
        // A command that is not a dialog agent is skipped, but the climb goes on to its father.
        if (!ZOLSysDynamicCast<ZOLDialogAgent>(command))
            continue;
        // With kEachAgent the prefix changes at each level: for the key "Title", a command A under
        // a father B is asked for "A.Title", then B for "B.Title". Any other agent name stays the
        // prefix all the way up.
        const ZOLString fullKey = (agentName == kEachAgent ? command->GetName() : agentName) + "." + key;
        text = command->FindResource(fullKey, parameters ? *parameters : ZOLListValZOLUnicodeString());
    }
    return ZOLError::GetReturn(text.IsEmpty() ? ReturnKind::Failure : ReturnKind::Success);
}
