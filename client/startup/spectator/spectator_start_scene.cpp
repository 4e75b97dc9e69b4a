/*
 * Assembles the spectator client's first scene from the pieces that the player's scene also uses,
 * with a bootstrap, game manager and race loader of its own and without the loading view.
 */
#include "client/startup/spectator/spectator_start_scene.h"

#include "client/lobby/spectator/menu_spectator_scene.h"
#include "client/race/loading/load_race_helper_spectator.h"
#include "client/race/spectator/game_manager_spectator.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/spectator/multiplayer_spectator_view.h"
#include "client/startup/spectator/spectate_bootstrap.h"
#include "client/startup/start_scene.h"

namespace tandor {

void BuildSpectatorStartScene(Object& scene) {
    SpectateBootstrap& bootstrap = *scene.AddChild("Bootstrap")->Add<SpectateBootstrap>();
    bootstrap.menuScene = BuildMenuSpectatorScene;
    AddScreenServices(scene, bootstrap);
    // The addressable manager's variant is not named here, so it stays empty and the ordinary
    // component is added.
    AddGameServices(
        scene, bootstrap,
        {.gameManager = [](Object& object) -> Ref<GameManager> { return object.Add<GameManagerSpectator>(); },
         .loadRaceHelper = [](Object& object) -> Ref<LoadRaceHelper> {
             return object.Add<LoadRaceHelperSpectator>();
         }});

    // The menu template goes to the bootstrap and to this service, so the two must be changed
    // together.
    const Ref<SpectateService> spectate = scene.AddChild("SpectateService")->Add<SpectateService>();
    spectate->SpectatorViewEntityTemplate = BuildMultiplayerSpectatorView;
    spectate->MenuSpectatorScene = BuildMenuSpectatorScene;
}

}  // namespace tandor
