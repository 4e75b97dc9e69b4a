#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "platform/relay/relay_client.h"
#include "platform/sim/session/tick_source.h"

namespace tandor::relay {

/// The ticks of a room's game, as the relay server finalises them, with the local player's input sent ahead of time.
///
/// The server keeps the clock. This source estimates it from the final ticks and the round trip, and runs the local
/// prediction half a round trip and a margin ahead of it, so that input arrives before its tick's deadline.
class RelayTickSource final : public sim::TickSource, private GameListener {
public:
    /// Beyond half the round trip, for the jitter of the way there.
    static constexpr double MARGIN_SECONDS = 0.03;
    /// How many unconfirmed inputs each packet repeats, so that a lost one costs nothing.
    static constexpr int MAX_REPEATED_INPUTS = 32;

    /// Listens to the client's room game until destroyed. The client must outlive it.
    explicit RelayTickSource(RelayClient& client);
    ~RelayTickSource() override;

    /// Joins the room's game with a set-up record; the server adopts the first that any member sends. A spectator gets
    /// no slot. False when the client is not in a room.
    bool Start(sim::ByteSpan config, bool racer = true);

    /// The adopted record and this client's slot (none for a spectator): the session can be made now.
    std::function<void(sim::ByteSpan config, sim::PlayerSlot slot)> GameStarted;

    sim::PlayerSlot Slot() const { return _slot; }
    const sim::Bytes& Config() const { return _config; }

    /// The tick that the server is thought to have reached.
    double ServerTick() const;
    int LastFinalTick() const { return _nextFinal - 1; }

    void Advance(double seconds) override;
    int TargetTick() const override;
    void Submit(int tick, const sim::TickInput& local) override;
    bool Take(int tick, sim::TickInput& confirmed) override;
    void ReportChecksum(int tick, std::uint64_t checksum) override;

private:
    void OnGameMessage(const wire::Message& message) override;
    void Sample(int serverTick);
    void SendInputs();

    RelayClient& _client;
    bool _started = false;
    sim::PlayerSlot _slot;
    sim::Bytes _config;

    double _seconds = 0;
    std::optional<double> _offsetTicks;
    /// Frames are counted by `Advance`; the readings of the clock in the frame last sampled, and the estimate before.
    long _frames = 0;
    long _sampledFrame = -1;
    double _frameSample = 0;
    std::optional<double> _offsetBeforeFrame;

    std::deque<sim::TickInput> _finals;
    int _nextFinal = 1;
    /// The last tick that the server has said is final; after a rejoin, ticks up to it are still on their way.
    int _knownFinal = 0;
    std::map<int, sim::InputBits> _unconfirmed;
};

}  // namespace tandor::relay
