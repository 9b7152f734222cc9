#pragma once

// What a part's tree shows, row by row, to be compared with what a tree made afresh shows.

#include "workbench/window/PartTree.h"

#include <QTreeWidget>

#include <string>

/// Takes no action: a tree that is only looked at.
class Postbox : public Driver
{
public:
    void Post(std::function<void(User&)>) override {}
};

/// Every row, in order, with all that it shows.
inline std::string Rows(const QTreeWidget& tree)
{
    std::string rows;
    const auto describe = [&](const auto& self, const QTreeWidgetItem& row, int depth) -> void {
        const QFont font = row.font(0);
        rows += std::string(2 * depth, ' ') + row.text(0).toStdString() + " icon " +
                std::to_string(row.icon(0).cacheKey()) + " tip '" + row.toolTip(0).toStdString() + "' back " +
                row.background(0).color().name().toStdString() + std::to_string(row.background(0).style()) + " ink " +
                row.foreground(0).color().name().toStdString() + (font.underline() ? " underlined" : "") +
                (font.strikeOut() ? " struck" : "") + (row.isHidden() ? " hidden" : "") +
                (row.isExpanded() ? " expanded" : "") + '\n';
        for (int index = 0; index < row.childCount(); ++index)
            self(self, *row.child(index), depth + 1);
    };
    for (int index = 0; index < tree.topLevelItemCount(); ++index)
        describe(describe, *tree.topLevelItem(index), 0);
    return rows;
}

inline std::string RowsOfAFreshTree(const Workbench& workbench)
{
    Postbox postbox;
    PartTree fresh(workbench, postbox, nullptr);
    fresh.Refresh();
    return Rows(fresh);
}
