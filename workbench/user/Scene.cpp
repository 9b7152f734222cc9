/*
 * Draws a viewer and filters the resulting shapes, and reads the highlighted features and the
 * census. PixelOfOverlay builds on OverlayShapes, so that a pick id found by one is found by the
 * other.
 */
#include "workbench/user/Scene.h"

#include "platform/core/host/ZOLCensus.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLSO.h"

std::vector<ZOLShape> ShapesIn(const User& user, unsigned colour, ZOLShape::Kind kind, std::string_view viewer)
{
    return ZOLViewerInput::Draw(user.Viewer(viewer)).Select([=](const ZOLShape& shape) {
        return shape.kind == kind && shape.attributes.GetColour() == colour;
    });
}

std::vector<std::string> HighlightedFeatures(const User& user)
{
    std::vector<std::string> names;
    for (const ZOLPathElement_var& path : *user.GetWorkbench().Editor().GetHSO()) {
        // A path whose leaf is not a feature is passed over.
        if (const ZOLISpecObject_var feature = path->GetLeaf())
            names.push_back(feature->GetDisplayName().Std());
    }
    return names;
}

std::vector<ZOLShape> OverlayShapes(const User& user, int pickId)
{
    return ZOLViewerInput::Draw(user.Viewer()).Select([=](const ZOLShape& shape) {
        return shape.flat && shape.pickable && shape.kind == ZOLShape::Kind::Polygon && shape.pickId == pickId;
    });
}

Pixel PixelOfOverlay(const User& user, int pickId)
{
    const std::vector<ZOLShape> shapes = OverlayShapes(user, pickId);
    // Must come before back(), which is undefined for an empty vector.
    if (shapes.empty())
        throw Refusal("nothing in the overlay has the pick id " + std::to_string(pickId));
    const std::vector<ZOLPixel>& corners = shapes.back().points;
    Pixel centre;
    for (const ZOLPixel& corner : corners) {
        // Sums up the average of the corners: (0, 0), (10, 0), (10, 4) and (0, 4) give (5, 2).
        centre.x += corner.x / static_cast<double>(corners.size());
        centre.y += corner.y / static_cast<double>(corners.size());
    }
    return centre;
}

long CountTemporaries()
{
    // Both counts come from one census, so they describe the same moment.
    const ZOLCensus census = ZOLCensus::Take();
    return census.Count("temporary representations") + census.Count("temporary bodies");
}
