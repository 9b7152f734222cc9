#include "platform/scene/ZOLCharacterFont.h"

namespace {

/// The advance of a character of a sans-serif font, as a share of the height of a line.
float Advance(char character)
{
    const auto isOneOf = [&](std::string_view set) { return set.find(character) != set.npos; };
    const bool continuesACharacter = (static_cast<unsigned char>(character) & 0xC0) == 0x80;
    if (continuesACharacter)
        return 0;
    if (isOneOf(" .,:;'!|ijlIJ"))
        return 0.24F;
    if (isOneOf("()[]/-frt"))
        return 0.31F;
    if (isOneOf("mwMW%"))
        return 0.74F;
    return character >= 'A' && character <= 'Z' ? 0.55F : 0.49F;
}

} // namespace

ZOLCharacterFont::Size ZOLCharacterFont::GetStringSize(std::string_view text, Style style) const
{
    const float height = style == Style::Title ? 18 : 15;
    float width = 0;
    for (char character : text)
        width += Advance(character) * height;
    return {width, height};
}
