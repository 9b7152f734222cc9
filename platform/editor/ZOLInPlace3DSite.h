#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/math/ZOLMathTransformation.h"

/// The place of a part in the assembly in which it is being edited. It is the root of the editor's active path.
class ZOL_API ZOLInPlace3DSite : public ZOLBaseUnknown
{
    ZOL_INLINE_CLASS_OF("ZOLPlatform", ZOLInPlace3DSite, ZOLBaseUnknown);

    explicit ZOLInPlace3DSite(const ZOLMathTransformation& placement) : _Placement(placement) {}
    const ZOLMathTransformation& GetPlacement() const { return _Placement; }

private:
    ZOLMathTransformation _Placement;
};
ZOL_HANDLE(ZOLInPlace3DSite);
