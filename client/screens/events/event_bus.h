#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "client/screens/events/subscription.h"
#include "platform/base/callback.h"

namespace tandor {

/// Carries notices between parts of the interface that do not know each other. An event is any record, and reaches
/// the subscribers of exactly its class.
class EventBus {
public:
    /// The event is only lent to the handler, which copies what it wants to keep.
    template <class T, class Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) {
        const Callback<const T&> typed(owner, std::move(handler));
        return Add(typeid(T), {owner, [typed](const void* event) { typed(*static_cast<const T*>(event)); }});
    }

    /// Subscribing and disposing during a delivery count from the next one. A subscriber's exception is logged.
    template <class T>
    void Publish(const T& event) {
        Deliver(typeid(T), &event);
    }

private:
    struct Subscriber {
        Subscription subscription;
        Callback<const void*> handler;
    };

    Subscription Add(std::type_index type, Callback<const void*> handler);
    void Deliver(std::type_index type, const void* event);
    std::vector<Subscriber>& LiveSubscribers(std::type_index type);

    std::map<std::type_index, std::vector<Subscriber>> _subscriptions;
};

/// The client's buses.
class EventStreams {
public:
    static EventBus& UserInterface();
};

}  // namespace tandor
