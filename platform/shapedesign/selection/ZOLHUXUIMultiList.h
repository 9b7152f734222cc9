#pragma once

#include "platform/dialog/ZOLDlgFrame.h"
#include "platform/dialog/ZOLDlgLists.h"
#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"
#include "platform/shapedesign/selection/ZOLHUXUIMenuNotifications.h"

#include <map>
#include <utility>
#include <vector>

ZOL_HANDLE(ZOLISpecObject);
using ZOLListValZOLISpecObject_var = ZOLList<ZOLISpecObject_var>;

/// A table in which some columns show features, with a contextual menu for each column. Lines and columns count from 0.
///
/// The pick of a menu item selects the line that was clicked, with notification, and then sends the item's
/// notification from this frame.
class ZOL_API ZOLHUXUIMultiList : public ZOLDlgFrame
{
    ZOL_DECLARE_CLASS(ZOLHUXUIMultiList);

    /// `menu` serves the columns that have none of their own.
    ZOLHUXUIMultiList(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = kNoBorder,
                      ZOLDlgStyle listStyle = 0, ZOLGuiContextualMenuData menu = {});

    /// For titles, sizes, the selection and the columns of plain text.
    ZOLDlgMultiList* GiveMyDlgMultiList() const { return _List; }
    ZOLDialog* GetActionTarget() override { return _List; }

    void SetColumnContextualMenu(int column, ZOLGuiContextualMenuData menu) { _ColumnMenus[column] = std::move(menu); }

    /// Writes the features' names from that line on; -1 is the place after the last.
    void SetColumnFeatures(int column, const ZOLListValZOLISpecObject_var& features, int firstLine = -1,
                           LineMode mode = LineMode::Insert);
    const ZOLListValZOLISpecObject_var& GetColumnFeatures(int column) const;
    void ClearLine();
    void ClearLine(int line) { ClearLines({line}); }
    /// In one pass, however many lines there are.
    void ClearLines(const std::vector<int>& lines);
    void ClearSelect() { _List->ClearSelect(); }

private:
    ZOLISpecObject_var GetContextualFeature() const;

    ZOLDlgMultiList* _List;
    ZOLGuiContextualMenuData _Menu;
    std::map<int, ZOLGuiContextualMenuData> _ColumnMenus;
    std::map<int, ZOLListValZOLISpecObject_var> _Features;
};

/// The list of the elements of one input: a single column, in which several lines can be selected.
class ZOL_API ZOLHUXUISelectorList : public ZOLHUXUIMultiList
{
    ZOL_DECLARE_CLASS(ZOLHUXUISelectorList);

    ZOLHUXUISelectorList(ZOLDialog* parent, const ZOLString& name, ZOLGuiContextualMenuData menu = {});

    const ZOLListValZOLISpecObject_var& GetFeatures() const { return GetColumnFeatures(0); }
    ZOLListValZOLISpecObject_var GetSelectedFeatures() const;

    void AppendFeature(const ZOLISpecObject_var& feature) { SetColumnFeatures(0, {feature}); }
    /// Both do nothing for a feature that is not in the list.
    void RemoveFeature(const ZOLISpecObject_var& feature) { RemoveFeatures({feature}); }
    void RemoveFeatures(const ZOLListValZOLISpecObject_var& features);
    void ReplaceFeature(const ZOLISpecObject_var& old, const ZOLISpecObject_var& replacement);

    void SetSelect(int line) { GiveMyDlgMultiList()->SetSelect(line); }
};
