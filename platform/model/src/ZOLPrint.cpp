/*
 * Writes a feature and what it holds as indented text, with its values and the state of its
 * result. TextOf has an overload for each type of value, and PrintValues picks it with std::visit.
 * References print as display names and are not followed, so inputs that form a cycle cannot make
 * the output endless.
 */
#include "platform/model/host/ZOLDocument.h"
#include "platform/model/src/FeatureData.h"

#include <charconv>
#include <string>
#include <variant>

namespace {

std::string TextOf(std::monostate)
{
    return "none";
}

std::string TextOf(int value)
{
    return std::to_string(value);
}

std::string TextOf(double value)
{
    char text[32];
    // Gives the shortest digits that read back as the same number, whatever the locale, so 0.1
    // prints as 0.1. No terminator is written, hence the explicit end.
    return {text, std::to_chars(text, std::end(text), value).ptr};
}

std::string TextOf(const ZOLUnicodeString& text)
{
    return '"' + text.Std() + '"';
}

std::string TextOf(const ZOLISpecObject_var& feature)
{
    return feature ? '<' + feature->GetDisplayName().Std() + '>' : "none";
}

template <class T>
std::string TextOf(const ZOLList<T>& items)
{
    std::string text;
    // An empty list prints as ().
    for (const T& item : items)
        text += (text.empty() ? "" : ", ") + TextOf(item);
    return '(' + text + ')';
}

std::string TextOf(const ZOLBody& body)
{
    // Two domains of dimension 3 whose first cell has its centre at 0, 0, 5 read 2x3D@(0, 0, 5); a
    // body without cells ends after the D.
    std::string text = std::to_string(body.GetNbDomains()) + "x" + std::to_string(body.GetDimension()) + "D";
    if (const ZOLCell* cell = body.GetFirstCell()) {
        const ZOLMathPoint center = cell->EstimateCenter();
        text += '@' + TextOf(ZOLRawColldouble{center.GetX(), center.GetY(), center.GetZ()});
    }
    return text;
}

std::string TextOf(const ZOLFrozenBody& frozen)
{
    return frozen.body ? TextOf(*frozen.body) : "none";
}

void PrintValues(const ZOLFeature::Data::Values& values, std::string& out)
{
    for (const auto& [name, value] : values)
        if (name != kAliasProperty)
            out += ' ' + name + '=' + std::visit([](const auto& held) { return TextOf(held); }, value);
}

void PrintResult(const ZOLFeature::Data& feature, std::string& out)
{
    // An old body is printed even beside an error or an out-of-date mark. That mark appears only
    // for features that have a build function and no error.
    if (feature.result.body)
        out += " -> " + TextOf(*feature.result.body);
    if (feature.result.error)
        out += " ERROR " + TextOf(feature.result.error->GetDiagnostic());
    else if (feature.type.GetDefinition().build && !feature.result.upToDate)
        out += " OUT OF DATE";
}

void Print(const ZOLFeature::Data& feature, std::size_t depth, std::string& out)
{
    out.append(2 * depth, ' ');
    // Only internal elements show their role.
    if (feature.father && !feature.IsChild())
        out += feature.role + ": ";
    out += feature.self.GetDisplayName().Std() + " [" + feature.self.GetType().Std() + ']';
    PrintValues(feature.attributes, out);
    PrintValues(feature.properties, out);
    PrintResult(feature, out);
    out += '\n';
    for (const auto* chain : {&feature.internals, &feature.children})
        for (const ZOLFeature::Data* held = chain->first; held; held = held->next)
            Print(*held, depth + 1, out);
}

} // namespace

std::string ZOLPrint(const ZOLISpecObject_var& feature)
{
    std::string out;
    if (feature)
        Print(*ZOLFeature::Data::Of(feature), 0, out);
    return out;
}
