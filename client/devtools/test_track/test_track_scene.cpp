/*
 * Starts a single-player race on the test track in two steps. A loading scene fetches the track's
 * content in a coroutine, and only when that has succeeded does the race scene take its place,
 * with the debug menu and the test panels added to it.
 */
#include "client/devtools/test_track/test_track_scene.h"

#include "client/app/service_locator.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/devtools/test_track/test_track_ui_controller.h"
#include "client/kit/kit.h"
#include "client/race/game_manager.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race_view/race_scene.h"
#include "platform/base/log.h"
#include "platform/engine/content/content.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {
namespace {

constexpr const char* TEST_TRACK_SCENE = "TestTrack";

/// Fetches the test track's content, then replaces itself with the race on it.
class TestTrackLoader : public Component {
protected:
    void OnStart() override { Load(); }

private:
    Task<> Load() {
        // The mode is set before the race scene is built. Where no GameManager is registered, the
        // step is skipped.
        if (const auto game = ServiceLocator::TryGet<GameManager>()) game->SetMultiplayer(false);
        try {
            co_await Content::Load(std::string(TEST_TRACK.scene));
        } catch (const ContentError& error) {
            Log::Error("[TestTrackLoader] The test track cannot be fetched: {0}", error.what());
            // After a failed fetch the race is not loaded, and the loading scene stays on the
            // screen.
            co_return;
        }
        co_await Scenes::Load(TEST_TRACK_SCENE, BuildTestTrackScene);
    }
};

}  // namespace

void BuildTestTrackScene(Object& scene) {
    BuildRaceScene(scene, TEST_TRACK);
    AddDebugMenu(scene);
    // This has to follow BuildRaceScene, which must have put the manager into the scene: the
    // result is used without a check.
    scene.GetInChildren<RaceSceneSimulationManager>(Search::All)->joinsRaceAtBackend = false;
    AddTestTrackPanels(scene);
}

void BuildTestTrackLoaderScene(Object& scene) {
    Object& root = *scene.AddChild("Loading");
    root.Add<TestTrackLoader>();
    root.Add<ui::Canvas>();
    kit::Backdrop(root);
    kit::Spinner(root).At(Anchor::Center, {0, 60});
    kit::Text(root, "Fetching the test track...", theme::Strong).At(Anchor::Center, {0, -60});
}

}  // namespace tandor
