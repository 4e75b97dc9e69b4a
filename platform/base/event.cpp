#include "platform/base/event.h"

#include <algorithm>

namespace tandor::detail {

void ListenerList::Unsubscribe(const Tracked& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner.Get() == &owner; });
}

void ListenerList::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool ListenerList::HasListeners() const {
    return std::ranges::any_of(_listeners, [](const auto& listener) { return static_cast<bool>(listener->owner); });
}

void ListenerList::Add(Listener listener) {
    RemoveIf([](const Listener& other) { return !other.owner; });

    const auto same = [&](const auto& other) {
        return other->owner == listener.owner && other->method == listener.method;
    };
    if (listener.method != MethodId{} && std::ranges::any_of(_listeners, same)) return;
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void ListenerList::Remove(const Tracked& owner, const MethodId& method) {
    RemoveIf([&](const Listener& listener) { return listener.owner.Get() == &owner && listener.method == method; });
}

void ListenerList::ForEachCallback(const std::function<void(const void*)>& call) const {
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) {
        if (listener->owner) Guarded([&] { call(listener->callback.get()); });
    }
}

void ListenerList::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    std::erase_if(_listeners, [&](const auto& listener) {
        if (!matches(*listener)) return false;

        // A raise under way holds its own copy of the list, and skips listeners without an owner.
        listener->owner = nullptr;
        return true;
    });
}

}  // namespace tandor::detail
