#pragma once

#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

/// Shows a message of the catalogue "ZOLGuiInputError" whose diagnostic may name an element, and say why.
inline void ShowInputError(const char* key, const ZOLISpecObject_var& element = nullptr, ZOLDialog* over = nullptr,
                           ZOLDlgStyle style = 0, const ZOLUnicodeString& why = {})
{
    ZOLGuiInputError error(key, "ZOLGuiInputError");
    error.SetNLSDiagnosticParams({ZOLGmoUtilitiesServices::GetSpecDisplayName(element), why});
    new ZOLHUXUIPanelError(error, over, style);
}
