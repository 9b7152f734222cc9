/*
 * Turns a colour index into a fixed RGB value through one switch that reads no member, so a
 * temporary colormap serves as well as a kept one.
 */
#include "platform/scene/ZOLGraphicAttributeSet.h"

ZOLRgba ZOLColormap::GetColour(unsigned index) const
{
    // clang-format off
    switch (index) {
    case ZOLColour::Pink:         return {255, 150, 200};
    case ZOLColour::Cyan:         return {70, 220, 235};
    case ZOLColour::Grey:         return {150, 155, 165};
    case ZOLColour::Yellow:       return {250, 225, 70};
    case ZOLColour::Blue:         return {100, 160, 255};
    case ZOLColour::Green:        return {80, 220, 100};
    case ZOLColour::Red:          return {255, 85, 75};
    case ZOLColour::Magenta:      return {240, 100, 245};
    case ZOLColour::HighlightedPoint: return {255, 240, 60};
    case ZOLColour::Preselection: return {255, 205, 130};
    case ZOLColour::Highlight:    return {255, 145, 20};
    case ZOLColour::Handle:       return {190, 240, 130};
    // `ZOLDrawing` clears the canvas with this entry and fills text backdrops with it at alpha
    // 225, so both change together.
    case ZOLColour::Background:   return {44, 52, 72};
    // An index without a case is no error: it gets this near-white.
    default:                      return {240, 242, 246};
    }
    // clang-format on
}
