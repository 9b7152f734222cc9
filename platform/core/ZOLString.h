#pragma once

#include "platform/core/ZOLList.h"

#include <compare>
#include <string>
#include <string_view>
#include <utility>

/// What the two string classes share. Both hold UTF-8; one becomes the other only explicitly.
template <class String>
class ZOLBasicString
{
public:
    ZOLBasicString() = default;
    ZOLBasicString(const char* text) : _Text(text ? text : "") {}
    ZOLBasicString(std::string text) : _Text(std::move(text)) {}
    explicit ZOLBasicString(std::string_view text) : _Text(text) {}

    const char* ConvertToChar() const { return _Text.c_str(); }
    const std::string& Std() const { return _Text; }
    operator std::string_view() const { return _Text; }
    bool IsEmpty() const { return _Text.empty(); }

    String& operator+=(std::string_view tail)
    {
        _Text += tail;
        return static_cast<String&>(*this);
    }

    friend String operator+(String head, const String& tail) { return std::move(head += tail); }
    friend bool operator==(const String& a, const String& b) { return a.Std() == b.Std(); }
    friend std::strong_ordering operator<=>(const String& a, const String& b) { return a.Std() <=> b.Std(); }

protected:
    std::string _Text;
};

/// An identifier, a key or a class name.
class ZOL_API ZOLString : public ZOLBasicString<ZOLString>
{
public:
    using ZOLBasicString::ZOLBasicString;
};

/// A text that the user reads.
class ZOL_API ZOLUnicodeString : public ZOLBasicString<ZOLUnicodeString>
{
public:
    enum class StripMode { Leading, Trailing, Both, All };

    using ZOLBasicString::ZOLBasicString;

    /// The number of characters, not of bytes.
    int GetLengthInChar() const;

    /// Becomes the number as text. The format is printf's, with one floating-point conversion.
    ZOLUnicodeString& BuildFromNum(double value, const char* format = "%g");
    ZOLUnicodeString& BuildFromNum(int value);

    /// Replaces the first occurrence, and tells whether there was one.
    bool ReplaceSubString(std::string_view from, std::string_view to);
    void ReplaceAll(std::string_view from, std::string_view to);

    ZOLUnicodeString Strip(StripMode mode, char character = ' ') const;
};

using ZOLListValZOLString = ZOLList<ZOLString>;
using ZOLListValZOLUnicodeString = ZOLList<ZOLUnicodeString>;
