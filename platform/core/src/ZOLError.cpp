/*
 * Builds errors, carries them to the caller and composes their text. Raise throws an error, while
 * GetReturn turns one into a status and keeps a clone that ZOLGetLastError hands out. The text is
 * looked up in a message catalogue under the message's key with a suffix for its part.
 */
#include "platform/core/ZOLError.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/core/host/ZOLCensus.h"

#include <span>
#include <string>

ZOL_IMPLEMENT_CLASS(ZOLError, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLGuiInputError, ZOLError);
ZOL_IMPLEMENT_CLASS(ZOLGuiInternalError, ZOLError);

namespace {
// There is a single slot: a further failure replaces the error that nobody has fetched.
ZOLError_var lastError;
}

void ZOLRaiseRangeError(int index, int size)
{
    ZOLError::Raise("AssertionFailed: list index " + std::to_string(index) + " is outside 1.." + std::to_string(size));
}

void ZOLRaiseNullHandleError(const char* interfaceName)
{
    ZOLError::Raise(std::string("Call through a null handle of ") + interfaceName);
}

void ZOLError::Raise(const ZOLUnicodeString& diagnostic, ZOLSourceLocation where)
{
    ZOLError error;
    error.SetDiagnosticText(diagnostic);
    // The thrown object is a copy of the local error, which ends with this call.
    throw *error.Setup(where.file_name(), static_cast<int>(where.line()));
}

ZOLStatus ZOLError::GetReturn(ReturnKind kind, const ZOLError* error, const ZOLBaseUnknown*, ZOLSourceLocation where)
{
    if (kind == ReturnKind::Success)
        return kOk;
    // A failure without an error of its own empties the slot, so that an older error is not taken
    // for its cause. Success leaves the slot alone.
    lastError = Adopt(kind == ReturnKind::FromError && error ? error->CloneSelf() : nullptr);
    if (lastError) {
        ZOLCensus::Exempt(*lastError);
        // An error that already knows its place keeps it; only one without a file gets the place
        // of this return.
        if (lastError->_File.IsEmpty())
            lastError->Setup(where.file_name(), static_cast<int>(where.line()));
    }
    return kFail;
}

ZOLError* ZOLError::ZOLGetLastError(ZOLStatus status, const ZOLBaseUnknown*)
{
    // Detaching empties the slot, so an error can be fetched once.
    return Failed(status) ? lastError.Detach() : nullptr;
}

const ZOLErrorDefinition* ZOLError::GetErrorTable(int& length) const
{
    length = 0;
    return nullptr;
}

ZOLError* ZOLError::Setup(const char* file, int line)
{
    _File = file;
    _Line = line;
    return this;
}

ZOLErrorDefinition ZOLError::Message() const
{
    // A key set on the error itself goes before the table. If no row has the identifier, the
    // result carries the empty key.
    if (_Key.IsEmpty()) {
        int length = 0;
        const ZOLErrorDefinition* table = GetErrorTable(length);
        for (const ZOLErrorDefinition& row : std::span(table, length))
            if (row.id == _Id)
                return row;
    }
    return {_Id, _Key.ConvertToChar(), _Catalogue.ConvertToChar()};
}

ZOLUnicodeString ZOLError::Text(const char* suffix, const ZOLListValZOLUnicodeString& parameters) const
{
    return ZOLMsgCatalog::BuildMessage(GetMsgCatalog(), GetMsgId() + suffix, parameters);
}

ZOLUnicodeString ZOLError::GetNLSRequest() const
{
    return Text(".Request", _Request);
}

ZOLUnicodeString ZOLError::GetNLSDiagnostic() const
{
    return _DiagnosticText.IsEmpty() ? Text(".Diagnostic", _Diagnostic) : _DiagnosticText;
}

ZOLUnicodeString ZOLError::GetNLSAdvice() const
{
    return Text(".Advice", {});
}

ZOLUnicodeString ZOLError::GetNLSMessage() const
{
    ZOLUnicodeString message;
    // The line break goes only between parts: without a request, diagnostic "A" and advice "B"
    // give "A", a break and "B".
    for (const ZOLUnicodeString& line : {GetNLSRequest(), GetNLSDiagnostic(), GetNLSAdvice()})
        if (!line.IsEmpty())
            message += message.IsEmpty() ? line : "\n" + line;
    return message;
}

const char* ZOLError::what() const noexcept
{
    // Kept in a member because the returned pointer must outlive this call; it holds until the
    // next call or the end of the error.
    _What = GetNLSMessage();
    return _What.ConvertToChar();
}
