#include "client/competition_view/leaderboards/leaderboard_look.h"

#include "client/app/remote_config/remote_configs.h"
#include "client/backend/backend_caches.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/theme.h"
#include "platform/engine/text/rich_text.h"

namespace tandor {

std::optional<LeaderboardLook> LeaderboardLook::Of(const LeaderboardRestAPI::Cycle& cycle) {
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    if (cycle.IsCampaign())
        return LeaderboardLook{"Stormfray", "PVP", sprites->GetSpriteById("stormfray_leaderboard"), theme::Violet};

    const std::string& arenaId = cycle.arenaId;
    const auto arena = ServiceLocator::Get<BackendCaches>()->TryGetArenaCatalog(arenaId);
    if (!arena) return std::nullopt;
    const ArenaUIConfig config = RemoteConfigs::Get<ArenaUIConfigs>().GetArenaUIData(arenaId).value_or(
        ArenaUIConfig{.ArenaUIItemTitle = arena->displayName});
    return LeaderboardLook{config.ArenaUIItemTitle, ToUpper(arena->game_mode),
                           sprites->GetSpriteById("isometric_" + arena->track_id),
                           ParseColor(config.ArenaUIItemBackgroundColorHex).value_or(Color{1, 0, 0, 1})};
}

std::optional<LeaderboardLook> LeaderboardLook::Of(const std::string& arenaId) {
    return Of(LeaderboardRestAPI::Cycle{.arenaId = arenaId});
}

}  // namespace tandor
