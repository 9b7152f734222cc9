/*
 * Builds a Qt menu from platform entries, nesting a MenuView for each submenu, and posts a chosen
 * entry to the driver as a click. It can also paint itself into a picture, following the recorded
 * pairs of action and entry down to the one pointed at.
 */
#include "workbench/window/MenuView.h"

#include "workbench/window/Theme.h"

#include <QPainter>

namespace {

// Climbs from the pointed entry through its parents, so an entry holds itself and all below it; a
// null pointer is held by none.
bool Holds(const ZOLDialog* entry, const ZOLDialog* pointed)
{
    while (pointed && pointed != entry)
        pointed = pointed->GetParent();
    return pointed != nullptr;
}

} // namespace

MenuView::MenuView(const std::vector<ZOLDialog*>& entries, Driver& driver, QWidget* parent) : QMenu(parent)
{
    for (ZOLDialog* entry : entries) {
        if (entry->GetVisibility() == Visibility::Shown)
            _Entries.emplace_back(AddEntry(*entry, driver), entry);
    }
}

QAction* MenuView::AddEntry(ZOLDialog& entry, Driver& driver)
{
    const ZOLControlDescription description = entry.Describe();
    if (description.kind == ZOLControlKind::Separator)
        return addSeparator();

    QAction* action = nullptr;
    if (description.kind == ZOLControlKind::Menu) {
        action = addMenu(new MenuView(entry.GetChildren(), driver, this));
    } else {
        action = addAction(QString());
        action->setCheckable(description.checked);
        action->setChecked(description.checked);
        // Holds the entry weakly, as the menu does not own it.
        connect(action, &QAction::triggered, this,
                [&driver, item = ZOLSysWeakRef(&entry)] { driver.Post(item, ZOLUserAction::Click()); });
    }
    action->setText(ToCaption(description.title));
    action->setIcon(Theme::Icon(description.icon));
    action->setEnabled(entry.IsEnabled());
    return action;
}

std::optional<QPoint> MenuView::Paint(QPainter& painter, QPoint place, const ZOLDialog* pointed)
{
    const auto active =
        std::ranges::find_if(_Entries, [&](const auto& entry) { return Holds(entry.second.Get(), pointed); });
    // A menu that was never shown needs its style and size before it is measured.
    ensurePolished();
    adjustSize();
    const QRect room = painter.window();
    if (place.x() + width() > room.width())
        place.rx() -= width();
    // Moves up to fit, but not above the top: height 200 at y 500 in a room of 600 starts at 400.
    place.setY(std::clamp(room.height() - height(), 0, place.y()));
    painter.drawPixmap(place, grab());
    if (active == _Entries.end())
        return {};

    const QRect row = actionGeometry(active->first).translated(place);
    painter.fillRect(row, Theme::kMenuTint);
    auto* submenu = static_cast<MenuView*>(active->first->menu());
    if (!submenu)
        return row.center();
    const int needed = submenu->sizeHint().width();
    // Opens to the right if there is room, otherwise to the left of this menu.
    const int left = row.right() + needed < room.width() ? row.right() : place.x() - needed;
    return submenu->Paint(painter, {left, row.top()}, pointed);
}
