#pragma once

#include "Quillon.h"

#include "platform/core/ZOLError.h"

#include <memory>

class ZOLBody;

/// An input error that carries the body to show for it. The body is a temporary one, which the error owns: it leaves
/// its factory when the error and all its copies are gone.
class QUILLON_API ZOLGuiCheckError : public ZOLGuiInputError
{
    ZOL_DECLARE_CLASS(ZOLGuiCheckError);

    static const ZOLErrorDefinition* const errorTable;
    static const int errorTableLength;

    using ZOLGuiInputError::ZOLGuiInputError;

    ZOLError* CloneSelf() const override { return new ZOLGuiCheckError(*this); }
    const ZOLErrorDefinition* GetErrorTable(int& length) const override;
    ZOLGuiCheckError* Setup(const char* file, int line);

    /// A body that was set before goes back to the caller, unless a copy of the error still shares it.
    void SetBody(ZOLBody* body);
    void GetBody(ZOLBody*& body) const;

private:
    struct OwnedBody;
    std::shared_ptr<OwnedBody> _Body;
};
ZOL_HANDLE(ZOLGuiCheckError);

/// Several check errors, reported as one. Copies share them.
class QUILLON_API ZOLGuiChecksError : public ZOLGuiCheckError
{
    ZOL_DECLARE_CLASS(ZOLGuiChecksError);

    static const ZOLErrorDefinition* const errorTable;
    static const int errorTableLength;

    using ZOLGuiCheckError::ZOLGuiCheckError;

    ZOLError* CloneSelf() const override { return new ZOLGuiChecksError(*this); }
    const ZOLErrorDefinition* GetErrorTable(int& length) const override;

    /// Takes over the caller's reference; null is passed over.
    void Append(ZOLGuiCheckError* error);
    int Size() const { return _Errors.Size(); }
    /// From 1 to `Size`; any other index raises the list's range error.
    ZOLGuiCheckError* Get(int index) const { return _Errors[index].Get(); }

private:
    ZOLList<ZOLGuiCheckError_var> _Errors;
};

QUILLON_NOTIFICATION(ZOLGuiChangeIndustryTypeNotif);
