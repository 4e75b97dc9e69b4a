#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/sim/frame/sim_event.h"
#include "platform/sim/frame/tick_input.h"

namespace tandor::sim {

/// Asks for one local player's buttons in one tick. The input stays empty when nobody answers.
struct InputPoll {
    PlayerSlot Player;
    int Tick = 0;
    InputBits Bits = 0;

    template <class GameInput>
    void SetInput(const GameInput& input) {
        Bits = input.Pack();
    }
};

/// The client's subscriptions to a simulation. It exists apart from any session, so they outlast a restart.
class EventDispatcher : public Tracked {
public:
    Event<InputPoll&> PollInput;

    /// The verified frame has taken a step, whose events come next.
    Event<> TickVerified;

    /// The verdict on an event that is not synced, once its tick is verified.
    Event<const EventKey&> EventConfirmed;
    Event<const EventKey&> EventCancelled;

    /// `dispatcher.On<EventBotDead>().Subscribe(*this, &BotView::OnDead)`
    template <class E>
    Event<const E&>& On() {
        return ChannelFor<E>().listeners;
    }

    /// For a listener whose result the others read: it is called before all of `On`, whenever they subscribed.
    template <class E>
    Event<const E&>& OnFirst() {
        return ChannelFor<E>().firstListeners;
    }

    /// Subscribes for the next event of the type only.
    template <class E, class Owner, class Handler>
    void SubscribeOnce(Owner& owner, Handler handler) {
        On<E>().Subscribe(owner, [pending = Callback<const E&>(owner, std::move(handler))](const E& event) mutable {
            std::exchange(pending, nullptr)(event);
        });
    }

    /// Ends the owner's subscriptions to every type of simulation event.
    void UnsubscribeEvents(const Tracked& owner) {
        for (const auto& channel : _channels) {
            if (channel) channel->Unsubscribe(owner);
        }
    }

    void Publish(const SimEvent& event) const {
        if (event.Id < std::ssize(_channels) && _channels[event.Id]) _channels[event.Id]->Publish(event);
    }

private:
    struct Channel {
        virtual ~Channel() = default;
        virtual void Publish(const SimEvent& event) const = 0;
        virtual void Unsubscribe(const Tracked& owner) = 0;
    };

    template <class E>
    struct ChannelOf : Channel {
        Event<const E&> firstListeners;
        Event<const E&> listeners;

        void Publish(const SimEvent& event) const override {
            firstListeners.Raise(static_cast<const E&>(event));
            listeners.Raise(static_cast<const E&>(event));
        }

        void Unsubscribe(const Tracked& owner) override {
            firstListeners.Unsubscribe(owner);
            listeners.Unsubscribe(owner);
        }
    };

    template <class E>
    ChannelOf<E>& ChannelFor() {
        if (std::ssize(_channels) <= E::ID) _channels.resize(E::ID + 1);
        if (!_channels[E::ID]) _channels[E::ID] = std::make_unique<ChannelOf<E>>();
        return static_cast<ChannelOf<E>&>(*_channels[E::ID]);
    }

    std::vector<std::unique_ptr<Channel>> _channels;
};

}  // namespace tandor::sim
