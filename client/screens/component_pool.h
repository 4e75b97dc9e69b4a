#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/objects/object.h"

namespace tandor {

/// Reusable instances of one template under one parent, each handled by its component `T`. The pool only grows.
template <class T>
class ComponentPool {
public:
    /// The template puts a `T` on the object that it is given.
    ComponentPool(Template itemTemplate, Ref<Object> parent, int defaultCount = 4)
        : _template(std::move(itemTemplate)), _parent(std::move(parent)) {
        for (int i = 0; i < defaultCount; ++i) AddNewItemInPool();
    }

    /// In the order in which they were taken.
    const std::vector<Ref<T>>& UsedItems() const { return _usedItems; }

    Ref<T> Take() {
        if (_notUsedItems.empty()) AddNewItemInPool();
        const Ref<T> item = _usedItems.emplace_back(_notUsedItems.back());
        _notUsedItems.pop_back();
        item->GetObject().SetActive(true);
        return item;
    }

    /// The item is the next one to be taken.
    void Release(Ref<T> item) {
        item->GetObject().SetActive(false);
        std::erase(_usedItems, item);
        std::erase(_notUsedItems, item);
        _notUsedItems.push_back(std::move(item));
    }

    void Release(std::vector<Ref<T>> items) {
        for (Ref<T>& item : items) Release(std::move(item));
    }

    /// Taking items again afterwards gives them in their order on screen.
    void ReleaseAll() {
        Release(_usedItems);
        std::ranges::sort(_notUsedItems, std::greater(),
                          [](const Ref<T>& item) { return item->GetObject().SiblingIndex(); });
    }

private:
    void AddNewItemInPool() {
        const Ref<Object> instance = _parent->AddChild(ClassName(typeid(T)), _template);
        instance->SetActive(false);
        _notUsedItems.push_back(instance->Get<T>());
    }

    Template _template;
    Ref<Object> _parent;
    std::vector<Ref<T>> _usedItems;
    std::vector<Ref<T>> _notUsedItems;
};

}  // namespace tandor
