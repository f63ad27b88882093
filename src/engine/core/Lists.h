#pragma once

#include <algorithm>
#include <vector>

/// The everyday questions asked of a list.
namespace Brindlecove::Engine {

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

/// The position of the first equal entry, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// A copy of the first entry that passes the test, or an empty value (none, for a list of handles).
template <class List, class Test>
typename List::value_type FirstWhere(const List& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? typename List::value_type{} : *found;
}

/// Returns whether the value was missing.
template <class T, class Value>
bool AddUnique(std::vector<T>& list, const Value& value) {
    if (Contains(list, value))
        return false;
    list.emplace_back(value);
    return true;
}

/// Returns whether there was an entry to remove.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

/// Drops the handles that read as none.
template <class T>
void RemoveNone(std::vector<T>& list) {
    std::erase_if(list, [](const T& entry) { return !entry; });
}

}
