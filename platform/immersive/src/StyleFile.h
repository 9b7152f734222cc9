#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One element of a style file, free of the XML parser.
struct StyleElement
{
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<StyleElement> children;
    int line = 0;

    /// Empty when the element has no such attribute.
    std::string_view operator[](std::string_view attribute) const;
};

/// A style file, read once. One that is missing, malformed or nested deeper than any panel needs is reported in the
/// abend log and holds no template.
class StyleFile
{
public:
    static const StyleFile& Get(const std::string& fileName);

    /// Null when the file has no template of that name, which is reported.
    const StyleElement* FindTemplate(std::string_view name) const;

    /// Writes a fault of the file to the abend log, with its place.
    void Report(int line, std::string_view fault) const;

private:
    explicit StyleFile(const std::string& fileName);

    std::string _Path;
    StyleElement _Root;
};
