/*
 * Turns numbered tabulation lines into grid cells, solving rows and columns separately with the
 * same routine. The lines of one direction put controls on a shared position, while those of the
 * other say which control comes after which. Both rules are repeated until nothing moves; then the
 * shown controls are placed, those that landed on one cell are separated, and spans and stretched
 * tracks are derived from the result.
 */
#include "platform/dialog/src/TabulationLayout.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Tabulations = ZOLDlgContainer::Tabulations;
using Cell = ZOLControlLayout::Cell;
using Positions = std::map<const ZOLDialog*, int>;

bool IsAttached(const Tabulations& lines, const ZOLDialog* control, Attachment mode)
{
    return std::ranges::any_of(lines, [&](const auto& line) {
        return line.second.mode == mode && std::ranges::count(line.second.controls, control) > 0;
    });
}

// Stretch is no start: like Trailing, it holds the far edge.
bool HasStart(const Tabulations& lines, const ZOLDialog* control)
{
    return IsAttached(lines, control, Attachment::Leading) || IsAttached(lines, control, Attachment::Centre);
}

bool Fills(const Tabulations& lines, const ZOLDialog* control)
{
    return IsAttached(lines, control, Attachment::Stretch) ||
           (IsAttached(lines, control, Attachment::Trailing) && HasStart(lines, control));
}

/// Along a line, each control comes after the one before it.
void KeepOrder(const Tabulations& lines, Positions& positions)
{
    for (const auto& [number, line] : lines)
        for (size_t i = 1; i < line.controls.size(); ++i)
            positions[line.controls[i]] = std::max(positions[line.controls[i]], positions[line.controls[i - 1]] + 1);
}

/// The controls that start on one line share a position, which lies beyond that of the line before.
void Align(const Tabulations& lines, Positions& positions)
{
    int position = 0;
    for (const auto& [number, line] : lines) {
        std::vector<ZOLDialog*> starting = line.controls;
        // A control that starts on another line gets its position there; this line holds only its
        // far edge. One with no start at all is positioned here.
        if (line.mode == Attachment::Trailing || line.mode == Attachment::Stretch)
            std::erase_if(starting, [&](const ZOLDialog* control) { return HasStart(lines, control); });
        for (const ZOLDialog* control : starting)
            position = std::max(position, positions[control]);
        for (const ZOLDialog* control : starting)
            positions[control] = position;
        // A line on which nothing starts uses up no position, so it leaves no empty track.
        position += !starting.empty();
    }
}

Positions Solve(const Tabulations& aligning, const Tabulations& ordering, size_t controlCount)
{
    Positions positions;
    // Consistent lines settle within as many rounds as there are controls.
    for (size_t round = 0; round <= controlCount; ++round) {
        // Both steps only raise positions. Lines that put A before B and B before A would climb
        // for ever, so the number of rounds is bounded.
        const Positions before = positions;
        KeepOrder(ordering, positions);
        Align(aligning, positions);
        if (positions == before)
            break;
    }
    return positions;
}

/// A control that meets no other to its right does not widen its own column.
void SpanFreeColumns(std::vector<Cell>& cells)
{
    int end = 0;
    for (const Cell& cell : cells)
        end = std::max(end, cell.column + 1);
    for (Cell& cell : cells) {
        int limit = end;
        for (const Cell& other : cells)
            if (other.row == cell.row && other.column > cell.column)
                limit = std::min(limit, other.column);
        // With four columns and cells at 0 and 2 in one row, the first spans 2 - 0 = 2 and the
        // second 4 - 2 = 2.
        cell.columnSpan = limit - cell.column;
    }
}

} // namespace

ZOLControlLayout ResolveTabulations(const std::vector<ZOLDialog*>& controls, const Tabulations& vertical,
                                    const Tabulations& horizontal)
{
    Positions rows = Solve(horizontal, vertical, controls.size());
    Positions columns = Solve(vertical, horizontal, controls.size());
    // Starts at the highest solved row, hidden controls included, so each increment below yields a
    // row that no control holds.
    int spareRow = 0;
    for (const auto& [control, row] : rows)
        spareRow = std::max(spareRow, row);

    ZOLControlLayout layout;
    std::set<std::pair<int, int>> taken;
    for (ZOLDialog* control : controls) {
        // Hidden controls are dropped only after solving, so they still count in the positions of
        // the others.
        if (control->GetVisibility() != Visibility::Shown)
            continue;
        // The first control in the given order keeps a contested cell; a later one moves to a new
        // row at the bottom, in its own column.
        const bool isFree = taken.emplace(rows[control], columns[control]).second;
        layout.cells.push_back({.control = control,
                                .row = isFree ? rows[control] : ++spareRow,
                                .column = columns[control],
                                .fillsWidth = Fills(vertical, control),
                                .fillsHeight = Fills(horizontal, control),
                                .centred = IsAttached(horizontal, control, Attachment::Centre)});
    }
    SpanFreeColumns(layout.cells);

    std::set<int> stretchedRows;
    std::set<int> stretchedColumns;
    for (const Cell& cell : layout.cells) {
        if (IsAttached(horizontal, cell.control, Attachment::Stretch))
            stretchedRows.insert(cell.row);
        // The last column spanned grows: column 1 with span 2 gives 1 + 2 - 1 = 2. The spans must
        // therefore be set already.
        if (IsAttached(vertical, cell.control, Attachment::Stretch))
            stretchedColumns.insert(cell.column + cell.columnSpan - 1);
    }
    layout.stretchedRows.assign(stretchedRows.begin(), stretchedRows.end());
    layout.stretchedColumns.assign(stretchedColumns.begin(), stretchedColumns.end());
    return layout;
}
