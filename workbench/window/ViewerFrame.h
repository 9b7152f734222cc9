#pragma once

#include "platform/scene/host/ZOLDrawing.h"

#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

class ZOLViewer;

/// What a viewer's widget last showed, shape by shape, so that a new picture is asked for only where it differs: a
/// preselection that moves repaints the few shapes that change colour, and an action that leaves the scene as it was
/// repaints nothing.
class ViewerFrame
{
public:
    /// Where what the viewer shows now differs from what it showed when last asked; empty when nowhere.
    QRegion Changes(const ZOLViewer& viewer, QSize size);

    /// Paints what the viewer shows over that region of a canvas that is clipped to it: the shapes that reach into the
    /// region alone, in the order in which the whole drawing paints them, which gives its pixels as the whole would.
    void Paint(const ZOLViewer& viewer, const QRegion& region, QSize size, ZOLCanvas& canvas) const;

private:
    struct Seen
    {
        std::uint64_t look;
        std::uint64_t place;
        QRect box;
    };

    std::vector<Seen> _Shapes;
    unsigned long _Drawings = 0;
    std::uint64_t _View = 0;
    QSize _Size;
};
