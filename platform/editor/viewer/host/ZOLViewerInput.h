#pragma once

#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/scene/host/ZOLDrawing.h"

enum class ZOLPointerAction {
    Move,
    Press,       ///< the first button
    Release,     ///< the first button
    DoubleClick, ///< in place of the second press
    Context,     ///< the menu button; `ZOLViewer::GetContextualMenu` then gives the menu to show, if any
    Leave,
};

/// A host's side of a viewer: what it shows, and what the user does in it. Each input belongs inside one event of the
/// host's event loop.
namespace ZOLViewerInput {

ZOL_API void Pointer(ZOLViewer& viewer, ZOLPointerAction action, double x, double y);
/// Ends a drag where the pointer last was, as a host does on Escape or when it loses the pointer.
ZOL_API void AbandonDrag(ZOLViewer& viewer);

ZOL_API void Resize(ZOLViewer& viewer, int width, int height);
/// The scene follows the pointer by that many pixels.
ZOL_API void Pan(ZOLViewer& viewer, double dx, double dy);
/// Turns a 3D scene about the centre of the view; nothing in a 2D viewer.
ZOL_API void Orbit(ZOLViewer& viewer, double dx, double dy);
/// Above 1 things grow; what is under the pixel stays there.
ZOL_API void Zoom(ZOLViewer& viewer, double factor, double x, double y);

/// Everything the viewer shows now. `ZOLDrawing::Paint` puts it on a canvas.
ZOL_API ZOLDrawing Draw(const ZOLViewer& viewer);

} // namespace ZOLViewerInput
