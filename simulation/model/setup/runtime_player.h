#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_bit_stream.h"
#include "simulation/model/enums.h"

namespace tandor::sim {

/// The racer and the deck that a player joins a race with.
struct RuntimePlayer {
    bool isBot = false;

    /// None lets a bot take a random deck.
    std::optional<std::vector<std::int32_t>> selectedDeckCardIDs;
    std::optional<std::string> playfabId;

    /// The slot number from 0, as the sender knows it.
    std::int32_t playerRef = 0;
    Fixed acceleration;
    Fixed maxSpeed;
    Fixed willpower;
    Fixed durability;
    EFactionTypes FactionType{};

    void Serialize(SimBitStream& stream) {
        stream.SerializeAll(isBot, selectedDeckCardIDs, playfabId, playerRef, acceleration, maxSpeed, willpower,
                            durability, FactionType);
    }

    Bytes ToByteArray() const { return Encode(*this); }

    /// A player adds nothing to the configuration's log text.
    std::string Dump() const { return {}; }

    /// Throws `CorruptData`.
    static RuntimePlayer FromByteArray(ByteSpan bytes) { return Decode<RuntimePlayer>(bytes); }

    bool operator==(const RuntimePlayer&) const = default;
};

}  // namespace tandor::sim
