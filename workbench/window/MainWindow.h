#pragma once

#include "platform/dialog/host/ZOLDialogHost.h"
#include "workbench/window/Driver.h"
#include "workbench/window/Keyboard.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

class MenuView;
class PartTree;
class QEventLoop;
class QLabel;
class Stage;

/// The workbench's window. It holds no state of the application: it shows what the platform describes, and what a
/// person does in it goes through the same `User` that plays the journeys.
class MainWindow : public QMainWindow, public Driver
{
public:
    explicit MainWindow(User& user);
    ~MainWindow() override;

    /// From now on the clock runs, menus pop up, and a blocking box waits for its answer.
    void HandOverToPerson();
    /// The window as it is now, with the open menu, the user's pointer and a caption.
    QPixmap TakePicture(const QString& caption);

    void Post(std::function<void(User&)> action) override;
    using Driver::Post;

private:
    void BuildToolBar();
    void BuildStatusBar();
    QAction* MakeAction(const QString& text, std::function<void(User&)> action);

    void Run(const std::function<void(User&)>& action);
    void Refresh();
    void ShowPrompt();
    void RefreshMenu();
    void WaitForAnswer(ZOLDlgNotify& box);
    void Tick();
    std::optional<QPoint> PlaceOfHand() const;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    User& _User;
    PartTree* _Tree;
    Stage* _Stage;
    QLabel* _Prompt;
    QLabel* _Hint;
    QAction* _Undo;
    QAction* _Redo;
    QPointer<MenuView> _Menu;
    KeyboardAfterPicks _Keyboard;
    QElapsedTimer _Clock;
    std::optional<ZOLDialogHost::ModalHook> _ScriptedAnswers; ///< set aside while a person is at the window
    QEventLoop* _Waiting = nullptr;
};
