#pragma once

// The dimensions of a feature. A viewer writes them at the feature between its `ZOLMuiAppendConstraint` and
// `ZOLMuiRemoveConstraint` events.

#include "platform/math/ZOLMathPoint.h"
#include "platform/model/ZOLICkeParm.h"

/// The lengths and angles that a feature can show as dimensions.
class ZOL_API ZOLIDimProvider : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIDimProvider, ZOLBaseUnknown);

    virtual ZOLList<ZOLICkeParm_var> ListDimensions() const = 0;
};
ZOL_HANDLE(ZOLIDimProvider);

class ZOL_API ZOLIDimVisualization : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIDimVisualization, ZOLBaseUnknown);

    /// Takes anew from the provider which dimensions there are. Showing them does this with the feature's own.
    virtual void UpdateDimensions(const ZOLIDimProvider_var& provider) = 0;
    /// Those dimensions with the values that they have now, as in "Offset=10mm".
    virtual ZOLListValZOLUnicodeString GetDimensionTexts() const = 0;
    /// For each of those texts, the point of the model where what it measures ends, by which it is shown. Empty when
    /// the feature cannot tell: its texts then stand together by its body.
    virtual ZOLListValZOLMathPoint GetDimensionAnchors() const { return {}; }
};
ZOL_HANDLE(ZOLIDimVisualization);
