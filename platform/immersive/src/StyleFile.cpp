/*
 * Reads a style file into a tree of plain elements that keep their line numbers, so that later
 * faults can name their place. Get constructs each file once; the constructor finds it, parses it,
 * checks its depth and only then converts it. A failure on the way is logged and leaves the root
 * without a tag. FindTemplate searches the root's direct children and hands out pointers into the
 * cached tree.
 */
#include "StyleFile.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/core/ZOLTrace.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>

namespace {

/// Turns the parser's offsets into line numbers.
class LineIndex
{
public:
    explicit LineIndex(std::string_view text)
    {
        for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
            _LineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }

    int LineAt(std::ptrdiff_t offset) const
    {
        return 1 + static_cast<int>(std::ranges::lower_bound(_LineEnds, offset) - _LineEnds.begin());
    }

private:
    std::vector<std::ptrdiff_t> _LineEnds;
};

/// Deeper than any panel needs, and shallow enough for the recursions that convert, build and lay out a template.
constexpr int kDeepestNesting = 64;

/// The first element nested deeper than that, or an empty node. The parser's walk is a loop, not a recursion.
pugi::xml_node FindTooDeep(pugi::xml_document& document)
{
    struct Walker : pugi::xml_tree_walker
    {
        bool for_each(pugi::xml_node& node) override
        {
            // The document element has depth 0, so 64 levels pass and an element at depth 64 stops
            // the walk.
            if (node.type() == pugi::node_element && depth() >= kDeepestNesting)
                found = node;
            return !found;
        }
        pugi::xml_node found;
    } walker;
    document.traverse(walker);
    return walker.found;
}

StyleElement Convert(pugi::xml_node node, const LineIndex& lines)
{
    StyleElement element{.tag = node.name(), .line = lines.LineAt(node.offset_debug())};
    for (pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, lines));
    }
    return element;
}

std::string ContentOf(const std::string& path)
{
    std::ostringstream content;
    // A file that cannot be opened gives empty text, which the parser then refuses for want of a
    // document element.
    content << std::ifstream(path).rdbuf();
    return content.str();
}

} // namespace

std::string_view StyleElement::operator[](std::string_view attribute) const
{
    for (const auto& [name, value] : attributes) {
        if (name == attribute)
            return value;
    }
    return {};
}

const StyleFile& StyleFile::Get(const std::string& fileName)
{
    static std::map<std::string, StyleFile> files;
    auto found = files.find(fileName);
    // A file that failed is cached too, so its fault is logged once. Map nodes stay put, which
    // keeps the references and template pointers given out valid.
    if (found == files.end())
        found = files.emplace(fileName, StyleFile(fileName)).first;
    return found->second;
}

StyleFile::StyleFile(const std::string& fileName) : _Path(ZOLResources::Find(fileName))
{
    if (_Path.empty()) {
        ZOLSysLogAbend(fileName + ": no such style file");
        return;
    }
    const std::string text = ContentOf(_Path);
    const LineIndex lines(text);
    pugi::xml_document document;
    // The depth check must come before Convert, which recurses once per level.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        Report(lines.LineAt(result.offset), result.description());
    else if (const pugi::xml_node tooDeep = FindTooDeep(document))
        Report(lines.LineAt(tooDeep.offset_debug()),
               "elements nested more than " + std::to_string(kDeepestNesting) + " deep");
    else
        _Root = Convert(document.document_element(), lines);
}

const StyleElement* StyleFile::FindTemplate(std::string_view name) const
{
    // The first of two templates with the same name wins.
    for (const StyleElement& element : _Root.children) {
        if (element.tag == "Template" && element["name"] == name)
            return &element;
    }
    // A file that could not be read has been reported already.
    if (!_Root.tag.empty())
        Report(_Root.line, "no template named " + std::string(name));
    return nullptr;
}

void StyleFile::Report(int line, std::string_view fault) const
{
    ZOLSysLogAbend(_Path + ":" + std::to_string(line) + ": " + std::string(fault));
}
