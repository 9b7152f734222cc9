/*
 * Shows the platform's state in a tree, a stage, a tool bar and a prompt, and turns input into
 * actions on the User. Buttons, keys, menu choices and clock ticks go through Post, which queues
 * them; Run then carries each one out and calls Refresh, which brings the whole window up to date.
 * A blocking box runs a nested event loop in WaitForAnswer, and each Refresh ends that loop's turn
 * so that the box is looked at again. Before HandOverToPerson there is no clock and no popup menu,
 * and TakePicture paints the open menu itself.
 */
#include "workbench/window/MainWindow.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/command/host/ZOLUndoRedo.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "workbench/commands/SampleCommand.h"
#include "workbench/user/User.h"
#include "workbench/window/MenuView.h"
#include "workbench/window/PartTree.h"
#include "workbench/window/Stage.h"
#include "workbench/window/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int kTreeWidth = 240;
constexpr int kLeastHeight = 480;
constexpr int kTickMilliseconds = 25;

// The tool bar shows the groups in this order; a command whose group is not listed gets no button.
constexpr std::pair<SampleCommand::Group, const char*> kGroups[] = {
    {SampleCommand::Group::Create, "CREATE"},
    {SampleCommand::Group::Pick, "PICK"},
    {SampleCommand::Group::Frames, "FRAMES"},
    {SampleCommand::Group::Feedback, "FEEDBACK"},
};

/// Columns of buttons over a caption.
QWidget* MakeButtonGroup(const QString& caption, const QList<QAction*>& actions)
{
    constexpr int kRows = 4, kButtonHeight = 20;
    auto* group = new QWidget;
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setSpacing(0);
    for (int index = 0; index < actions.size(); ++index) {
        auto* button = new QToolButton(group);
        button->setObjectName(actions[index]->text());
        button->setDefaultAction(actions[index]);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // A click on a button leaves the keyboard with the value being typed.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(kButtonHeight);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Fills each column downwards before starting the next: index 5 lands in row 1 of column
        // 1.
        grid->addWidget(button, index % kRows, index / kRows);
    }
    auto* label = new QLabel(caption, group);
    Theme::SetRole(*label, "group");
    // Spare height goes to the last button row, so a short column stays together at the top and
    // the caption at the bottom.
    grid->setRowStretch(kRows - 1, 1);
    grid->addWidget(label, kRows, 0, 1, -1, Qt::AlignCenter);
    return group;
}

} // namespace

// The bars are built before Refresh runs, because it sets the undo and redo actions and the
// prompt.
MainWindow::MainWindow(User& user) : _User(user)
{
    setWindowTitle("Quillon workbench");
    setWindowIcon(Theme::Icon("I_Part"));
    // QMainWindow would otherwise offer its own menu, from which the tool bar can be hidden.
    setContextMenuPolicy(Qt::PreventContextMenu);
    BuildToolBar();
    BuildStatusBar();

    auto* splitter = new QSplitter(this);
    _Tree = new PartTree(user.GetWorkbench(), *this, splitter);
    _Stage = new Stage(user.GetWorkbench(), *this, splitter);
    splitter->setHandleWidth(1);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTreeWidth, Workbench::kViewWidth});
    setCentralWidget(splitter);

    // The style must be applied before the size hints below are read, as it can change them.
    ensurePolished();
    const QSize toolBar = findChild<QToolBar*>()->sizeHint();
    setMinimumSize(toolBar.width(), kLeastHeight); // a group that does not fit would vanish
    const int bars = toolBar.height() + statusBar()->sizeHint().height();
    resize(kTreeWidth + splitter->handleWidth() + Workbench::kViewWidth, bars + Workbench::kViewHeight);
    Refresh();
}

MainWindow::~MainWindow()
{
    // The hook installed by HandOverToPerson captures this window, so the earlier one goes back
    // before the window is gone.
    if (_ScriptedAnswers)
        ZOLDialogHost::SetModalHook(std::move(*_ScriptedAnswers));
    // The widgets post to this window as they lose the focus, so they go while it is whole.
    delete _Menu;
    delete centralWidget();
}

QAction* MainWindow::MakeAction(const QString& text, std::function<void(User&)> action)
{
    auto* made = new QAction(Theme::Icon("I_" + text.toStdString()), text, this);
    connect(made, &QAction::triggered, this, [this, action = std::move(action)] { Post(action); });
    // Adding the action to the window lets its shortcut work wherever the focus is in it.
    addAction(made);
    return made;
}

void MainWindow::BuildToolBar()
{
    QToolBar* bar = addToolBar("Commands");
    bar->setMovable(false);

    _Undo = MakeAction("Undo", &User::Undo);
    _Undo->setShortcut(QKeySequence::Undo);
    _Redo = MakeAction("Redo", &User::Redo);
    _Redo->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    bar->addWidget(MakeButtonGroup("PART", {_Undo, _Redo, MakeAction("Fit All", &User::FitAll)}));

    for (const auto& [group, caption] : kGroups) {
        QList<QAction*> actions;
        for (const auto& [name, command] : SampleCommand::All()) {
            if (command->group != group)
                continue;
            actions << MakeAction(ToQt(name), [name = name](User& user) { user.Start(name); });
            actions.back()->setToolTip(ToQt(command->help));
        }
        if (!actions.empty()) {
            bar->addSeparator();
            bar->addWidget(MakeButtonGroup(caption, actions));
        }
    }
}

void MainWindow::BuildStatusBar()
{
    _Prompt = new QLabel(this);
    _Prompt->setObjectName("Prompt");
    _Prompt->setTextFormat(Qt::PlainText);
    // Ignoring the text's width keeps a long prompt from forcing the window wider.
    _Prompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _Hint = new QLabel("Right-drag: orbit     Middle-drag: pan     Wheel: zoom     Enter: OK     Esc: cancel", this);
    _Hint->setTextFormat(Qt::PlainText);
    Theme::SetRole(*_Hint, "hint");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(_Prompt, 1);
    statusBar()->addPermanentWidget(_Hint);
}

void MainWindow::HandOverToPerson()
{
    // The hook set aside here also marks that a person is at the window: RefreshMenu runs only
    // while it is held.
    _ScriptedAnswers = ZOLDialogHost::SetModalHook([this](ZOLDlgNotify& box) { WaitForAnswer(box); });
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MainWindow::Tick);
    timer->start(kTickMilliseconds);
    _Clock.start();
}

void MainWindow::Post(std::function<void(User&)> action)
{
    // Queued even when called from this thread, so the widget that posts has finished handling its
    // event before the action and the Refresh run. A nested event loop delivers these calls too,
    // which lets a blocking box be answered.
    QMetaObject::invokeMethod(
        this, [this, action = std::move(action)] { Run(action); }, Qt::QueuedConnection);
}

void MainWindow::Run(const std::function<void(User&)>& action)
{
    QString trouble;
    try {
        action(_User);
    } catch (const std::exception& refusal) {
        // Line breaks and repeated spaces become single spaces, to fit the one-line prompt.
        trouble = QString(refusal.what()).simplified();
    }
    // Refresh writes the prompt, so the refusal must be put there afterwards or it would be
    // overwritten.
    Refresh();
    if (!trouble.isEmpty()) {
        _Prompt->setText(trouble.left(1).toUpper() + trouble.mid(1));
        Theme::SetRole(*_Prompt, "refusal");
    }
}

void MainWindow::Refresh()
{
    _Tree->Refresh();
    _Stage->Refresh();
    // Follows the stage's refresh, because it looks for the widgets of the current controls there.
    _Keyboard.Follow(*_Stage);
    _Undo->setEnabled(ZOLUndoRedo::CanUndo());
    _Redo->setEnabled(ZOLUndoRedo::CanRedo());
    ShowPrompt();

    if (_ScriptedAnswers)
        RefreshMenu();
    // Wakes WaitForAnswer, which waits again if its box is still on screen.
    if (_Waiting)
        _Waiting->quit();
}

/// What the controls told of the last action stands where the prompt was, until the next action.
void MainWindow::ShowPrompt()
{
    const bool idle = _User.CommandCount() == 0;
    if (!_User.Notice().empty()) {
        _Prompt->setText(ToQt(_User.Notice()));
        Theme::SetRole(*_Prompt, "refusal");
    } else {
        _Prompt->setText(idle ? "Start a command, or double-click a feature to edit it" : ToQt(_User.Prompt()));
        Theme::SetRole(*_Prompt, idle ? "hint" : "prompt");
    }
}

void MainWindow::RefreshMenu()
{
    const std::vector<ZOLDialog*> entries = ZOLDialogHost::GetMenuEntries();
    // While a menu is up no second one opens; deleting it clears the QPointer.
    if (entries.empty() || _Menu)
        return;
    _Menu = new MenuView(entries, *this, this);
    connect(_Menu, &QMenu::aboutToHide, this, [this] {
        // Qt hides a menu before it reports the choice, and the platform must hear of the choice first.
        QTimer::singleShot(0, this, [this] {
            // Queued behind the choice, if there was one. The Refresh after this action finds no
            // menu and may open the next.
            Post([this](User& user) {
                delete _Menu;
                user.DismissMenu();
            });
        });
    });
    _Menu->popup(menuPosition);
}

void MainWindow::WaitForAnswer(ZOLDlgNotify& box)
{
    Refresh();
    QEventLoop loop;
    // Boxes can nest: an answer to one may open another. The outer loop is remembered here and put
    // back once the inner box is done.
    QEventLoop* const outer = std::exchange(_Waiting, &loop);
    // Each Refresh ends one exec, hence the loop. Hiding the window also ends the wait, with the
    // box unanswered.
    while (box.IsOnScreen() && isVisible())
        loop.exec();
    _Waiting = outer;
}

void MainWindow::Tick()
{
    // Restarted on every tick, even when nothing is posted, so time spent on a blocking box is not
    // charged to the time-outs. The measured time is passed on: a tick that comes after 60 ms
    // counts as 60, not 25.
    const int elapsed = static_cast<int>(_Clock.restart());
    if (!_Waiting && ZOLEventLoop::HasTimeOuts())
        Post([elapsed](User& user) { user.Wait(elapsed); });
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Post(&User::Escape);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Post([](User& user) { user.Enter(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The window is hidden once this handler returns, so WaitForAnswer then finds it invisible and
    // stops.
    if (_Waiting)
        _Waiting->quit();
}

std::optional<QPoint> MainWindow::PlaceOfHand() const
{
    const User::Hand& hand = _User.GetHand();
    if (const std::optional<QPoint> place = _Tree->PlaceOf(hand.feature.Get()))
        return _Tree->mapTo(this, *place);
    const QWidget* widget = ControlView::Find(*_Stage, hand.control.Get());
    if (!widget)
        return {};
    if (hand.pixel)
        return widget->mapTo(this, QPointF(hand.pixel->x, hand.pixel->y).toPoint());
    constexpr int kFirstLine = 36;
    // Without an exact pixel, points three fifths across and near the top: (120, 30) in a widget
    // of 200 by 40, (120, 36) in one of 200 by 300.
    return widget->mapTo(this, QPoint(widget->width() * 3 / 5, std::min(widget->height() * 3 / 4, kFirstLine)));
}

QPixmap MainWindow::TakePicture(const QString& caption)
{
    _Hint->setText(caption);
    Refresh();
    // A layout tells the one around it by an event, so each level of nesting may need a turn.
    constexpr int kDeepestNesting = 8;
    for (int turn = 0; turn < kDeepestNesting; ++turn)
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QPixmap picture = grab();
    QPainter painter(&picture);
    std::optional<QPoint> hand = PlaceOfHand();
    if (const std::vector<ZOLDialog*> entries = ZOLDialogHost::GetMenuEntries(); !entries.empty()) {
        // This menu is painted without being popped up, at the hand or else at the window's
        // centre. The hand then moves onto the entry pointed at, if Paint finds it.
        MenuView menu(entries, *this, this);
        if (const auto onEntry = menu.Paint(painter, hand.value_or(rect().center()), _User.GetHand().menuEntry.Get()))
            hand = onEntry;
    }
    if (hand)
        Theme::PaintPointer(painter, *hand);
    return picture;
}
