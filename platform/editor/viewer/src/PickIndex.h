#pragma once

#include "platform/scene/host/ZOLDrawing.h"

#include <vector>

/// The pickable shapes of a drawing, by their places in it, sorted into squares of the screen, so that a pick tries
/// only those near the pointer. It copies nothing of the drawing, and serves as long as the drawing is the same one:
/// only the colours of its shapes may change, and a pick reads them from the drawing.
class PickIndex
{
public:
    /// Sorts the shapes of a new drawing, of a viewport of that size, in place of those sorted before.
    void Sort(const ZOLDrawing& drawing, const ZOLViewport& viewport);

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
