#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace tandor {

/// Anything, under an id.
template <class T>
struct DatabaseItem {
    std::string id;
    T item;
};

/// A named list of items.
template <class T>
using ItemCollectionData = DatabaseItem<std::vector<DatabaseItem<T>>>;

/// The first item with that id, or null.
template <class T>
const T* FindItem(const std::vector<DatabaseItem<T>>& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &DatabaseItem<T>::id);
    return found == items.end() ? nullptr : &found->item;
}

/// The same across collections, in their order.
template <class T>
const T* FindInCollections(const std::vector<ItemCollectionData<T>>& collections, std::string_view id) {
    for (const ItemCollectionData<T>& collection : collections) {
        if (const T* item = FindItem(collection.item, id)) return item;
    }
    return nullptr;
}

template <class T>
std::optional<T> FoundOrLogged(const T* item, std::string_view id) {
    if (item) return *item;
    Log::Error("There no item in the database with id {0}", id);
    return std::nullopt;
}

/// Items by id. An unknown id is logged as an error.
template <class T>
struct TemplateDatabase {
    std::vector<DatabaseItem<T>> collection;

    std::optional<T> GetItem(std::string_view id) const { return FoundOrLogged(FindItem(collection, id), id); }
};

/// Items by id, in named collections. An unknown id is logged as an error.
template <class T>
struct TemplateCollectionDatabase {
    std::vector<ItemCollectionData<T>> collection;

    std::optional<T> GetItem(std::string_view id) const { return FoundOrLogged(FindInCollections(collection, id), id); }
};

}  // namespace tandor
