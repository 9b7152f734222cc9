#pragma once

// What tests and journeys read from the picture in the part's viewer.

#include "workbench/user/User.h"

#include "platform/editor/viewer/host/ZOLViewerInput.h"

/// The shapes of one kind that are drawn in an entry of the colour map, in the part's viewer or in the named one of a
/// panel.
std::vector<ZOLShape> ShapesIn(const User& user, unsigned colour, ZOLShape::Kind kind, std::string_view viewer = {});

/// The names of the features that the part's viewer draws highlighted, in the order they were lit.
std::vector<std::string> HighlightedFeatures(const User& user);

/// The filled shapes of the overlay that are picked under this id.
std::vector<ZOLShape> OverlayShapes(const User& user, int pickId);
/// A pixel inside the last of them; the journey or test fails when there is none.
Pixel PixelOfOverlay(const User& user, int pickId);

/// How many temporary representations and temporary bodies there are.
long CountTemporaries();

/// The pick ids in the legend of a value cloud.
namespace Legend {
inline constexpr int kBackground = 0, kMinus = -11, kPlus = -12, kClose = -17;
inline constexpr int kChooserBackground = -16, kSwap = -13, kConfirm = -14, kCancel = -15;
/// From the hundred and first domain on, above the sectors.
constexpr int Domain(int index)
{
    return index + 1 + (index < 100 ? 0 : 30);
}
constexpr int Sector(int paletteEntry)
{
    return paletteEntry + 101;
}
} // namespace Legend
