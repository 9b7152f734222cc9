#pragma once

#include "platform/editor/ZOLPathElement.h"
#include "platform/math/ZOLMathPoint.h"

/// The path of a pick in the viewer, which knows where the element was hit. Below the feature it holds the
/// `ZOLIBRepAccess` of the cell under the pointer, and then that cell's geometry.
class ZOL_API ZOLGraphicPathElement : public ZOLPathElement
{
    ZOL_DECLARE_CLASS(ZOLGraphicPathElement);

    ZOLGraphicPathElement(const ZOLPathElement& path, const ZOLMathPoint& intersection, const ZOLMathVector& normal)
        : ZOLPathElement(path), _Intersection(intersection), _Normal(normal)
    {}

    ZOLPathElement_var Clone() const override { return MakeComponent<ZOLGraphicPathElement>(*this); }

    /// Both are in the viewer's space, that is, after the editor's model matrix.
    const ZOLMathPoint& GetIntersection() const { return _Intersection; }
    const ZOLMathVector& GetNormal() const { return _Normal; }

private:
    ZOLMathPoint _Intersection;
    ZOLMathVector _Normal;
};
