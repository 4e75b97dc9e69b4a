/*
 * Subscribes screen changes to the events of three race services, so the services raise events and
 * this code alone names the screens. Each subscription is made with the service that raises the
 * event as its owner.
 */
#include "client/startup/race_screens.h"

#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/start_simulation_service.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void ConnectRaceScreens(LoadRaceHelper& loader, StartSimulationService& starter,
                        PhotonReconnectionService& reconnection) {
    // The opening task goes back through the reference argument, which lets the loader wait for
    // the screen before it goes on.
    loader.LoadStarted.Subscribe(loader,
                                 [](Task<>& shown) { shown = TandorScreenManager::OpenAsync<RaceLoadingScreen>(); });
    loader.LoadFailed.Subscribe(loader, [] { TandorScreenManager::Close<RaceLoadingScreen>(); });

    // The race that the players waited for in vain is off, and the lobby is where another one starts.
    starter.WaitingPlayersReleased.Subscribe(starter, [] {
        // Both race views are closed before the lobby opens, so neither is left over it.
        TandorScreenManager::Close<RaceLoadingScreen>();
        TandorScreenManager::Close<MatchmakingOverlay>();
        TandorScreenManager::Open<ArenaLobbyScreen>();
    });

    reconnection.MatchLostOutsideRace.Subscribe(reconnection, [] { SwitchToHome(); });
}

}  // namespace tandor
