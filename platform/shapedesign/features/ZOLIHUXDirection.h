#pragma once

#include "platform/math/ZOLMathVector.h"
#include "platform/model/ZOLICkeParm.h"

enum class ZOLHUXDirectionType { ByElement = 0, ByCoordinates = 1 };
enum class ZOLHUXOrientation { Inverted = -1, Same = 1 };

constexpr ZOLHUXOrientation Opposite(ZOLHUXOrientation orientation)
{
    return orientation == ZOLHUXOrientation::Same ? ZOLHUXOrientation::Inverted : ZOLHUXOrientation::Same;
}

/// A direction: that of a line, the normal of a plane, or three components. It is an internal element of the first
/// feature that takes it. A new one is by element and has none, so it is not yet specified.
class ZOL_API ZOLIHUXDirection : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXDirection, ZOLBaseUnknown);

    virtual ZOLHUXDirectionType GetDirectionType() const = 0;
    virtual bool IsDirectionDefined() const = 0;

    /// Makes it a direction by element. Given another direction, it follows that one.
    virtual void SetDirectionElement(const ZOLISpecObject_var& element) = 0;
    virtual ZOLISpecObject_var GetDirectionElement() const = 0;

    /// Makes it a direction by coordinates.
    virtual void SetComponents(const ZOLMathVector& components) = 0;
    /// The real parameter of component 1, 2 or 3; null for a direction by element.
    virtual ZOLICkeParm_var GetComponent(int index) const = 0;

    /// Fails while it is not specified, or its element gives no direction, or its components are all 0.
    virtual ZOLStatus GetMathDirection(ZOLMathDirection& direction) const = 0;
};
ZOL_HANDLE(ZOLIHUXDirection);
