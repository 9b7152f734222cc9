#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct HashName
{
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// A map that is searched by name without copying the name.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, HashName, std::equal_to<>>;
