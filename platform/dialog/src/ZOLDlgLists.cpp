/*
 * Holds the lines of combos and lists as columns of text, together with the selected line numbers.
 * Columns may differ in length, so the line count is that of the longest and missing cells read as
 * empty. The selection is kept sorted, free of duplicates and within the lines present when it was
 * set, and removing lines renumbers it. User actions are checked strictly and then go through
 * SetSelectedLines, which notifies. Combos and multi-column lists adjust what is described and
 * which actions they take.
 */
#include "platform/dialog/ZOLDlgLists.h"

#include "platform/core/ZOLError.h"
#include "platform/dialog/src/Toolkit.h"

#include <algorithm>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLDlgLines, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgCombo, ZOLDlgLines);
ZOL_IMPLEMENT_CLASS(ZOLDlgMultiList, ZOLDlgLines);
ZOL_IMPLEMENT_CLASS(ZOLDlgSelectorList, ZOLDlgMultiList);
CONTROL_NOTIFICATION(ZOLDlgCombo::GetComboSelectNotification, ZOLDlgComboSelectNotification);
CONTROL_NOTIFICATION(ZOLDlgMultiList::GetListSelectNotification, ZOLDlgListSelectNotification);
CONTROL_NOTIFICATION(ZOLDlgMultiList::GetListActivateNotification, ZOLDlgListActivateNotification);

namespace {

using Action = ZOLUserAction::Kind;

template <class T>
T& GrownTo(std::vector<T>& items, int index)
{
    ZOL_ASSERT(index >= 0);
    // Growing to index 2 from nothing gives three default items. The returned reference is valid
    // until the vector grows again.
    if (index >= std::ssize(items))
        items.resize(index + 1);
    return items[index];
}

} // namespace

int ZOLDlgLines::GetLineCount() const
{
    size_t count = 0;
    for (const auto& column : _Columns)
        count = std::max(count, column.size());
    return static_cast<int>(count);
}

ZOLUnicodeString ZOLDlgLines::GetColumnItem(int column, int line) const
{
    const bool exists =
        column >= 0 && column < std::ssize(_Columns) && line >= 0 && line < std::ssize(_Columns[column]);
    return exists ? _Columns[column][line] : ZOLUnicodeString();
}

void ZOLDlgLines::SetColumnItems(int column, const ZOLListValZOLUnicodeString& texts, int firstLine, LineMode mode)
{
    auto& cells = GrownTo(_Columns, column);
    // A negative first line means after the last cell of this column, which may be shorter than
    // the others.
    const size_t first = firstLine < 0 ? cells.size() : firstLine;
    cells.resize(std::max(cells.size(), first + (mode == LineMode::Replace ? texts.Size() : 0)));
    if (mode == LineMode::Replace)
        std::ranges::copy(texts, cells.begin() + first);
    else
        cells.insert(cells.begin() + first, texts.begin(), texts.end());
}

void ZOLDlgLines::SetColumnItem(int column, const ZOLUnicodeString& text, int line, LineMode mode)
{
    SetColumnItems(column, {text}, line, mode);
}

void ZOLDlgLines::SetLine(const ZOLUnicodeString& text, int line, LineMode mode)
{
    SetColumnItems(0, {text}, line, mode);
}

void ZOLDlgLines::ClearLine()
{
    _Columns.clear();
    _Selection.clear();
}

void ZOLDlgLines::ClearLine(const std::vector<int>& lines)
{
    // Sized before any column shrinks, since the line count depends on them. Marking lines as
    // flags makes duplicates and unknown numbers harmless and lets the old numbers stay valid
    // throughout.
    std::vector<bool> removed(GetLineCount());
    for (int line : lines)
        if (line >= 0 && line < std::ssize(removed))
            removed[line] = true;

    for (auto& cells : _Columns) {
        std::vector<ZOLUnicodeString> kept;
        for (size_t line = 0; line < cells.size(); ++line)
            if (!removed[line])
                kept.push_back(std::move(cells[line]));
        cells = std::move(kept);
    }

    const std::vector<int> selected = std::exchange(_Selection, {});
    for (int line = 0, newLine = 0; line < std::ssize(removed); newLine += !removed[line++])
        if (!removed[line] && std::ranges::binary_search(selected, line))
            _Selection.push_back(newLine);
}

void ZOLDlgLines::SetSelectedLines(std::vector<int> lines, bool notify)
{
    // Lines that do not exist are dropped silently: with four lines, {5, 2, 2, -1} becomes {2}.
    std::erase_if(lines, [count = GetLineCount()](int line) { return line < 0 || line >= count; });
    std::ranges::sort(lines);
    // std::unique removes only adjacent duplicates, so the sort has to come first.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    _Selection = std::move(lines);
    if (notify)
        Notify(GetSelectionNotification());
}

void ZOLDlgLines::SetColumnTextWidth(int column, int characters)
{
    GrownTo(_Widths, column) = characters;
}

void ZOLDlgLines::CompleteDescription(ZOLControlDescription& description) const
{
    description.lines.resize(GetLineCount());
    // Each line gets a cell for every column, blank where a column is too short, so readers can
    // index the result as a full table.
    for (int line = 0; line < std::ssize(description.lines); ++line)
        for (int column = 0; column < GetColumnCount(); ++column)
            description.lines[line].push_back(GetColumnItem(column, line));
    description.selection = _Selection;
    description.multipleSelection = AllowsMultipleSelection();
    description.columnWidths = _Widths;
    // Gives one width per column: missing widths become 0 and surplus ones are cut off.
    description.columnWidths.resize(GetColumnCount());
}

bool ZOLDlgLines::Perform(const ZOLUserAction& action)
{
    const auto exists = [count = GetLineCount()](int line) { return line >= 0 && line < count; };
    // A single-selection list needs exactly one line. With multiple selection an empty list is
    // valid and clears the selection.
    const bool countFits = action.lines.size() == 1 || AllowsMultipleSelection();
    // One unknown line refuses the whole action, unlike SetSelectedLines, which would drop it.
    if (action.kind != Action::Select || !countFits || !std::ranges::all_of(action.lines, exists))
        return false;
    SetSelectedLines(action.lines, true);
    return true;
}

int ZOLDlgCombo::GetSelect() const
{
    // A combo with lines always has one selected, the first if none was chosen; -1 means that it
    // is empty.
    return GetLineCount() == 0 ? -1 : std::max(ZOLDlgLines::GetSelect(), 0);
}

void ZOLDlgCombo::CompleteDescription(ZOLControlDescription& description) const
{
    ZOLDlgLines::CompleteDescription(description);
    // Replaces the stored selection, so that the first line is described as selected even when
    // nobody chose it.
    if (GetLineCount() > 0)
        description.selection = {GetSelect()};
    description.text = GetLine(GetSelect());
}

int ZOLDlgMultiList::GetFirstLine() const
{
    // The stored line is limited on reading and not changed: a stored 10 with four lines gives 3.
    // An empty list gives 0.
    return std::max(std::min(_FirstLine, GetLineCount() - 1), 0);
}

int ZOLDlgMultiList::GetColumnCount() const
{
    // An explicit number of visible columns wins, even if more are filled. Otherwise there is room
    // for all titles and all filled columns, and for at least one.
    return _VisibleColumns > 0 ? _VisibleColumns : std::max({_Titles.Size(), GetFilledColumnCount(), 1});
}

void ZOLDlgMultiList::CompleteDescription(ZOLControlDescription& description) const
{
    ZOLDlgLines::CompleteDescription(description);
    description.columnTitles.assign(_Titles.begin(), _Titles.end());
    if (!_Titles.IsEmpty())
        description.columnTitles.resize(GetColumnCount());
    description.firstVisibleLine = GetFirstLine();
    description.visibleLines = _VisibleLines;
}

bool ZOLDlgMultiList::Perform(const ZOLUserAction& action)
{
    switch (action.kind) {
    case Action::Click:
        return ZOLDlgLines::Perform(ZOLUserAction::Select({GetFirstLine()}));
    case Action::Activate:
        // The lines are selected before the activation is announced, so its listeners find them
        // selected. If they cannot be selected, nothing is activated.
        if (!ZOLDlgLines::Perform(ZOLUserAction::Select(action.lines)))
            return false;
        Notify(GetListActivateNotification());
        return true;
    case Action::OpenMenu:
        // Notes where the menu was asked for without touching the selection; -1 stands for no
        // line. ZOLDialogHost::OpenMenus calls this before it shows the menus.
        _ContextualLine = action.lines.empty() ? -1 : std::max(action.lines[0], -1);
        _ContextualColumn = action.column;
        return true;
    default:
        return ZOLDlgLines::Perform(action);
    }
}
