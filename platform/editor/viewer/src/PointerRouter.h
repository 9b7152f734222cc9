#pragma once

#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/editor/viewer/src/PickIndex.h"
#include "platform/editor/viewer/src/PointerKeys.h"

#include <array>

/// Turns the pointer's actions in one viewer into notifications. It is the viewer's background indicator.
class PointerRouter : public ZOLManipulator
{
public:
    explicit PointerRouter(ZOLViewer& viewer);

    void Take(ZOLPointerAction action, const ZOLPixel& pixel, ZOLPointerKeys keys = {});
    const ZOLPixel& GetLastPixel() const { return _LastPixel; }
    /// What a move to that pixel would find, with the index that picking keeps or with one made afresh.
    ZOLViewerInput::Designation Designate(const ZOLPixel& pixel, bool afresh);

private:
    /// What the pointer is on.
    struct Target
    {
        ZOLPointer pointer;
        ZOLVar<ZOLManipulator> manipulator;
    };

    ZOLPointer PointerAt(const ZOLPixel& pixel) const;
    Target Pick(const ZOLPixel& pixel);
    /// Of the drawing that the viewer keeps; it is made again only with that drawing.
    const PickIndex& CurrentIndex();
    ZOLViewerLayer* LayerSelecting(ZOLBaseUnknown* model) const;

    void Hover(const Target& target);
    void ButtonDown(const Target& target, ZOLPointerKeys keys);
    void ButtonUp(const ZOLPixel& pixel);
    void OpenMenu(const Target& target);
    void AddReframingEntries(const Target& target);
    void OnMenuShownOrHidden();

    /// From the manipulator; with none, from a 3D viewer.
    void Send(const ZOLVar<ZOLManipulator>& manipulator, const ZOLNotification_var& notification);

    ZOLViewer& _Viewer;
    ZOLPixel _LastPixel;
    ZOLSysWeakRef<ZOLManipulator> _Hovered;
    ZOLSysWeakRef<ZOLManipulator> _Pressed;
    ZOLSysWeakRef<ZOLManipulator> _MenuOwner;
    enum class Button { Up, OnScene, OnManipulator, Dragging } _Button = Button::Up;
    bool _OverScene = false;
    PickIndex _Index;
    unsigned long _IndexedDrawing = 0; ///< the viewer's count of its drawings, when the index was sorted
};
