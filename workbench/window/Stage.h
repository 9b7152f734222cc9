#pragma once

#include "workbench/window/ControlView.h"

class Workbench;

/// The part's viewer, and the open windows floating over it: panels down its right side, messages in its middle.
class Stage : public QWidget
{
public:
    Stage(const Workbench& workbench, Driver& driver, QWidget* parent);

    void Refresh();

private:
    void Arrange();
    void resizeEvent(QResizeEvent*) override { Arrange(); }

    const Workbench& _Workbench;
    Driver& _Driver;
    ChildViews _Viewer;
    ChildViews _Cards;
};
