/*
 * Works out how a leaderboard looks. The campaign has a fixed title, type and colour, while an
 * arena's come from the catalogue and the remote configuration, and both take their picture from
 * the sprite database.
 */
#include "client/competition_view/leaderboards/leaderboard_look.h"

#include "client/app/remote_config/remote_configs.h"
#include "client/backend/backend_caches.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/theme.h"
#include "platform/engine/text/rich_text.h"

namespace tandor {

std::optional<LeaderboardLook> LeaderboardLook::Of(const std::string& arenaId) {
    return arenaId.empty() ? Campaign() : Arena(arenaId);
}

std::optional<LeaderboardLook> LeaderboardLook::Of(const LeaderboardRestAPI::Cycle& cycle) {
    return cycle.IsCampaign() ? Campaign() : Arena(cycle.arenaId);
}

LeaderboardLook LeaderboardLook::Campaign() {
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    return {"Stormfray", "PVP", sprites->GetSpriteById("stormfray_leaderboard"), theme::Violet};
}

std::optional<LeaderboardLook> LeaderboardLook::Arena(const std::string& arenaId) {
    // The catalogue decides whether an arena exists; one that has just a configuration gets no
    // look.
    const auto arena = ServiceLocator::Get<BackendCaches>()->TryGetArenaCatalog(arenaId);
    if (!arena) return std::nullopt;
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    // An arena without a configuration is titled with its catalogue name, and its other settings
    // keep their defaults.
    const ArenaUIConfig config = RemoteConfigs::Get<ArenaUIConfigs>().GetArenaUIData(arenaId).value_or(
        ArenaUIConfig{.ArenaUIItemTitle = arena->ArenaName()});
    // A colour that cannot be parsed becomes opaque red.
    return LeaderboardLook{config.ArenaUIItemTitle, ToUpper(arena->GameMode()),
                           sprites->GetSpriteById("isometric_" + arena->GetTrackID()),
                           ParseColor(config.ArenaUIItemBackgroundColorHex).value_or(Color{1, 0, 0, 1})};
}

}  // namespace tandor
