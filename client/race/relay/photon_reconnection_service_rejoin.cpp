#include "client/app/service_locator.h"
#include "client/backend/race_backend.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/spectator/spectate_service.h"

namespace tandor {

// Once the internet is back, the backend says whether the race still runs, and so whether it is worth rejoining.
Routine PhotonReconnectionService::TryToReconnect() {
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) co_return Recover();

    const auto backend = ServiceLocator::Get<RaceBackend>();
    const auto answer = co_await backend->CheckRaceReconnection(ServiceLocator::Get<MatchmakingService>()->MatchId());
    // The player may have left while the backend was asked.
    if (!_recovering) co_return;
    if (answer.Success) co_return Recover();

    _recovering = false;
    StopListeningToRoom();
    if (const auto race = ServiceLocator::TryGet<RaceSceneSimulationManager>()) {
        Log::Info(
            "[PhotonReconnectionService:IConnectionCallbacks]::TryToReconnect()::The race has finished. Sending "
            "the player to the main menu.");
        race->ShutDownAllAndReturnToMenu();
    } else {
        MatchLostOutsideRace.Raise();
    }
}

}  // namespace tandor
