#pragma once

#include "feedback/ZOLGuiFlagGP.h"

#include "platform/scene/ZOL3DReps.h"

/// A whole flag of the standard size, ready to be shown.
inline ZOL3DCustomRep_var CreateFlagRep(const ZOLMathPoint& point, const ZOLListValZOLUnicodeString& texts,
                                        const ZOLGraphicAttributeSet& attributes = {})
{
    const auto flag = MakeComponent<ZOLGuiFlagGP>(point);
    flag->AssociateTexts(texts);
    return ZOL3DCustomRep::CreateRep(flag, attributes);
}
