#pragma once

// Controls that hold lines of text. Lines and columns count from 0, and line -1 is the place after the last.

#include "platform/dialog/ZOLDialog.h"

#include <vector>

/// What writing at a line does to the text that is there.
enum class LineMode { Insert = 64, Replace = 128 };

/// The lines and the selection that combos and lists share.
class ZOL_API ZOLDlgLines : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgLines);

    int GetLineCount() const;
    /// Empty where there is no such cell.
    ZOLUnicodeString GetColumnItem(int column, int line) const;
    ZOLUnicodeString GetLine(int line) const { return GetColumnItem(0, line); }

    /// Each column is filled on its own: inserting moves the later cells of that column only.
    void SetColumnItems(int column, const ZOLListValZOLUnicodeString& texts, int firstLine = -1,
                        LineMode mode = LineMode::Insert);
    void SetColumnItem(int column, const ZOLUnicodeString& text, int line = -1, LineMode mode = LineMode::Insert);
    void SetLine(const ZOLUnicodeString& text, int line = -1, LineMode mode = LineMode::Insert);
    void ClearLine();
    /// The other lines stay selected or not, as they were.
    void ClearLine(const std::vector<int>& lines);

    /// Replaces the selection. Lines that do not exist are skipped.
    void SetSelectedLines(std::vector<int> lines, bool notify = false);
    void SetSelect(int line, bool notify = false) { SetSelectedLines({line}, notify); }
    void ClearSelect() { _Selection.clear(); }
    int GetSelectCount() const { return static_cast<int>(_Selection.size()); }
    /// In ascending order.
    const std::vector<int>& GetSelectedLines() const { return _Selection; }
    /// The first selected line, or -1.
    int GetSelect() const { return _Selection.empty() ? -1 : _Selection.front(); }

    void SetColumnTextWidth(int column, int characters);
    void SetVisibleTextWidth(int characters) { SetColumnTextWidth(0, characters); }

protected:
    using ZOLDialog::ZOLDialog;

    virtual ZOLNotification* GetSelectionNotification() const = 0;
    virtual bool AllowsMultipleSelection() const { return false; }
    virtual int GetColumnCount() const { return 1; }
    int GetFilledColumnCount() const { return static_cast<int>(_Columns.size()); }
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;

private:
    std::vector<std::vector<ZOLUnicodeString>> _Columns;
    std::vector<int> _Widths;
    std::vector<int> _Selection;
};

/// A choice of one line. Its first line is selected until another is.
class ZOL_API ZOLDlgCombo : public ZOLDlgLines
{
    ZOL_DECLARE_CLASS(ZOLDlgCombo);

    /// Every combo of the stand-in drops down.
    static constexpr ZOLDlgStyle kDropDown = 0x200000;

    ZOLDlgCombo(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDlgLines(parent, name, style) {}

    static ZOLNotification* GetComboSelectNotification();
    /// -1 only when there is no line.
    int GetSelect() const;

    ZOLControlKind GetKind() const override { return ZOLControlKind::Combo; }

protected:
    ZOLNotification* GetSelectionNotification() const override { return GetComboSelectNotification(); }
    void CompleteDescription(ZOLControlDescription& description) const override;
};

/// A table whose lines can be selected.
class ZOL_API ZOLDlgMultiList : public ZOLDlgLines
{
    ZOL_DECLARE_CLASS(ZOLDlgMultiList);

    static constexpr ZOLDlgStyle kMultipleSelection = 0x40000;

    ZOLDlgMultiList(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDlgLines(parent, name, style)
    {}

    /// Sent at each click, also on a line that is selected already.
    static ZOLNotification* GetListSelectNotification();
    static ZOLNotification* GetListActivateNotification();

    void SetColumnTitles(const ZOLListValZOLUnicodeString& titles) { _Titles = titles; }
    /// Without it, every column that has a title or a cell is shown.
    void SetVisibleColumnCount(int count) { _VisibleColumns = count; }
    void SetVisibleLineCount(int count) { _VisibleLines = count; }
    int GetVisibleLineCount() const { return _VisibleLines; }
    void SetFirstLine(int line) { _FirstLine = line; }
    /// The line at the top of what the user sees.
    int GetFirstLine() const;

    /// The cell on which the contextual menu was last asked for; the line is -1 when there was none.
    int GetContextualLine() const { return _ContextualLine < GetLineCount() ? _ContextualLine : -1; }
    int GetContextualColumn() const { return _ContextualColumn; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::List; }

protected:
    ZOLNotification* GetSelectionNotification() const override { return GetListSelectNotification(); }
    bool AllowsMultipleSelection() const override { return HasStyle(kMultipleSelection); }
    int GetColumnCount() const override;
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;

private:
    ZOLListValZOLUnicodeString _Titles;
    int _VisibleColumns = 0;
    int _VisibleLines = 5;
    int _FirstLine = 0;
    int _ContextualLine = -1;
    int _ContextualColumn = 0;
};

/// A list of one column without a title. With one visible line it is the field of a selector.
class ZOL_API ZOLDlgSelectorList : public ZOLDlgMultiList
{
    ZOL_DECLARE_CLASS(ZOLDlgSelectorList);

    using ZOLDlgMultiList::ZOLDlgMultiList;
};
