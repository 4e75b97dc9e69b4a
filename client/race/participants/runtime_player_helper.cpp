/*
 * Builds the simulation's player record from a participant's id, slot, deck and racer data. The
 * same statistics step serves humans and bots, since only the id decides which of them the record
 * describes.
 */
#include "client/race/participants/runtime_player_helper.h"

namespace tandor {

sim::RuntimePlayer RuntimePlayerHelper::GetLocalRuntimePlayerData(const std::string& playfabId, const BotData& botData,
                                                                  sim::PlayerSlot playerRef,
                                                                  std::optional<std::vector<int>> deckCardsIds) {
    // A deck that was not given stays absent in the record, which differs from an empty deck.
    sim::RuntimePlayer player{.isBot = playfabId == AI_PLAYER_ID,
                              .selectedDeckCardIDs = std::move(deckCardsIds),
                              .playfabId = playfabId,
                              .playerRef = playerRef.Index(),
                              .FactionType = botData.FactionType()};
    SetBotStatistics(player, botData);
    return player;
}

void RuntimePlayerHelper::SetBotStatistics(sim::RuntimePlayer& player, const BotData& botData) {
    // These floats become the simulation's fixed-point numbers here, while durability is copied
    // without that conversion.
    player.acceleration = sim::Fixed::FromFloat(botData.Acceleration);
    player.maxSpeed = sim::Fixed::FromFloat(botData.MaxSpeed);
    player.willpower = sim::Fixed::FromFloat(botData.Willpower);
    player.durability = botData.Durability;
}

}  // namespace tandor
