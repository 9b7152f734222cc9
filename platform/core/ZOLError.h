#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/core/ZOLSourceLocation.h"
#include "platform/core/ZOLString.h"

#include <exception>
#include <utility>

/// What `ZOLError::GetReturn` is to report.
enum class ReturnKind { Failure = 0, Success = 1, FromError = 2 };

/// One row of an error class's table, which gives the message of a numbered error.
struct ZOLErrorDefinition
{
    unsigned id;
    const char* key;
    const char* catalogue;
};

/// The platform's error: a message whose request, diagnostic and advice are the texts KEY.Request, KEY.Diagnostic and
/// KEY.Advice of a catalogue.
///
/// The platform throws errors by value, so a try frame is `try { ... } catch (const ZOLError&)` and leaving the
/// handler flushes the error; `CloneSelf` keeps one for later. An error held by pointer is given up with `Flush`.
class ZOL_API ZOLError : public ZOLBaseUnknown, public std::exception
{
    ZOL_DECLARE_CLASS(ZOLError);

    explicit ZOLError(unsigned id = 0) : _Id(id) {}
    ZOLError(unsigned id, const char* key, const char* catalogue) : _Id(id), _Key(key), _Catalogue(catalogue) {}
    ZOLError(const char* key, const char* catalogue) : ZOLError(0, key, catalogue) {}

    /// Throws an error whose diagnostic is the given text.
    [[noreturn]] static void Raise(const ZOLUnicodeString& diagnostic,
                                   ZOLSourceLocation where = ZOLSourceLocation::current());

    /// The status with which an operation ends. With `FromError`, a copy of the error is kept for `ZOLGetLastError`.
    /// The stand-in has no use for `object`.
    static ZOLStatus GetReturn(ReturnKind kind, const ZOLError* error = nullptr, const ZOLBaseUnknown* object = nullptr,
                               ZOLSourceLocation where = ZOLSourceLocation::current());

    /// Hands over the error behind a failing status, or null when there is none. The stand-in has no use for `object`.
    static ZOLError* ZOLGetLastError(ZOLStatus status, const ZOLBaseUnknown* object = nullptr);

    /// A copy of the same class, with one reference for the caller.
    virtual ZOLError* CloneSelf() const { return new ZOLError(*this); }
    /// The table in which an error made from a number alone finds its message.
    virtual const ZOLErrorDefinition* GetErrorTable(int& length) const;

    /// Records where the error arose.
    ZOLError* Setup(const char* file, int line);
    const ZOLString& GetSourceFile() const { return _File; }
    int GetSourceLine() const { return _Line; }

    unsigned GetId() const { return _Id; }
    ZOLString GetMsgId() const { return Message().key; }
    ZOLString GetMsgCatalog() const { return Message().catalogue; }

    void SetNLSRequestParams(ZOLListValZOLUnicodeString parameters) { _Request = std::move(parameters); }
    void SetNLSDiagnosticParams(ZOLListValZOLUnicodeString parameters) { _Diagnostic = std::move(parameters); }
    /// A diagnostic in words, in place of the catalogue's.
    void SetDiagnosticText(ZOLUnicodeString text) { _DiagnosticText = std::move(text); }

    ZOLUnicodeString GetNLSRequest() const;
    ZOLUnicodeString GetNLSDiagnostic() const;
    ZOLUnicodeString GetNLSAdvice() const;
    /// Request, diagnostic and advice, each on a line of its own.
    ZOLUnicodeString GetNLSMessage() const;

    /// How grave the error is; an error panel chooses its symbol by it.
    enum class Type { Error = 0, Critical = 1, Information = 2, Warning = 3 };
    void SetInformationOnErrorType(Type type) { _Type = type; }
    Type GetInformationOnErrorType() const { return _Type; }

    const char* what() const noexcept override;

private:
    ZOLErrorDefinition Message() const;
    ZOLUnicodeString Text(const char* suffix, const ZOLListValZOLUnicodeString& parameters) const;

    unsigned _Id;
    ZOLString _Key;
    ZOLString _Catalogue;
    ZOLListValZOLUnicodeString _Request;
    ZOLListValZOLUnicodeString _Diagnostic;
    ZOLUnicodeString _DiagnosticText;
    Type _Type = Type::Error;
    ZOLString _File;
    int _Line = 0;
    mutable ZOLUnicodeString _What;
};
ZOL_HANDLE(ZOLError);

/// Gives up the caller's reference to an error and clears the pointer.
inline void Flush(ZOLError*& error)
{
    Adopt(std::exchange(error, nullptr));
}

/// The user gave something that a command cannot work with.
class ZOL_API ZOLGuiInputError : public ZOLError
{
    ZOL_DECLARE_CLASS(ZOLGuiInputError);

    using ZOLError::ZOLError;
    ZOLError* CloneSelf() const override { return new ZOLGuiInputError(*this); }
};

/// A command met a situation that it cannot handle.
class ZOL_API ZOLGuiInternalError : public ZOLError
{
    ZOL_DECLARE_CLASS(ZOLGuiInternalError);

    using ZOLError::ZOLError;
    ZOLError* CloneSelf() const override { return new ZOLGuiInternalError(*this); }
};

/// Raises the platform's fatal error, in release builds too, for a state that should be impossible.
#define ZOL_ASSERT(condition) ((condition) ? void() : ZOLError::Raise("AssertionFailed:" #condition))
