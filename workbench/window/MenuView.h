#pragma once

#include "workbench/window/Driver.h"

#include <QMenu>

/// The entries of an open contextual menu, or of one of its submenus.
class MenuView : public QMenu
{
public:
    MenuView(const std::vector<ZOLDialog*>& entries, Driver& driver, QWidget* parent);

    /// Paints the menu as it would pop up at that place of a picture, opened as far as the entry under the pointer.
    /// Gives the place of that entry, if it is here.
    std::optional<QPoint> Paint(QPainter& painter, QPoint place, const ZOLDialog* pointed);

private:
    QAction* AddEntry(ZOLDialog& entry, Driver& driver);

    std::vector<std::pair<QAction*, ZOLSysWeakRef<ZOLDialog>>> _Entries;
};
