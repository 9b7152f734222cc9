#include "feedback/ZOLGuiCheckError.h"

#include "FlagRep.h"
#include "TemporaryBody.h"

#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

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
    if (_Body && _Body->body == body)
        return;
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

ZOLStatus ZOLGuiCheckErrorViewer::Append(ZOLError* error)
{
    if (!error)
        return kFail;
    if (auto* errors = ZOLSysDynamicCast<ZOLGuiChecksError>(error))
        Append(errors);
    else if (auto* single = ZOLSysDynamicCast<ZOLGuiCheckError>(error))
        Append(single);
    else
        new ZOLHUXUIPanelError(*error);
    return kOk;
}

ZOLStatus ZOLGuiCheckErrorViewer::Append(ZOLGuiCheckError* error)
{
    if (!error)
        return kFail;
    ZOLBody* body = nullptr;
    error->GetBody(body);
    if (!body || body->GetNbDomains() == 0) {
        new ZOLHUXUIPanelError(*error);
        return body ? kOk : kFail;
    }

    ZOLListValZOLUnicodeString texts{error->GetNLSRequest(), error->GetNLSDiagnostic()};
    texts.RemoveIf([](const ZOLUnicodeString& text) { return text.IsEmpty(); });
    const auto flagLook = ZOLGraphicAttributeSet().SetColour(ZOLColour::Magenta).SetThickness(1);
    for (const ZOLDomain_var& domain : body->GetDomains()) {
        ZOLMathPoint centre;
        if (!texts.IsEmpty() && Succeeded(ZOLGmoTopologicalTools::GetCenterOfGravity(domain.Get(), centre)))
            Append(CreateFlagRep(centre, texts, flagLook));
        Append(domain, body);
    }
    return kOk;
}

ZOLStatus ZOLGuiCheckErrorViewer::Append(ZOLGuiChecksError* errors)
{
    if (!errors)
        return kFail;
    for (int i = 1; i <= errors->Size(); ++i)
        Append(errors->Get(i));
    if (errors->Size() == 0)
        new ZOLHUXUIPanelError(*errors);
    return kOk;
}
