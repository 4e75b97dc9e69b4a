/*
 * Keeps one list of subscribers per event type, in the order they subscribed; adding and
 * delivering both drop the dead entries first.
 */
#include "client/screens/events/event_bus.h"

#include "client/screens/framework/pooled_list.h"
#include "client/screens/framework/screen_manager_logger.h"
#include "platform/base/run_local.h"

namespace tandor {

Subscription EventBus::Add(std::type_index type, Callback<const void*> handler) {
    const Subscription subscription;
    LiveSubscribers(type).push_back({subscription, std::move(handler)});
    return subscription;
}

void EventBus::Deliver(std::type_index type, const void* event) {
    const std::vector<Subscriber>& live = LiveSubscribers(type);
    // Handlers may subscribe during the loop, which can reallocate the live list, so the loop
    // walks a copy. A subscriber disposed by an earlier handler is therefore still in this round.
    const PooledList<Subscriber> snapshot(live.begin(), live.end());
    for (const Subscriber& subscriber : snapshot) {
        try {
            subscriber.handler(event);
        } catch (...) {
            ScreenManagerLogger().LogException();
        }
    }
}

std::vector<EventBus::Subscriber>& EventBus::LiveSubscribers(std::type_index type) {
    // A type seen for the first time gets an empty list here.
    std::vector<Subscriber>& subscribers = _subscriptions[type];
    std::erase_if(subscribers, [](const Subscriber& each) { return each.subscription.IsDisposed() || !each.handler; });
    return subscribers;
}

IEventBus& EventStreams::UserInterface() {
    static RunLocal<EventBus> bus;
    return *bus;
}

}  // namespace tandor
