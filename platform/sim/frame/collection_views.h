#pragma once

#include <type_traits>

#include "platform/sim/frame/collection_store.h"

namespace tandor::sim {

/// The elements of a `FrameList` in one frame; read-only when `T` is const. A null or freed list reads as empty.
///
/// The view follows the list as it grows. References and iterators do not: they go on showing the old elements until
/// the end of the tick.
template <class T>
class ListView {
public:
    using value_type = std::remove_const_t<T>;
    using Store = std::conditional_t<std::is_const_v<T>, const CollectionStore, CollectionStore>;

    ListView(Store& store, FrameList<value_type> list) : _store(&store), _handle(list.Ptr) {}

    int size() const { return static_cast<int>(Elements().size()); }
    bool empty() const { return size() == 0; }
    T* begin() const { return Elements().data(); }
    T* end() const { return begin() + size(); }

    /// Throws `SimError` for an index outside the list.
    T& operator[](int index) const {
        const std::span<T> elements = Elements();
        if (static_cast<std::size_t>(index) >= elements.size()) throw SimError("An index lies outside its list");
        return elements[index];
    }

    /// The first match, or null.
    template <class Predicate>
    T* FindIf(Predicate matches) const {
        for (T& element : *this) {
            if (matches(element)) return &element;
        }
        return nullptr;
    }

    bool Contains(const value_type& value) const {
        return FindIf([&](const T& element) { return element == value; }) != nullptr;
    }

    T& Add(const value_type& value) const {
        Resize(size() + 1);
        return end()[-1] = value;
    }

    void Insert(int index, value_type value) const {
        if (index < 0 || index > size()) throw SimError("An index lies outside its list");
        Add(value);
        for (T* place = end() - 1; place > begin() + index; --place) *place = place[-1];
        begin()[index] = value;
    }

    /// Keeps the order of the others, as every removal does.
    void RemoveAt(int index) const {
        const T* removed = &(*this)[index];
        RemoveIf([&](const T& element) { return &element == removed; });
    }

    /// Removes every match, and returns whether there was one.
    template <class Predicate>
    bool RemoveIf(Predicate matches) const {
        const std::span<T> elements = Elements();
        std::size_t kept = 0;
        for (const T& element : elements) {
            if (!matches(element)) elements[kept++] = element;
        }
        Resize(kept);
        return kept != elements.size();
    }

    void Clear() const { Resize(0); }

private:
    std::span<T> Elements() const { return _store->template Elements<T>(_handle); }
    void Resize(std::size_t count) const { _store->Resize(_handle, ElementType::Of<value_type>(), count); }

    Store* _store;
    std::uint32_t _handle;
};

/// The pairs of a `FrameDictionary` in one frame. A race's dictionaries are small, so keys are found by scanning.
template <class Entry>
class DictionaryView : ListView<Entry> {
    using List = ListView<Entry>;
    using Key = decltype(Entry::Key);
    using Value = decltype(Entry::Value);

public:
    using List::begin, List::end, List::size, List::empty, List::Clear, List::RemoveIf;
    using List::List;

    /// The key's value, or null.
    auto* Find(const Key& key) const {
        Entry* entry = this->FindIf([&](const Entry& candidate) { return candidate.Key == key; });
        return entry ? &entry->Value : nullptr;
    }

    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

    /// Adds a blank value when the key is new.
    Value& GetOrAdd(const Key& key) const {
        Value* value = Find(key);
        return value ? *value : this->Add({key, Value{}}).Value;
    }

    void Set(const Key& key, const Value& value) const { GetOrAdd(key) = value; }

    /// False, keeping the old value, when the key is there already.
    bool TryAdd(const Key& key, const Value& value) const {
        if (ContainsKey(key)) return false;
        this->Add({key, value});
        return true;
    }

    bool Remove(Key key) const {
        return RemoveIf([&](const Entry& entry) { return entry.Key == key; });
    }
};

template <class T>
constexpr bool IS_DICTIONARY_ENTRY = false;
template <class K, class V>
constexpr bool IS_DICTIONARY_ENTRY<DictionaryEntry<K, V>> = true;

template <class T>
using CollectionView = std::conditional_t<IS_DICTIONARY_ENTRY<std::remove_const_t<T>>, DictionaryView<T>, ListView<T>>;

}  // namespace tandor::sim
