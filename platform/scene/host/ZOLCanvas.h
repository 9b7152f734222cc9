#pragma once

#include "platform/scene/ZOLViewpoint.h"

#include <span>
#include <string>

struct ZOLPen
{
    ZOLRgba colour;
    double width = 1;                       ///< pixels
    unsigned lineType = ZOLLineType::Solid; ///< a type that the canvas does not know is drawn dashed
};

/// What a host implements to show a viewer. Everything arrives in pixels and in painting order.
class ZOL_API ZOLCanvas
{
public:
    virtual ~ZOLCanvas() = default;

    virtual void Clear(ZOLRgba background) = 0;
    virtual void DrawPolyline(std::span<const ZOLPixel> points, const ZOLPen& pen) = 0;
    /// Without an outline. The facets of a face come one by one, so smoothing their borders would show seams.
    virtual void FillPolygon(std::span<const ZOLPixel> points, ZOLRgba colour) = 0;
    /// One line of UTF-8, to be fitted into the box: the platform has measured it with metrics of its own.
    virtual void DrawText(const std::string& text, ZOLPixel topLeft, double width, double height, ZOLRgba colour) = 0;
};
