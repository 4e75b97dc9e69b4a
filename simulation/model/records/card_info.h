#pragma once

#include "simulation/model/records/player_id.h"

namespace tandor::sim {

class SimFrame;

/// One card in a race.
struct CardInfo {
    /// The `IntId` of its definition, or a pseudo id.
    std::int32_t CardId = 0;

    /// 0 or less marks an empty hand slot.
    std::int32_t UniqueId = 0;

    /// A stolen card keeps its owner.
    PlayerID Owner;
    QBoolean GeneratedBySimulation;
    QBoolean Stolen;

    bool operator==(const CardInfo&) const = default;

    SIM_RECORD(20, 131, CardId, UniqueId, Owner, GeneratedBySimulation, Stolen)
};

/// Makes card instances.
struct CardFactory {
    /// Draws the unique id from the frame's generator.
    static CardInfo GenerateCardInfo(SimFrame& frame, PlayerID ownerId, int cardId, bool generatedBySimulation);
};

}  // namespace tandor::sim
