#pragma once

#include <memory>
#include <string>

#include "platform/relay/relay_client.h"
#include "platform/relay/relay_tick_source.h"
#include "platform/relay/transport.h"
#include "simulation/model/sim_game.h"

namespace tandor::test {

/// Another machine on the relay, beside the client under test in the same process: a plain relay client over UDP
/// and, once its room starts the game, the shipped simulation of one player's racer with a two-card deck.
class RelayMachine {
public:
    RelayMachine();
    ~RelayMachine();

    /// Starts the relay's ticks, once, and sends this machine's set-up, as every player does; the room keeps the
    /// first. The race begins when the room starts the game.
    void StartTicks();
    bool TicksStarted() const { return _source != nullptr; }
    /// The slot that the room gave this machine.
    sim::PlayerSlot Slot() const { return _source->Slot(); }

    /// Whose racer the race is of.
    std::string playerId;
    std::unique_ptr<relay::Network> network;
    std::unique_ptr<relay::RelayClient> client;
    std::shared_ptr<sim::SimGame> game;

private:
    void Race(sim::ByteSpan config, sim::PlayerSlot slot);

    std::shared_ptr<relay::RelayTickSource> _source;
};

}  // namespace tandor::test
