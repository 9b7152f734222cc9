/*
 * Finds message catalogues in a list of folders, parses their Key = "text" lines and fills
 * numbered places in the texts. A lookup passes through Pattern, Load and Locate, which keep each
 * catalogue by name, so its file is searched for and read at most once. Failures are cached as
 * well, so folders have to be added before a catalogue is first asked for. A missing catalogue or
 * key falls back to the caller's default text.
 */
#include "platform/core/ZOLMsgCatalog.h"

#include "platform/core/ZOLTrace.h"
#include "platform/core/host/ZOLInspection.h"
#include "platform/core/src/NameMap.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using Texts = NameMap<std::string>;

// `wasRead` with no `texts` means that reading was tried and failed.
struct Catalogue
{
    std::string path; ///< empty when there is no such file
    bool wasRead = false;
    std::optional<Texts> texts;
};

NameMap<Catalogue>& Catalogues()
{
    static auto* const catalogues = new NameMap<Catalogue>;
    return *catalogues;
}

// Goes two levels up from the file that holds this code: a library at /opt/x/lib/a.so gives the
// prefix /opt/x. If the folder cannot be listed, the error code makes the loop run zero times
// instead of throwing.
std::vector<std::filesystem::path> InstalledFolders()
{
    std::vector<std::filesystem::path> folders;
    Dl_info library{};
    if (!dladdr(reinterpret_cast<void*>(&InstalledFolders), &library))
        return folders;
    std::error_code ignored;
    const auto prefix = std::filesystem::canonical(library.dli_fname, ignored).parent_path().parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(prefix / "share/quillon", ignored))
        folders.push_back(entry.path());
    // Directory order is unspecified; sorting makes it predictable which folder wins when two hold
    // the same file.
    std::ranges::sort(folders);
    return folders;
}

std::vector<std::filesystem::path>& Folders()
{
    static auto folders = InstalledFolders();
    return folders;
}

std::string_view Trimmed(std::string_view text)
{
    // The carriage return is included so that files with Windows line ends parse too.
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a text of blanks only, the search gives npos, and adding 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Accepts a text only if its closing quote is the last character. A backslash followed by n
// becomes a line break; before any other character the backslash is dropped, so \" gives a quote.
std::optional<std::string> Unquoted(std::string_view quoted)
{
    if (!quoted.starts_with('"'))
        return std::nullopt;
    std::string text;
    for (size_t at = 1; at < quoted.size(); ++at) {
        if (quoted[at] == '"')
            return at + 1 == quoted.size() ? std::optional(text) : std::nullopt;
        // Steps over the backslash, so an escaped quote is not taken for the closing one.
        const bool escaped = quoted[at] == '\\' && ++at < quoted.size();
        if (at < quoted.size())
            text += escaped && quoted[at] == 'n' ? '\n' : quoted[at];
    }
    return std::nullopt;
}

/// What is wrong with the line, or null.
const char* ReadLine(std::string_view line, Texts& texts)
{
    if (line.empty() || line.starts_with('#'))
        return nullptr;
    // Splits at the first equals sign, so the text may contain others but the key cannot.
    const size_t equals = line.find('=');
    const std::string_view key = Trimmed(line.substr(0, equals));
    const auto text = equals == line.npos ? std::nullopt : Unquoted(Trimmed(line.substr(equals + 1)));
    if (key.empty() || !text)
        return "expected Key = \"text\"";
    return texts.emplace(key, *text).second ? nullptr : "the key is given twice";
}

/// For the person who installed the texts somewhere else.
std::string SearchedFolders()
{
    std::string list;
    for (const auto& folder : Folders())
        list += (list.empty() ? "" : ", ") + folder.string();
    return list.empty() ? "no folder" : list;
}

std::optional<Texts> Read(std::string_view name, const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        ZOLSysLogAbend(std::string(name) + ".catalog: no such message catalogue in " + SearchedFolders());
        return std::nullopt;
    }
    Texts texts;
    std::string line;
    // One bad line rejects the whole catalogue; the log names its file and line, counted from 1.
    for (int number = 1; std::getline(file, line); ++number) {
        if (const char* problem = ReadLine(Trimmed(line), texts)) {
            ZOLSysLogAbend(path + ":" + std::to_string(number) + ": " + problem);
            return std::nullopt;
        }
    }
    return texts;
}

Catalogue& Locate(std::string_view name)
{
    auto found = Catalogues().find(name);
    // An empty path is stored too, so a missing file is not searched for again.
    if (found == Catalogues().end())
        found = Catalogues().emplace(name, Catalogue{ZOLResources::Find(std::string(name) + ".catalog")}).first;
    return found->second;
}

const Texts* Load(std::string_view name)
{
    Catalogue& catalogue = Locate(name);
    // Marked as read before the attempt, so a broken catalogue is reported once and not at each
    // message.
    if (!std::exchange(catalogue.wasRead, true))
        catalogue.texts = Read(name, catalogue.path);
    return catalogue.texts ? &*catalogue.texts : nullptr;
}

std::string_view Pattern(std::string_view catalogue, std::string_view key, std::string_view defaultText)
{
    const Texts* texts = catalogue.empty() ? nullptr : Load(catalogue);
    if (!texts)
        return defaultText;
    const auto found = texts->find(key);
    return found == texts->end() ? defaultText : found->second;
}

} // namespace

// Replaces {1} to {9} with the parameters, counted from 1. With two parameters "a" and "b",
// "{2}-{3}" gives "b-", as a place without a parameter becomes empty. Other braces, such as {0} or
// {12}, stay as they are. Inserted text is not scanned again, so braces inside a parameter are
// kept.
ZOLUnicodeString ZOLMsg::BuildMessage(const ZOLListValZOLUnicodeString& parameters) const
{
    std::string text;
    std::string_view rest = _Pattern;
    for (size_t at = rest.find('{'); at != rest.npos; at = rest.find('{')) {
        const bool isPlace = at + 2 < rest.size() && rest[at + 1] >= '1' && rest[at + 1] <= '9' && rest[at + 2] == '}';
        // For a brace that opens no place, the brace itself is copied and the scan resumes right
        // after it.
        text += rest.substr(0, isPlace ? at : at + 1);
        if (isPlace && rest[at + 1] - '0' <= parameters.Size())
            text += parameters[rest[at + 1] - '0'].Std();
        rest.remove_prefix(at + (isPlace ? 3 : 1));
    }
    return std::move(text += rest);
}

ZOLUnicodeString ZOLMsgCatalog::BuildMessage(std::string_view catalogue, std::string_view key,
                                             const ZOLListValZOLUnicodeString& parameters, std::string_view defaultText)
{
    return ZOLMsg(Pattern(catalogue, key, defaultText)).BuildMessage(parameters);
}

bool ZOLMsgCatalog::Exists(std::string_view catalogue)
{
    return !Locate(catalogue).path.empty();
}

bool ZOLMsgCatalog::LoadMsgCatalog(std::string_view catalogue)
{
    // The name is kept even if loading fails; GetCatalogMsg then builds its messages from an empty
    // pattern.
    _Name = catalogue;
    return Load(catalogue) != nullptr;
}

ZOLMsg ZOLMsgCatalog::GetCatalogMsg(std::string_view key) const
{
    return ZOLMsg(Pattern(_Name, key, {}));
}

void ZOLResources::AddFolder(const std::string& folder)
{
    // Goes to the front, so the folder added last is searched first and can override installed
    // texts.
    Folders().insert(Folders().begin(), folder);
}

std::string ZOLResources::Find(std::string_view fileName)
{
    // Only plain file names are looked up; one with a slash finds nothing.
    if (fileName.find('/') != fileName.npos)
        return {};
    std::error_code ignored;
    for (const auto& folder : Folders())
        if (std::filesystem::is_regular_file(folder / fileName, ignored))
            return folder / fileName;
    return {};
}

int ZOLCountOpenedCatalogs()
{
    // Counts the catalogues asked for by name, including those that were not found.
    return static_cast<int>(Catalogues().size());
}
