#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace tandor {

/// A small map that keeps its entries in the order in which they were added. It is spelled like the standard maps,
/// but a lookup walks the entries, and adding one may move the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return begin() + IndexOf(key); }
    auto find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) < size(); }

    Value& at(const Key& key) { return _entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return _entries.at(IndexOf(key)).second; }

    Value& operator[](const Key& key) {
        const std::size_t index = IndexOf(key);
        if (index == size()) _entries.emplace_back(key, Value{});
        return _entries[index].second;
    }

    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        _entries.erase(found);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::size_t IndexOf(const Key& key) const {
        std::size_t index = 0;
        while (index < size() && !(_entries[index].first == key)) ++index;
        return index;
    }

    std::vector<value_type> _entries;
};

}  // namespace tandor
