#pragma once

#include "workbench/window/ControlView.h"

#include <QFrame>

class QLabel;
class QScrollArea;

/// A window of the platform, shown as a card that floats over the viewer and is moved by its title.
class PanelCard : public ViewOn<QFrame>
{
public:
    PanelCard(ZOLDialog& window, Driver& driver, QWidget* parent);

    /// Takes the size of its contents, and scrolls those that exceed the room.
    void FitInto(QSize room);

    bool IsMessage() const { return _IsMessage; }
    bool WasMoved() const { return _WasMoved; }

private:
    QWidget* MakeTitleBar();
    QWidget* MakeBody();
    void Show(const ZOLControlDescription& description) override;
    void ShowButtons(const ZOLControlDescription& description);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

    QLabel* _TitleIcon;
    QLabel* _Title;
    QLabel* _Symbol;
    QLabel* _Text;
    QScrollArea* _Scroller;
    ControlGrid* _Grid;
    QWidget* _ButtonRow;
    ChildViews _Buttons;
    std::optional<QPoint> _Grip;
    bool _IsMessage = false;
    bool _WasMoved = false;
};
