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

    Ref<T> Take() {
        if (_notUsedItems.empty()) AddNewItemInPool();
        const Ref<T> item = _notUsedItems.back();
        _notUsedItems.pop_back();
        item->GetObject().SetActive(true);
        return item;
    }

private:
    void AddNewItemInPool() {
        const Ref<Object> instance = _parent->AddChild(ClassName(typeid(T)), _template);
        instance->SetActive(false);
        _notUsedItems.push_back(instance->Get<T>());
    }

    Template _template;
    Ref<Object> _parent;
    std::vector<Ref<T>> _notUsedItems;
};

}  // namespace tandor
