#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/relay/wire.h"

namespace tandor::relay {

/// The game that a room's members play: one adopted set-up record, a slot for each racer, and the tick clock, which
/// finalises every tick at its deadline with what has arrived and never waits for anyone.
class RoomGame {
public:
    /// How many commands of one player may wait for a tick.
    static constexpr std::size_t MAX_WAITING_COMMANDS = 64;
    /// How far ahead of the clock input is taken.
    static constexpr int MAX_TICKS_AHEAD = 600;

    bool IsStarted() const { return _started; }
    const sim::Bytes& Config() const { return _config; }

    /// Adopts the first record that any member sends. A racer gets the next free slot, or the one that its user id had.
    std::optional<sim::PlayerSlot> Seat(const std::string& userId, bool racer, sim::ByteSpan config, double now);
    std::optional<sim::PlayerSlot> SlotOf(const std::string& userId) const;

    /// The tick that the clock has reached, which may not be final yet.
    int ClockTick(double now) const;
    int LastFinalTick() const { return static_cast<int>(_history.size()); }

    /// The final ticks, from tick 1.
    const std::vector<sim::TickInput>& History() const { return _history; }

    /// What a player sends, stamped with the slot of the connection that it came by. False for what is refused.
    bool TakeInputs(sim::PlayerSlot slot, const wire::Inputs& inputs);
    bool TakeCommand(sim::PlayerSlot slot, const wire::Command& command);
    bool TakeRecord(sim::PlayerSlot slot, const wire::Record& record);

    /// Finalises every tick whose deadline has come; `present` flags the slots whose players are connected.
    /// Returns how many ticks became final.
    int Advance(double now, std::bitset<sim::MAX_PLAYERS> present);

private:
    struct Waiting {
        int tick = 0;
        sim::CommandBytes command;
    };

    /// What has arrived for one slot and is not final yet.
    struct Inbox {
        std::map<int, sim::InputBits> inputs;
        std::deque<Waiting> commands;
        std::optional<wire::Record> record;
        bool recordTaken = false;
    };

    sim::PlayerTick Finalise(int tick, int slot, bool present);

    bool _started = false;
    double _startSeconds = 0;
    sim::Bytes _config;
    std::vector<std::string> _seats;
    std::array<Inbox, sim::MAX_PLAYERS> _inboxes;
    std::vector<sim::TickInput> _history;
};

}  // namespace tandor::relay
