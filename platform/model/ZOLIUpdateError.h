#pragma once

#include "platform/core/ZOLError.h"
#include "platform/model/ZOLISpecObject.h"

/// Why a feature could not be built. `GetId` gives one of the codes.
class ZOL_API ZOLMfErrUpdate : public ZOLError
{
    ZOL_DECLARE_CLASS(ZOLMfErrUpdate);

    enum Code : unsigned {
        Unspecified = 0,
        MissingInput = 0x20001, ///< an input was never given, was deleted, or has no result
        InputInError = 0x20002,
        Cycle = 0x20003,
        Impossible = 0x20004,  ///< the inputs have no solution
        NotComputed = 0x20005, ///< the stand-in does not compute this construction
    };

    ZOLMfErrUpdate() = default;
    ZOLMfErrUpdate(Code code, const ZOLUnicodeString& diagnostic);
    ZOLError* CloneSelf() const override { return new ZOLMfErrUpdate(*this); }

    /// For a build function: throws the error whose diagnostic is that key of the catalogue "ZOLMfErrUpdate".
    [[noreturn]] static void Raise(Code code, const char* key, const ZOLListValZOLUnicodeString& parameters = {});

    ZOLUnicodeString GetDiagnostic() const { return GetNLSDiagnostic(); }
};
ZOL_HANDLE(ZOLMfErrUpdate);

class ZOL_API ZOLIUpdateError : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIUpdateError, ZOLBaseUnknown);

    virtual bool IsInError() const = 0;
    virtual ZOLMfErrUpdate_var GetUpdateError() const = 0;
    /// The error stays until it is unset or the feature is built again.
    virtual void SetUpdateError(const ZOLMfErrUpdate_var& error) = 0;
    virtual void UnsetUpdateError() = 0;

    /// What the last build had to say although it succeeded.
    virtual ZOLListValZOLUnicodeString GetWarnings() const = 0;
};
ZOL_HANDLE(ZOLIUpdateError);
