#include <string>
#include <vector>

#include "client/race/ghost/ghost_command_line.h"
#include "client/startup/client.h"
#include "client/startup/ghost/ghost_start_scene.h"

/// The headless opponent: `tandor-ghost -tandorId ID -arenaId ARENA -ghostAPIKey KEY [--environment FILE]`. It races
/// once and quits, with status 0 only when its race has ended.
int main(int argc, char** argv) {
    const std::vector<std::string> words(argv, argv + argc);
    const tandor::CommandLineArguments arguments = tandor::ParseCommandLine(words);
    const auto environment = arguments.find("environment");

    tandor::ClientOptions options{
        .engine = {.display = tandor::DisplayMode::Headless, .title = "Tandor ghost"},
        .environmentFile = environment == arguments.end() ? "" : environment->second,
        .startScene = [words](tandor::Object& scene) { tandor::BuildGhostStartScene(scene, words); },
    };
    return tandor::RunClient(options);
}
