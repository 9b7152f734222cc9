#pragma once

#include "platform/core/ZOLString.h"

#include <string>
#include <string_view>

/// One text of a catalogue, with its places {1}, {2}, ... still open.
class ZOL_API ZOLMsg
{
public:
    explicit ZOLMsg(std::string_view pattern = {}) : _Pattern(pattern) {}

    /// A place without a parameter is left empty.
    ZOLUnicodeString BuildMessage(const ZOLListValZOLUnicodeString& parameters = {}) const;

private:
    std::string_view _Pattern; ///< catalogues are never unloaded
};

/// A message catalogue: the resource file NAME.catalog, read once. Each of its lines is empty, a # comment, or
///
///     Some.Key = "Text with a parameter {1}, a \"quote\" and a\nline break"
///
/// A missing or malformed file is reported once in the abend log, a missing one with the folders searched, and every
/// key then has its default text.
class ZOL_API ZOLMsgCatalog
{
public:
    static ZOLUnicodeString BuildMessage(std::string_view catalogue, std::string_view key,
                                         const ZOLListValZOLUnicodeString& parameters = {},
                                         std::string_view defaultText = {});

    /// Whether there is such a file; a missing one is not reported.
    static bool Exists(std::string_view catalogue);

    bool LoadMsgCatalog(std::string_view catalogue);
    /// The empty message for a key that the catalogue lacks.
    ZOLMsg GetCatalogMsg(std::string_view key) const;

private:
    std::string _Name;
};

/// Where resource files are found: in the folders under share/quillon/, beside the lib/ that holds the platform.
namespace ZOLResources {

/// For a command library whose texts are installed elsewhere. Call it before they are first read.
ZOL_API void AddFolder(const std::string& folder);

/// The path of the file, or an empty string. A name that holds a folder is never found.
ZOL_API std::string Find(std::string_view fileName);

} // namespace ZOLResources
