#pragma once

#include <concepts>
#include <map>
#include <typeindex>
#include <vector>

#include "client/screens/events/subscription.h"
#include "platform/base/callback.h"

namespace tandor {

/// What every notice on a bus derives from.
struct EventBase {};

/// Carries notices between parts of the interface that do not know each other. An event reaches the subscribers of
/// exactly its class.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    /// The event is only lent to the handler, which copies what it wants to keep.
    template <std::derived_from<EventBase> T, class Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) {
        const Callback<const T&> typed(owner, std::move(handler));
        return Add(typeid(T), {owner, [typed](const void* event) { typed(*static_cast<const T*>(event)); }});
    }

    /// Subscribing and disposing during a delivery count from the next one. A subscriber's exception is logged.
    template <std::derived_from<EventBase> T>
    void Publish(const T& event) {
        Deliver(typeid(T), &event);
    }

    struct Subscriber {
        Subscription subscription;
        Callback<const void*> handler;
    };

protected:
    virtual Subscription Add(std::type_index type, Callback<const void*> handler) = 0;
    virtual void Deliver(std::type_index type, const void* event) = 0;
};

/// A bus that lets debug views see who listens.
class IDebuggableEventBus : public IEventBus {
public:
    /// The subscribers of each event class, in the order they subscribed. One that has been disposed, or whose owner
    /// has gone, stays listed until its class is next published or subscribed to.
    virtual const std::map<std::type_index, std::vector<Subscriber>>& Subscriptions() const = 0;
};

class EventBus : public IDebuggableEventBus {
public:
    const std::map<std::type_index, std::vector<Subscriber>>& Subscriptions() const override { return _subscriptions; }

protected:
    Subscription Add(std::type_index type, Callback<const void*> handler) override;
    void Deliver(std::type_index type, const void* event) override;

private:
    std::vector<Subscriber>& LiveSubscribers(std::type_index type);

    std::map<std::type_index, std::vector<Subscriber>> _subscriptions;
};

/// Publishing from the event's side.
struct SimpleBusExtensions {
    template <std::derived_from<EventBase> T>
    static void Publish(const T& eventBase, IEventBus& eventBus) {
        eventBus.Publish(eventBase);
    }
};

/// The client's buses.
class EventStreams {
public:
    static IEventBus& UserInterface();
};

}  // namespace tandor
