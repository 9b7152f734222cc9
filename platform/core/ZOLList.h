#pragma once

#include "platform/core/ZOLPlatform.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

/// Raises the platform's error for an index outside 1..size.
[[noreturn]] ZOL_API void ZOLRaiseRangeError(int index, int size);

/// The platform's list: indexed from 1, with checked access. A list of pointers does not own what they point to.
template <class T>
class ZOLList
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ZOLList() = default;
    ZOLList(std::initializer_list<T> items) : _Items(items) {}
    explicit ZOLList(std::vector<T> items) : _Items(std::move(items)) {}

    int Size() const { return static_cast<int>(_Items.size()); }
    bool IsEmpty() const { return _Items.empty(); }

    decltype(auto) operator[](int index) { return _Items[Offset(index, Size())]; }
    decltype(auto) operator[](int index) const { return _Items[Offset(index, Size())]; }

    void Append(T item) { _Items.push_back(std::move(item)); }
    void AppendAll(ZOLList other) { std::move(other.begin(), other.end(), std::back_inserter(_Items)); }

    /// The item takes the given index, from 1 to one past the end.
    void InsertAt(int index, T item) { _Items.insert(_Items.begin() + Offset(index, Size() + 1), std::move(item)); }

    /// The index of the first equal item at or after `from`, or 0.
    int Locate(const T& item, int from = 1) const
    {
        const auto found = std::find(begin() + std::clamp(from - 1, 0, Size()), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }

    bool Contains(const T& item) const { return Locate(item) != 0; }

    void RemovePosition(int index) { _Items.erase(_Items.begin() + Offset(index, Size())); }

    /// Removes the first equal item and returns the index it had, or 0.
    int RemoveValue(const T& item)
    {
        const int index = Locate(item);
        if (index != 0)
            RemovePosition(index);
        return index;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        std::erase_if(_Items, predicate);
    }

    void RemoveAll() { _Items.clear(); }

    auto begin() { return _Items.begin(); }
    auto end() { return _Items.end(); }
    auto begin() const { return _Items.begin(); }
    auto end() const { return _Items.end(); }

    bool operator==(const ZOLList& other) const { return _Items == other._Items; }

private:
    static int Offset(int index, int size)
    {
        if (index < 1 || index > size)
            ZOLRaiseRangeError(index, size);
        return index - 1;
    }

    std::vector<T> _Items;
};

using ZOLRawCollint = ZOLList<int>;
using ZOLRawCollfloat = ZOLList<float>;
using ZOLRawColldouble = ZOLList<double>;
