#pragma once

#include "client/content/racers/bot_data.h"
#include "platform/sim/values/handles.h"
#include "simulation/model/setup/runtime_player.h"

namespace tandor {

/// Turns a participant into the record that the simulation receives.
class RuntimePlayerHelper {
public:
    /// The id of the AI opponent in a single-player race.
    static constexpr const char* AI_PLAYER_ID = "C-Bot";

    static sim::RuntimePlayer GetLocalRuntimePlayerData(const std::string& playfabId, const BotData& botData,
                                                        sim::PlayerSlot playerRef,
                                                        std::optional<std::vector<int>> deckCardsIds);

    static void SetBotStatistics(sim::RuntimePlayer& player, const BotData& botData);
};

}  // namespace tandor
