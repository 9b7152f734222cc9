#include "workbench/window/ControlView.h"

#include "platform/dialog/host/ZOLDialogHost.h"

#include <QLineEdit>

namespace {

void DeselectTheTextIn(QWidget& widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        line->deselect();
    for (QLineEdit* line : widget.findChildren<QLineEdit*>())
        line->deselect();
}

bool IsSame(const ZOLControlLayout& a, const ZOLControlLayout& b)
{
    const auto place = [](const ZOLControlLayout::Cell& cell) {
        return std::tie(cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.fillsWidth, cell.fillsHeight,
                        cell.centred);
    };
    return std::ranges::equal(a.cells, b.cells, {}, place, place) && a.stretchedRows == b.stretchedRows &&
           a.stretchedColumns == b.stretchedColumns;
}

Qt::Alignment AlignmentOf(const ZOLControlLayout::Cell& cell)
{
    Qt::Alignment alignment;
    if (!cell.fillsWidth)
        alignment |= Qt::AlignLeft;
    if (!cell.fillsHeight)
        alignment |= cell.centred ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

} // namespace

QWidget* ControlView::Find(const QWidget& root, const ZOLDialog* control)
{
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        const auto* view = dynamic_cast<const ControlView*>(widget);
        if (control && view && view->Control() == control)
            return widget;
    }
    return nullptr;
}

void ControlView::Refresh()
{
    const ZOLControlDescription description = _Control->Describe();
    Widget()->setEnabled(_Control->IsEnabled());
    // Selected text says where typing goes. Qt keeps a selection when the keyboard leaves a value while the window is
    // not the active one, so a greyed value would look as if it had the keyboard.
    if (!_Control->IsEnabled())
        DeselectTheTextIn(*Widget());
    // A field that kept its value says why beside it, as long as the prompt does: in its note, where it has one.
    const bool saysWhyInItsNote = Note() || description.refusal.IsEmpty();
    Widget()->setToolTip(ToQt(saysWhyInItsNote ? description.help : description.refusal));
    Show(description);
}

void ControlView::AskForMenu(QContextMenuEvent& event, int line, int column) const
{
    event.accept();
    _Driver.menuPosition = event.globalPos();
    // Most controls have no menu, and a right click on them needs no comment: the refusal is dropped.
    _Driver.Post([control = _Control, line, column](User&) {
        if (control)
            ZOLDialogHost::Perform(*control.Get(), ZOLUserAction::OpenMenu(line, column));
    });
}

bool ChildViews::Mirror(const std::vector<ZOLDialog*>& controls, Driver& driver, QWidget* parent)
{
    const std::vector<ControlView*> before = std::exchange(_Views, {});
    for (ZOLDialog* control : controls) {
        const auto kept = std::ranges::find(before, control, &ControlView::Control);
        _Views.push_back(kept != before.end() ? *kept : ControlView::Make(*control, driver, parent));
        _Views.back()->Refresh();
    }
    const bool changed = _Views != before;
    for (ControlView* view : before) {
        if (std::ranges::find(_Views, view) == _Views.end())
            delete view;
    }
    return changed;
}

void ControlGrid::Mirror(const ZOLControlLayout& layout, Driver& driver)
{
    const bool otherChildren = _Children.Mirror(ControlsOf(layout), driver, this);
    // A frame inside may have been given another field, whose note rises here.
    if (otherChildren || !IsSame(layout, _Layout) || NotesOfChildren() != _PlacedNotes) {
        _Layout = layout;
        Arrange();
    }
}

bool ControlGrid::NotesRise() const
{
    return _NotesRise && std::ranges::all_of(_Layout.cells, [](const ZOLControlLayout::Cell& cell) {
               return cell.row == 0 && cell.rowSpan == 1;
           });
}

QWidget* ControlGrid::RisingNote() const
{
    if (!NotesRise())
        return nullptr;
    const std::vector<QWidget*> notes = NotesOfChildren();
    const auto found = std::ranges::find_if(notes, [](const QWidget* note) { return note != nullptr; });
    return found == notes.end() ? nullptr : *found;
}

std::vector<QWidget*> ControlGrid::NotesOfChildren() const
{
    std::vector<QWidget*> notes;
    for (ControlView* view : _Children.All())
        notes.push_back(view->Note());
    return notes;
}

// Each row of the layout is followed by one for the notes of its controls, so that a note pushes the rows below down
// rather than lying over them. A row that holds no note that is shown takes no room.
void ControlGrid::Arrange()
{
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    int columns = 1;
    for (const ZOLControlLayout::Cell& cell : _Layout.cells)
        columns = std::max(columns, cell.column + cell.columnSpan);
    const bool notesRise = NotesRise();
    _PlacedNotes = NotesOfChildren();
    QWidget* previous = nullptr;
    for (std::size_t index = 0; index < _Layout.cells.size(); ++index) {
        const ZOLControlLayout::Cell& cell = _Layout.cells[index];
        ControlView& view = *_Children.All()[index];
        QWidget* widget = view.Widget();
        grid->addWidget(widget, 2 * cell.row, cell.column, 2 * cell.rowSpan - 1, cell.columnSpan, AlignmentOf(cell));
        widget->show();
        // The note starts under its control, and may take the room of the columns to its right.
        if (QWidget* note = view.Note(); note && !notesRise)
            grid->addWidget(note, 2 * (cell.row + cell.rowSpan) - 1, cell.column, 1, columns - cell.column);
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }

    for (int row : _Layout.stretchedRows)
        grid->setRowStretch(2 * row, 1);
    for (int column : _Layout.stretchedColumns)
        grid->setColumnStretch(column, 1);
    if (_Layout.stretchedColumns.empty())
        grid->setColumnStretch(grid->columnCount() - 1, 1);
    if (_Layout.stretchedRows.empty())
        grid->setAlignment(Qt::AlignTop);
}

std::vector<ZOLDialog*> ControlsOf(const ZOLControlLayout& layout)
{
    std::vector<ZOLDialog*> controls;
    for (const ZOLControlLayout::Cell& cell : layout.cells)
        controls.push_back(cell.control);
    return controls;
}
