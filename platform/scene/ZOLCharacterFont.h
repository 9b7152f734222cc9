#pragma once

#include "platform/core/ZOLPlatform.h"

#include <string_view>

/// Measures texts in pixels. The metrics are the platform's own, so a layout is the same on every screen and on none.
class ZOL_API ZOLCharacterFont
{
public:
    enum class Style { Plain = 4, Title = 6 };

    struct Size
    {
        float width = 0;
        float height = 0;
    };

    Size GetStringSize(std::string_view text, Style style = Style::Plain) const;
};
