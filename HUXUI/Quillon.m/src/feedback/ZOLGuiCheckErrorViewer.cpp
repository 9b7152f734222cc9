/*
 * Shows errors in the viewer where they have geometry, and in a panel otherwise. The general entry
 * sorts an error by type; a group is passed on member by member, and a single error gets a flag on
 * each domain whose centre is found.
 */
#include "feedback/ZOLGuiCheckErrorViewer.h"

#include "FlagRep.h"

#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

ZOLStatus ZOLGuiCheckErrorViewer::Append(ZOLError* error)
{
    if (!error)
        return kFail;
    // The group type derives from the single one, so it must be tested first.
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
    // An empty text would leave a blank flag line. With both empty, the domains are still shown,
    // without flags.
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
