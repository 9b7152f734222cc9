#pragma once

#include "platform/scene/host/ZOLDrawing.h"

#include <vector>

/// The pickable shapes of a drawing, by their places in it, sorted into squares of the screen, so that a pick tries
/// only those near the pointer. It copies nothing of the drawing, which serves as long as it is the same drawing: only
/// the colours of its shapes may change, and a pick reads them from the drawing.
class PickIndex
{
public:
    /// Of a drawing of a viewport of that size.
    PickIndex(const ZOLDrawing& drawing, const ZOLViewport& viewport);

    /// How far from a pixel a shape may be and still be found near it.
    static constexpr double kTolerance = 5; // pixels

    /// Those that may lie within the tolerance of the pixel, by their places in the order they were drawn.
    const std::vector<int>& Near(const ZOLPixel& pixel) const;

private:
    struct Square
    {
        int column;
        int row;
    };
    Square SquareOf(double x, double y) const;
    std::size_t IndexOf(Square square) const;

    std::vector<std::vector<int>> _Squares; ///< shapes, by square, in the order they were drawn
    int _Columns = 0;
    int _Rows = 0;
};
