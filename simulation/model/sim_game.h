#pragma once

#include <memory>

#include "platform/sim/session/session.h"
#include "simulation/model/sim_frame.h"

namespace tandor::sim {

class SimDispatcher;

/// A running race: the session, with the race's own frames, commands and player records.
class SimGame final : public Session {
public:
    /// Throws `SimError` for a set-up that cannot run. Without a dispatcher nobody is polled or told anything.
    SimGame(RaceSetup setup, std::shared_ptr<TickSource> source, SimDispatcher* dispatcher, SessionOptions options);

    const SimFrame& Verified() const { return static_cast<const SimFrame&>(VerifiedFrame()); }
    const SimFrame& Predicted() const { return static_cast<const SimFrame&>(PredictedFrame()); }

    /// Queues a command for a local player, of which each tick takes one. False when it was dropped.
    bool SendCommand(PlayerSlot player, const SimCommand& command);

    /// The same for the first local player.
    bool SendCommand(const SimCommand& command);

    /// Joins a local player to the race. The race keeps only the first record of a slot.
    bool SendPlayerData(PlayerSlot player, const RuntimePlayer& record);

private:
    void Announce(Stage stage) override;

    Ref<SimDispatcher> _listeners;
    SimBitStream _commandStream;
};

}  // namespace tandor::sim
