/*
 * Puts a race scene together from a shipped track: simulation, input, track, entity views, racers
 * and HUD. Later steps take what earlier ones return, so the order also carries data.
 * RegisterRaceScenes wraps the whole assembly in one builder per track and leaves it to the
 * content system to run it.
 */
#include "client/race_view/race_scene.h"

#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/game_play_service.h"
#include "client/race/input/input_manager.h"
#include "client/race/input/keyboard_input.h"
#include "client/race/input/touch_input.h"
#include "client/race/running/entity_view_updater.h"
#include "client/race/scene/check_gameplay_loaded_event.h"
#include "client/race/scene/map_data.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/race_view/entities/entity_views.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "client/race_view/track/track_scene.h"
#include "platform/engine/content/content.h"

namespace tandor {
namespace {

void AddSimulation(Object& scene, const ShippedTrack& track) {
    Object& root = *scene.AddChild("Simulation");
    const auto manager = root.Add<RaceSceneSimulationManager>();
    // The single-player and the multiplayer manager are both created, each on its own child
    // object; the choice between them is not made here.
    manager->singlePlayerBaseSimulationManager =
        root.AddChild("SinglePlayer")->Add<SinglePlayerBaseSimulationManager>();
    manager->multiplayerBaseSimulationManager = root.AddChild("Multiplayer")->Add<MultiplayerBaseSimulationManager>();
    root.Add<MapData>(track.Map());
    root.Add<GamePlayService>();
    root.Add<AIWinRateController>();
    root.Add<CheckGameplayLoadedEvent>();
}

void AddInput(Object& scene) {
    Object& root = *scene.AddChild("Input");
    const auto manager = root.Add<InputManager>();
    const auto touch = root.Add<TouchInput>();
    touch->characterInputController = root.Add<ScreenTouchDownController>();
    // Keyboard and touch are both offered on every platform, the keyboard first.
    manager->supportedInputs = {root.Add<KeyboardInput>(), touch};
}

}  // namespace

// Components are created in this order, and all have started before the game does.
void BuildRaceScene(Object& scene, const ShippedTrack& track) {
    AddSimulation(scene, track);
    AddInput(scene);

    // The racers take the track's fog material, so the track has to be built before them.
    const gfx::Material fog = AddTrack(scene, track);

    EntityViewUpdater& views = *scene.AddChild("Entities")->Add<EntityViewUpdater>();
    AddEntityViews(views);
    AddRacers(scene, views, fog);

    AddHud(scene);
}

void RegisterRaceScenes(const Template& addTools) {
    RegisterDrivonContent();
    for (const ShippedTrack& track : SHIPPED_TRACKS) {
        Content::Register(std::string(track.scene),
                          [&track, addTools](Object& scene) {
                              // The track is captured by reference and must outlive the builder,
                              // which holds for an element of SHIPPED_TRACKS; addTools is copied,
                              // as the parameter may be gone when the builder runs.
                              BuildRaceScene(scene, track);
                              // An empty template means a scene without tools.
                              if (addTools) addTools(scene);
                          },
                          {std::string(track.folder)});
    }
}

}  // namespace tandor
