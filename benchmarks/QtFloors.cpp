// What a user already accepts from a toolkit. Nothing here is connected, laid out or shown.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace {

// Has as many entries as the longest menu in the OpenMenu benchmark. The menu is local to the
// loop, so its destruction is timed too.
void QtMenu(benchmark::State& state)
{
    constexpr int kActions = 44;
    const QString title = "Create Point";
    for (auto _ : state) {
        QMenu menu;
        for (int i = 0; i < kActions; ++i)
            menu.addAction(title);
    }
}
BENCHMARK(QtMenu);

constexpr int kColumns = 4;

// The parent owns the returned control and deletes it, so callers must not.
QWidget* MakeControl(int column, QWidget* parent)
{
    switch (column) {
    case 0:
        return new QLabel(parent);
    case 1:
        return new QLineEdit(parent);
    case 2:
        return new QRadioButton(parent);
    default:
        return new QCheckBox(parent);
    }
}

void QtPanel(benchmark::State& state)
{
    constexpr int kControls = 89;
    for (auto _ : state) {
        QWidget panel;
        auto* grid = new QGridLayout(&panel);
        // Fills the grid row by row: control 5 goes to row 1, column 1, and the last, 88, stands
        // alone in row 22.
        for (int i = 0; i < kControls; ++i)
            grid->addWidget(MakeControl(i % kColumns, &panel), i / kColumns, i % kColumns);
    }
}
BENCHMARK(QtPanel);

} // namespace
