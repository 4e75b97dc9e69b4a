#pragma once

#include "platform/sim/values/handles.h"

namespace tandor::sim {

/// The player that a racer or a record belongs to. It stands in for a `PlayerSlot` wherever one is expected.
struct PlayerID {
    static constexpr ComponentId COMPONENT{.index = 16};

    PlayerSlot PlayerRef;

    constexpr PlayerID(PlayerSlot player = {}) : PlayerRef(player) {}
    constexpr operator PlayerSlot() const { return PlayerRef; }

    constexpr int Index() const { return PlayerRef.Index(); }
    constexpr bool IsValid() const { return PlayerRef.IsValid(); }
    std::string ToString() const { return PlayerRef.ToString(); }

    constexpr bool operator==(const PlayerID&) const = default;
    constexpr bool operator==(PlayerSlot player) const { return PlayerRef == player; }

    SIM_RECORD(4, 421, PlayerRef)
};

}  // namespace tandor::sim
