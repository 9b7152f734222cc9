/*
 * Lets an input error carry the body it is about, and lets one error gather several such errors.
 * The body sits in a shared holder that removes it once the last owner lets go.
 */
#include "feedback/ZOLGuiCheckError.h"

#include "TemporaryBody.h"

#include <memory>

ZOL_IMPLEMENT_CLASS(ZOLGuiCheckError, ZOLGuiInputError);
ZOL_IMPLEMENT_CLASS(ZOLGuiChecksError, ZOLGuiCheckError);

const ZOLErrorDefinition* const ZOLGuiCheckError::errorTable = nullptr;
const int ZOLGuiCheckError::errorTableLength = 0;
const ZOLErrorDefinition* const ZOLGuiChecksError::errorTable = nullptr;
const int ZOLGuiChecksError::errorTableLength = 0;

struct ZOLGuiCheckError::OwnedBody
{
    ~OwnedBody() { RemoveTemporaryBody(body); }

    ZOLBody_var body; ///< a handle, because the error may outlive the document
};

const ZOLErrorDefinition* ZOLGuiCheckError::GetErrorTable(int& length) const
{
    length = errorTableLength;
    return errorTable;
}

ZOLGuiCheckError* ZOLGuiCheckError::Setup(const char* file, int line)
{
    ZOLError::Setup(file, line);
    return this;
}

void ZOLGuiCheckError::SetBody(ZOLBody* body)
{
    // Without this test, a shared holder would be left for a second one owning the same body.
    if (_Body && _Body->body == body)
        return;
    // The count is 0 before the first body and above 1 while shared; a new holder then leaves the
    // other owners' body unchanged.
    if (_Body.use_count() != 1)
        _Body = std::make_shared<OwnedBody>();
    _Body->body = body;
}

void ZOLGuiCheckError::GetBody(ZOLBody*& body) const
{
    body = _Body ? _Body->body.Get() : nullptr;
}

const ZOLErrorDefinition* ZOLGuiChecksError::GetErrorTable(int& length) const
{
    length = errorTableLength;
    return errorTable;
}

void ZOLGuiChecksError::Append(ZOLGuiCheckError* error)
{
    if (error)
        _Errors.Append(Adopt(error));
}
