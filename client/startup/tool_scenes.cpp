/*
 * Keeps the list of developer scenes and redirects the client's start to one of them. A name is
 * looked up in the list, and the options' start function is then wrapped, so that the ordinary
 * start still runs before the chosen scene is handed to the menu loader. Nothing is built until
 * that wrapped function is called.
 */
#include "client/startup/tool_scenes.h"

#include <cstdio>
#include <vector>

#include "client/app/settings/environment_settings_provider.h"
#include "client/devtools/auto_connect/ui_auto_connect.h"
#include "client/devtools/scenes/drivons_test_scene.h"
#include "client/devtools/scenes/tool_scene_layouts.h"
#include "client/devtools/test_track/test_track_scene.h"
#include "client/startup/client.h"
#include "client/startup/menu_assets_loader_manager.h"

namespace tandor {
namespace {

/// The status of a command line that cannot be followed.
constexpr int REFUSED = 2;

const std::vector<ToolScene>& Catalogue() {
    // Built on first use and never changed afterwards, so the span and the pointers given out stay
    // valid while the program runs.
    static const std::vector<ToolScene> scenes{
        {"DrivonsTestScene", BuildDrivonsTestScene, "assemble a racer from its parts, and save it"},
        {"TestTrack", BuildTestTrackLoaderScene, "race on the test track, and put chosen cards into the hand"},
        {"AutoConnect", BuildAutoConnectScene, "join or open a relay room, and race whoever else is in it"},
        {"PolycountBenchmark", BuildPolycountScene, "count the triangles of walking racers"},
        {"LoadBenchmark", BuildLoadBenchmarkScene, "spawn racers and lights, and watch the frame time"},
        {"LineFollowSample", BuildLineFollowScene, "a racer that walks along a drawn line"},
        {"Loader", BuildLoaderScene, "download scenes and swap them, with a progress bar"},
        {"PathSample", BuildPathScene, "a spline of curves, a ball along it and an arrow at the pointer"},
        {"DebugConsoleDemo", BuildDebugConsoleDemoScene, "the debug console's roles and sample entries"},
    };
    return scenes;
}

}  // namespace

std::span<const ToolScene> ToolScenes() {
    return Catalogue();
}

const ToolScene* FindToolScene(std::string_view name) {
    for (const ToolScene& scene : Catalogue()) {
        // The match is exact, case included: "testtrack" does not find "TestTrack".
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

std::optional<int> UseToolScene(std::string_view name, ClientOptions& options) {
    // Checked before the name, so a production build does not print the list either.
    if (EnvironmentSettingsProvider::GetEnvironment() == EnvironmentKind::PROD) {
        std::fprintf(stderr, "The tool scenes are for developers: this is a production build, which has none.\n");
        return REFUSED;
    }
    const ToolScene* scene = FindToolScene(name);
    if (!scene) {
        // A string_view need not end in a zero byte, so the length goes along as the precision,
        // which printf expects as an int.
        std::fprintf(stderr, "There is no tool scene '%.*s'. The tool scenes are:\n", static_cast<int>(name.size()),
                     name.data());
        for (const ToolScene& known : Catalogue()) {
            std::fprintf(stderr, "  %-24s %s\n", known.name.c_str(), known.summary.c_str());
        }
        return REFUSED;
    }

    // The capture copies the earlier start function before the assignment replaces it; a reference
    // to options.startScene would make the new function call itself. The scene pointer may be kept
    // because it points into the static list.
    options.startScene = [start = options.startScene, scene](Object& root) {
        // Must come first: the ordinary start is what puts the MenuAssetsLoaderManager, looked up
        // next, into the scene.
        start(root);
        const auto menu = root.GetInChildren<MenuAssetsLoaderManager>(Search::All);
        menu->toolSceneName = scene->name;
        menu->toolScene = scene->build;
    };
    return std::nullopt;
}

}  // namespace tandor
