/*
 * Keeps a list of features for each column beside the texts of a dialog list, so that a row can be
 * turned back into the feature it shows. Rows count from 0 and the feature lists from 1, hence the
 * `line + 1` when reading. Filling and clearing change both sides in step, and the context menu
 * and the selector list look features up by row number, so texts and features must stay aligned.
 */
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"

#include "platform/model/ZOLISpecObject.h"
#include "platform/shapedesign/selection/ZOLHUXMenuHost.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIMultiList, ZOLDlgFrame);
ZOL_IMPLEMENT_CLASS(ZOLHUXUISelectorList, ZOLHUXUIMultiList);

ZOLHUXUIMultiList::ZOLHUXUIMultiList(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style, ZOLDlgStyle listStyle,
                                     ZOLGuiContextualMenuData menu)
    : ZOLDlgFrame(parent, name, style), _List(new ZOLDlgMultiList(this, "List", listStyle)), _Menu(std::move(menu))
{
    Attach4Sides(_List);
    // A column with an entry in `_ColumnMenus` gets that menu, any other the common one. The
    // selection stays empty when the row has no feature.
    auto* host = new ZOLHUXMenuHost(_List, this, [this] {
        const auto own = _ColumnMenus.find(_List->GetContextualColumn());
        ZOLHUXMenuHost::Content content{own == _ColumnMenus.end() ? _Menu : own->second, {}};
        if (const ZOLISpecObject_var feature = GetContextualFeature())
            content.selection.Append(feature);
        return content;
    });
    // Selects the row under the menu first; a negative line means that there is none.
    host->SetBeforePick([this](ZOLNotification*) {
        if (const int line = _List->GetContextualLine(); line >= 0)
            _List->SetSelect(line, true);
    });
}

void ZOLHUXUIMultiList::SetColumnFeatures(int column, const ZOLListValZOLISpecObject_var& features, int firstLine,
                                          LineMode mode)
{
    ZOLListValZOLISpecObject_var& held = _Features[column];
    // A negative line appends, and one past the end is cut back to the end so that no gap arises.
    const int first = firstLine < 0 ? held.Size() : std::min(firstLine, held.Size());
    ZOLListValZOLUnicodeString names;
    // A copy, since the caller may hand back the column's own list.
    for (const ZOLISpecObject_var& feature : ZOLListValZOLISpecObject_var(features)) {
        // A null feature still takes a row, with an empty text, or the rows after it would shift.
        names.Append(feature ? feature->GetDisplayName() : ZOLUnicodeString());
        // With three features held and `firstLine` 1, the new ones go to positions 2, 3 and 4: in
        // Replace mode the first two overwrite, and the third, past the end, is inserted.
        const int position = first + names.Size();
        if (mode == LineMode::Replace && position <= held.Size())
            held[position] = feature;
        else
            held.InsertAt(position, feature);
    }
    _List->SetColumnItems(column, names, first, mode);
}

const ZOLListValZOLISpecObject_var& ZOLHUXUIMultiList::GetColumnFeatures(int column) const
{
    // Gives callers a reference that outlives the call, without adding an entry for the column.
    static const ZOLListValZOLISpecObject_var none;
    const auto found = _Features.find(column);
    return found == _Features.end() ? none : found->second;
}

void ZOLHUXUIMultiList::ClearLine()
{
    for (auto& [column, features] : _Features)
        features.RemoveAll();
    _List->ClearLine();
}

void ZOLHUXUIMultiList::ClearLines(const std::vector<int>& lines)
{
    // The line numbers are those before the clearing, so their order and repeats don't matter:
    // clearing 0 and 2 of A, B, C, D keeps B and D.
    const std::unordered_set<int> cleared(lines.begin(), lines.end());
    for (auto& [column, features] : _Features) {
        ZOLListValZOLISpecObject_var kept;
        for (int line = 0; line < features.Size(); ++line)
            if (!cleared.contains(line))
                kept.Append(features[line + 1]);
        features = std::move(kept);
    }
    _List->ClearLine(lines);
}

ZOLISpecObject_var ZOLHUXUIMultiList::GetContextualFeature() const
{
    const ZOLListValZOLISpecObject_var& features = GetColumnFeatures(_List->GetContextualColumn());
    const int line = _List->GetContextualLine();
    return line >= 0 && line < features.Size() ? features[line + 1] : nullptr;
}

ZOLHUXUISelectorList::ZOLHUXUISelectorList(ZOLDialog* parent, const ZOLString& name, ZOLGuiContextualMenuData menu)
    : ZOLHUXUIMultiList(parent, name, kNoBorder, ZOLDlgMultiList::kMultipleSelection, std::move(menu))
{}

ZOLListValZOLISpecObject_var ZOLHUXUISelectorList::GetSelectedFeatures() const
{
    ZOLListValZOLISpecObject_var selected;
    for (const int line : GiveMyDlgMultiList()->GetSelectedLines())
        if (line < GetFeatures().Size())
            selected.Append(GetFeatures()[line + 1]);
    return selected;
}

void ZOLHUXUISelectorList::RemoveFeatures(const ZOLListValZOLISpecObject_var& features)
{
    std::unordered_set<const ZOLBaseUnknown*> removed;
    for (const ZOLISpecObject_var& feature : features)
        removed.insert(feature.GetImpl());
    std::vector<int> lines;
    // Gathers the rows before clearing, since each removal would renumber the rows below it.
    for (int line = 0; line < GetFeatures().Size(); ++line)
        if (removed.contains(GetFeatures()[line + 1].GetImpl()))
            lines.push_back(line);
    ClearLines(lines);
}

void ZOLHUXUISelectorList::ReplaceFeature(const ZOLISpecObject_var& old, const ZOLISpecObject_var& replacement)
{
    // `Locate` counts from 1 and gives 0 when the feature is not listed, so position 3 is row 2.
    if (const int position = GetFeatures().Locate(old))
        SetColumnFeatures(0, {replacement}, position - 1, LineMode::Replace);
}
