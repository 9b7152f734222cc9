#pragma once

#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/scene/host/ZOLDrawing.h"

#include <vector>

/// The pickable shapes of a drawing, sorted into squares of the screen, so that a pick tries only those near the
/// pointer. It keeps what a pick needs and no representation: it keeps no model or manipulator alive, and the census
/// does not see it.
class PickIndex
{
public:
    /// A pickable shape, and what it stands for.
    struct Entry
    {
        ZOLShape shape;
        ZOLSysWeakRef<ZOLBaseUnknown> model;
        ZOLSysWeakRef<ZOLManipulator> manipulator;
        bool hasModel = false;
        bool manipulated = false;
        /// False once its model or its manipulator has died.
        bool IsAlive() const { return (!hasModel || model) && (!manipulated || manipulator); }
    };

    /// Of a drawing of a viewport of that size.
    PickIndex(const ZOLDrawing& drawing, const ZOLViewport& viewport);

    /// How far from a pixel a shape may be and still be found near it.
    static constexpr double kTolerance = 5; // pixels

    /// Those that may lie within the tolerance of the pixel, by their places in the order they were drawn.
    const std::vector<int>& Near(const ZOLPixel& pixel) const;
    const Entry& operator[](int place) const { return _Entries[place]; }

private:
    struct Square
    {
        int column;
        int row;
    };
    Square SquareOf(double x, double y) const;
    std::size_t IndexOf(Square square) const;

    std::vector<Entry> _Entries;
    std::vector<std::vector<int>> _Squares; ///< entries, by square, in the order they were drawn
    int _Columns = 0;
    int _Rows = 0;
};
