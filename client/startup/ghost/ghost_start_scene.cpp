/*
 * Assembles the scene around one BootstrapGhostAI, which both service builders receive.
 * AddGameServices is handed three factories: each adds a ghost variant to the object it is given
 * and returns it under the ordinary base type, so the shared wiring needs no ghost case.
 */
#include "client/startup/ghost/ghost_start_scene.h"

#include "client/app/content/addressable_manager.h"
#include "client/race/ghost/game_manager_ghost_ai.h"
#include "client/race/ghost/load_race_helper_ghost_ai.h"
#include "client/race/matchmaking/matchmaking_screen_live_event_callbacks.h"
#include "client/startup/ghost/bootstrap_ghost_ai.h"
#include "client/startup/start_scene.h"

namespace tandor {

void BuildGhostStartScene(Object& scene, const std::vector<std::string>& commandLine) {
    Bootstrap& bootstrap = *scene.AddChild("Bootstrap")->Add<BootstrapGhostAI>();
    AddScreenServices(scene, bootstrap);
    // The game manager's factory captures its own copy of the words, so it does not depend on how
    // long the caller's vector lives.
    AddGameServices(
        scene, bootstrap,
        {.addressableManager = [](Object& object) -> Ref<AddressableManager> {
             return object.Add<AddressableManagerGhostAI>();
         },
         .gameManager = [commandLine](Object& object) -> Ref<GameManager> {
             const Ref<GameManagerGhostAI> ghost = object.Add<GameManagerGhostAI>();
             ghost->commandLine = commandLine;
             // So that nothing is reported for it even before it has started.
             ghost->SetIsGhostAI(true);
             ghost->liveEventCallback = object.Add<MatchmakingScreenLiveEventCallbacks>();
             return ghost;
         },
         .loadRaceHelper = [](Object& object) -> Ref<LoadRaceHelper> { return object.Add<LoadRaceHelperGhostAI>(); }});
}

}  // namespace tandor
