/*
 * Fills the debug label in two steps: a placeholder at once, then the rating after the backend has
 * refreshed it.
 */
#include "client/lobby/arenas/player_arena_mmr_debug_visualizer.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/records/player_profile_data.h"

namespace tandor {

Task<> PlayerArenaMMRDebugVisualizer::Check() {
    const auto backend = ServiceLocator::Get<BEServicesManager>();
    // A copy, so the label and the lookup keep to the same arena even if the selection changes
    // during the wait.
    const std::string arenaId = backend->CurrentSelectedArena;
    // An arena that the catalogue lacks has no rating to show.
    const auto arena = backend->TryGetArenaCatalog(arenaId);
    const bool shows = arena && arena->IsPVP() && !ServiceLocator::Get<EnvironmentSettingsProvider>()->IsProduction();
    text->SetActive(shows);
    if (!shows) co_return;

    text->SetText(arenaId + ":\nMMR: ---");
    co_await backend->UpdatePlayerMMRData();

    const auto player = ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer();
    // Looked up after the refresh. A player without an entry for this arena gets "--no mmr--" and
    // not a zero.
    const auto rating = player->playerMMR.find(arenaId);
    text->SetText(rating == player->playerMMR.end() ? arenaId + ":\nMMR: --no mmr--"
                                                    : Format("{0}:\nMMR:{1}", arenaId, rating->second));
}

}  // namespace tandor
