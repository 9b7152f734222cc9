#pragma once

#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/scene/host/ZOLDrawing.h"

enum class ZOLPointerAction {
    Move,
    Press,       ///< the first button
    Release,     ///< the first button
    DoubleClick, ///< in place of the second press
    Context,     ///< the menu button; `ZOLDialogHost::GetMenuEntries` then gives the menu to show, if any
    Leave,
};

/// The keys held with a pointer action. With the control key, a click on the scene picks what is under the pointer as
/// one element more, as a click in the tree with that key does; the shift key, which the tree does not take, changes
/// nothing there.
struct ZOLPointerKeys
{
    bool control = false;
    bool shift = false;
};

/// A host's side of a viewer: what it shows, and what the user does in it. Each input runs as one event of the event
/// loop, after which the viewer may be dead.
class ZOL_API ZOLViewerInput
{
public:
    static void Pointer(ZOLViewer& viewer, ZOLPointerAction action, double x, double y);
    /// The same, with the keys that are held.
    static void Pointer(ZOLViewer& viewer, ZOLPointerAction action, double x, double y, ZOLPointerKeys keys);
    /// Releases the button where the pointer last was, as a host does when it loses the pointer.
    static void AbandonDrag(ZOLViewer& viewer);

    static void Resize(ZOLViewer& viewer, int width, int height);
    /// The scene follows the pointer by that many pixels.
    static void Pan(ZOLViewer& viewer, double dx, double dy);
    /// Turns a 3D scene about the centre of the view; nothing in a 2D viewer.
    static void Orbit(ZOLViewer& viewer, double dx, double dy);
    /// Above 1 things grow; what is under the pixel stays there.
    static void Zoom(ZOLViewer& viewer, double factor, double x, double y);

    /// Everything the viewer shows now. `ZOLDrawing::Paint` puts it on a canvas. The viewer keeps it, and changes it,
    /// until the next input or change of what it shows.
    static const ZOLDrawing& Draw(const ZOLViewer& viewer) { return viewer.CurrentDrawing(); }
    /// Grows each time `Draw` gives a new drawing. While it stays, the drawing is the same, and only the colours of its
    /// shapes may have changed.
    static unsigned long CountDrawings(const ZOLViewer& viewer) { return viewer._Drawings; }

    static void UseNewRenderEngine(ZOLViewer& viewer, bool on) { viewer._NewRenderEngine = on; }
};
