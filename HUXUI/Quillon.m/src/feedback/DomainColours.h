#pragma once

#include "platform/scene/ZOLGraphicAttributeSet.h"

#include <vector>

/// The user adds domains up to this count; a command may ask for more.
inline constexpr int kMostDomains = 10;
inline constexpr int kPaletteSize = 30;

struct DomainColour
{
    ZOLRgba colour;
    bool shown = true;
};
using DomainColours = std::vector<DomainColour>;

/// A ring from green through yellow, red, magenta, blue and cyan. An index outside it gives the first entry.
ZOLRgba GetPaletteColor(int index);

/// Spread over the first two thirds of the palette.
DomainColours DefaultDomainColours(int count);

/// The default colours for another count; each domain that remains stays shown or hidden.
DomainColours RespreadColours(const DomainColours& colours, int count);

/// The domains that remain stay as they are; a new one gets, if there is any, a colour that none of them has.
DomainColours ExtendColours(const DomainColours& colours, int count);
