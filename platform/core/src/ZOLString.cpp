/*
 * Text operations on a string held as UTF-8 bytes. Apart from GetLengthInChar, they work on bytes,
 * and Strip leaves the original unchanged.
 */
#include "platform/core/ZOLString.h"

#include <algorithm>
#include <cstdio>

int ZOLUnicodeString::GetLengthInChar() const
{
    // Counts the bytes that do not continue a character: "é" takes two bytes, C3 and A9, and
    // counts as 1.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(_Text, startsCharacter));
}

ZOLUnicodeString& ZOLUnicodeString::BuildFromNum(double value, const char* format)
{
    // The first call only measures, and a formatting error gives an empty text. `format` must take
    // exactly one double.
    _Text.resize(std::max(std::snprintf(nullptr, 0, format, value), 0));
    std::snprintf(_Text.data(), _Text.size() + 1, format, value);
    // A window system may have set a locale whose decimal sign our fields would not read back.
    std::ranges::replace(_Text, ',', '.');
    return *this;
}

ZOLUnicodeString& ZOLUnicodeString::BuildFromNum(int value)
{
    _Text = std::to_string(value);
    return *this;
}

bool ZOLUnicodeString::ReplaceSubString(std::string_view from, std::string_view to)
{
    // An empty `from` counts as not found; otherwise only the first occurrence is replaced.
    const size_t at = from.empty() ? std::string::npos : _Text.find(from);
    if (at == std::string::npos)
        return false;
    _Text.replace(at, from.size(), to);
    return true;
}

void ZOLUnicodeString::ReplaceAll(std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    // Resumes behind the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = _Text.find(from); at != std::string::npos; at = _Text.find(from, at + to.size()))
        _Text.replace(at, from.size(), to);
}

ZOLUnicodeString ZOLUnicodeString::Strip(StripMode mode, char character) const
{
    std::string text = _Text;
    if (mode == StripMode::All)
        std::erase(text, character);
    if (mode != StripMode::Leading)
        text.erase(text.find_last_not_of(character) + 1);
    // If the text holds nothing but `character`, npos erases all of it.
    if (mode != StripMode::Trailing)
        text.erase(0, text.find_first_not_of(character));
    return text;
}
