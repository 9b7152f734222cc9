#pragma once

#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "workbench/window/ControlView.h"
#include "workbench/window/ViewerFrame.h"

/// Paints a viewer of the platform and feeds it the pointer. The first button picks and drags; the menu button orbits
/// when dragged; the middle one, or the menu button with Shift, pans; the wheel zooms.
class ViewerView : public ViewOn<QWidget>
{
public:
    ViewerView(ZOLDialog& viewer, Driver& driver, QWidget* parent);

    QSize sizeHint() const override { return _AskedSize; }
    /// It gives a little of its height before its panel has to scroll.
    QSize minimumSizeHint() const override { return {_AskedSize.width(), _AskedSize.height() * 9 / 10}; }

private:
    ZOLViewer* Viewer() const;
    void Show(const ZOLControlDescription&) override;
    void ShowChanges();
    void PostPointer(ZOLPointerAction action, QPointF position, Qt::KeyboardModifiers modifiers = {});
    void Navigate(const QMouseEvent& event);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent*) override;
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }

    QSize _AskedSize;
    QPointF _Anchor;
    bool _Navigating = false;
    ViewerFrame _Frame;
};
