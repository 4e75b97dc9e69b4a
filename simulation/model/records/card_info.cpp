/*
 * Builds card instances for a given owner, leaving Stolen at its default.
 */
#include "simulation/model/records/card_info.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

CardInfo CardFactory::GenerateCardInfo(SimFrame& frame, PlayerID ownerId, int cardId, bool generatedBySimulation) {
    // Ids start at 100, so none can look like an empty hand slot.
    return {.CardId = cardId,
            .UniqueId = frame.Rng().Next(100, 1'000'000'000),
            .Owner = ownerId,
            .GeneratedBySimulation = generatedBySimulation};
}

}  // namespace tandor::sim
