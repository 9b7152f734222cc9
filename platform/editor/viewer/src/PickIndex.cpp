#include "platform/editor/viewer/src/PickIndex.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kSquareSide = 16; // pixels
/// Squares around the viewport take what lies beyond it, so that a shape far outside costs no more than one at its
/// border.
constexpr int kBorder = 1;

} // namespace

void PickIndex::Sort(const ZOLDrawing& drawing, const ZOLViewport& viewport)
{
    _Columns = static_cast<int>(std::ceil(viewport.width / kSquareSide)) + 2 * kBorder;
    _Rows = static_cast<int>(std::ceil(viewport.height / kSquareSide)) + 2 * kBorder;
    // The squares keep their room from one drawing to the next.
    for (std::vector<int>& square : _Squares)
        square.clear();
    _Squares.resize(static_cast<std::size_t>(_Columns) * _Rows);
    constexpr std::size_t kAhead = 16; // shapes: their points lie apart in memory
    for (std::size_t place = 0; place < drawing.shapes.size(); ++place) {
        if (place + kAhead < drawing.shapes.size())
            __builtin_prefetch(drawing.shapes[place + kAhead].points.data());
        const ZOLShape& shape = drawing.shapes[place];
        if (!shape.pickable || shape.points.empty())
            continue;
        const auto [left, right] = std::ranges::minmax(shape.points, {}, &ZOLPixel::x);
        const auto [top, bottom] = std::ranges::minmax(shape.points, {}, &ZOLPixel::y);
        const Square first = SquareOf(left.x - kTolerance, top.y - kTolerance);
        const Square last = SquareOf(right.x + kTolerance, bottom.y + kTolerance);
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column)
                _Squares[IndexOf({column, row})].push_back(static_cast<int>(place));
        }
    }
}

PickIndex::Square PickIndex::SquareOf(double x, double y) const
{
    // Clamping keeps the order of squares, so a shape and a pixel beyond the border still meet there.
    const auto clamp = [](double at, int count) {
        const double square = std::floor(at / kSquareSide) + kBorder;
        return static_cast<int>(std::clamp(square, 0.0, count - 1.0));
    };
    return {clamp(x, _Columns), clamp(y, _Rows)};
}

std::size_t PickIndex::IndexOf(Square square) const
{
    return static_cast<std::size_t>(square.row) * _Columns + square.column;
}

const std::vector<int>& PickIndex::Near(const ZOLPixel& pixel) const
{
    // Each shape is in every square that its box, grown by the tolerance, touches: one square is enough.
    return _Squares[IndexOf(SquareOf(pixel.x, pixel.y))];
}
