/*
 * Takes a fresh player through what a match needs, the sign-in, the arena's tournament, the
 * multiplayer mode and the region list, and then brings in the ghost. EnterTheArena comes first,
 * since the matchmaking overlay that SendInTheGhost opens relies on that state.
 */
#include "tests/journeys/race/ghost_journey.h"

#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/race/game_manager.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor::test {

SandboxPlayer GhostJourney::EnterTheArena() {
    const SandboxPlayer player = SignIn();
    sandbox.StartTournament(player.id, ARENA);
    const auto backend = ServiceLocator::Get<BEServicesManager>();
    bool tournamentRead = false;
    backend->GetActiveTournament(ARENA, {listener, [&] { tournamentRead = true; }});
    driver.WaitUntil([&] { return tournamentRead; }, "the tournament");
    backend->SetArenaID(ARENA);
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    ServiceLocator::Get<GameManager>()->SelectMap(ARENA);
    driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the regions");
    return player;
}

std::optional<pid_t> GhostJourney::SendInTheGhost() {
    const auto pid = launcher.Launch({.tandorId = GHOST, .arenaId = ARENA, .apiKey = sandbox.Setting("GhostApiKey")});
    // The search opens only for a ghost that was launched; otherwise the caller gets an empty
    // value and can stop at once.
    if (pid) TandorScreenManager::Open<MatchmakingOverlay>(MatchmakingOverlayContext{{listener, [] {}}});
    return pid;
}

}  // namespace tandor::test
