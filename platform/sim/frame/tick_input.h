#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/values/handles.h"

namespace tandor::sim {

class SimBitStream;

constexpr int TICKS_PER_SECOND = 60;

/// A player's buttons for one tick, packed by the game. Zero is what a slot gets when nobody answers for it.
using InputBits = std::uint64_t;

/// One command in its wire form, stored in place so that passing a tick around allocates nothing. Empty for none.
class CommandBytes {
public:
    static constexpr std::size_t CAPACITY = 63;

    CommandBytes() = default;

    /// Throws `SimError` for more than `CAPACITY` bytes.
    explicit CommandBytes(std::span<const std::uint8_t> bytes);

    bool IsEmpty() const { return _size == 0; }
    std::span<const std::uint8_t> Span() const { return {_bytes.data(), _size}; }
    void Serialize(SimBitStream& stream);

    bool operator==(const CommandBytes&) const = default;

private:
    std::uint8_t _size = 0;
    std::array<std::uint8_t, CAPACITY> _bytes{};
};

/// All that one player contributes to one tick.
struct PlayerTick {
    static constexpr std::size_t MAX_RECORD_BYTES = 8192;

    bool present = false;
    InputBits input = 0;
    CommandBytes command;

    /// The player's set-up record, in the one tick in which it takes effect.
    std::vector<std::uint8_t> record;

    /// Presence and input take one bit while they are those of `previous`, which both sides must agree on.
    void Serialize(SimBitStream& stream, const PlayerTick& previous);

    bool operator==(const PlayerTick&) const = default;
};

/// All that reaches the simulation from outside in one tick, by slot number.
using TickInput = std::array<PlayerTick, MAX_PLAYERS>;

/// Takes three bytes for a tick in which nothing changes. Reading throws `CorruptData`.
void SerializeTick(SimBitStream& stream, TickInput& tick, const TickInput& previous);

}  // namespace tandor::sim
