#pragma once

#include "platform/sim/frame/sim_event.h"

namespace tandor::sim {

class SimFrame;
class SimGame;

namespace detail {

SimGame& GameOf(const SimEvent& event);
const SimFrame& FrameOf(const SimEvent& event);
void Attach(SimEvent& event, SimGame& game);

}  // namespace detail

/// The base of the race's events. Components in a payload are copies, taken when the event was raised.
template <int Number, std::uint32_t Seed, EventFlags Extra = EventFlags::None>
struct RaceEvent : SimEvent {
    static constexpr int ID = Number;
    static constexpr std::uint32_t HASH_SEED = Seed;
    static constexpr EventFlags FLAGS = EventFlags::Server | EventFlags::Client | Extra;

    SimGame& Game() const { return detail::GameOf(*this); }

    /// The frame that raised the event. Resolve the payload's lists here: the verified frame may not have them yet.
    const SimFrame& Frame() const { return detail::FrameOf(*this); }

    /// For an event that the client makes itself, as if the game's verified frame had raised it.
    void SetGame(SimGame& game) {
        Id = ID;
        detail::Attach(*this, game);
    }
};

}  // namespace tandor::sim
