#pragma once

#include "client/race_view/hud/log/action_logs_config.h"
#include "simulation/model/sim_frame.h"

namespace tandor {

/// Writes the sentences of the action log as rich text. Names go in as they are given.
class LogTextFormatter {
public:
    /// Throws for a table of verbs with a repeated type.
    explicit LogTextFormatter(ActionLogsConfig config);

    /// As plain text; empty for nobody.
    std::string GetPlayerName(const sim::SimFrame& frame, sim::PlayerSlot slot) const;
    /// A player's handle; without the players' records, whether it is this client's player.
    std::string GetMultiplayerName(const sim::RuntimePlayer& player) const;
    /// As `GetPlayerName`, but a spectator hears every player spoken of as "yourself".
    std::string GetPlayerReflexive(const sim::SimFrame& frame, sim::PlayerSlot slot) const;
    std::string GetMultiplayerReflexive(const sim::RuntimePlayer& player) const;
    /// Empty for nobody.
    static std::vector<int> GetPlayerDeck(const sim::SimFrame& frame, sim::PlayerSlot slot);

    /// As a colour tag takes it; the highlight for a faction that has no colour of its own.
    std::string GetFactionColor(sim::EFactionTypes faction) const;

    std::string GetAction(sim::EEffectTypeBehavior effectType) const;

    std::string GetLogText(const std::string& actionPlayer, const std::string& targetPlayer, const sim::CardData& card,
                           sim::EEffectTypeBehavior main, std::string_view extraTextBeforeIcon = {}) const;
    std::string GetReactionLogText(const std::string& actionPlayer, const std::string& targetPlayer,
                                   const sim::CardData& card, sim::EEffectTypeBehavior main) const;

    std::string CreateEndLapText(const std::string& name) const;
    std::string CreateBotDeadText(const std::string& name) const;
    static std::string CreateReactionText(const std::string& name, std::string_view effectType);
    static std::string CreateMovementCollisionText(const std::string& name, std::string_view effectValue,
                                                   std::string_view effectType);

private:
    const ActionLogsConfig::PronounNameData& DefaultsFor(const sim::RuntimePlayer* player, sim::PlayerSlot slot) const;
    std::string ReflexiveOf(const sim::RuntimePlayer& player, sim::PlayerSlot slot) const;
    bool Hurts(sim::EEffectTypeBehavior effectType) const;

    ActionLogsConfig _actionLogsConfig;
    ActionLogsConfig::Verbs _effectToLogActionDict;
};

}  // namespace tandor
