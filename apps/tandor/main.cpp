/*
 * Starts the game in a window with the debug console on. Defaults are set first, the command line
 * writes over them through bound references, and a named tool scene may then adjust the same
 * options before `RunClient` takes them. Help, a parsing error or a refused scene each end the
 * program with a status of their own.
 */
#include <string>

#include "apps/command_line/command_line.h"
#include "client/startup/client.h"
#include "client/startup/tool_scenes.h"

int main(int argc, char** argv) {
    tandor::ClientOptions options{.engine = {.display = tandor::DisplayMode::Window}, .debugConsole = true};

    tandor::CommandLine line{"Tandor, the racing card game."};
    line.Option("--profile", options.profile, "Play as another player, with storage of their own");
    line.Option("--environment", options.environmentFile, "A JSON file to lay over the DEV environment");
    std::string scene;
    line.Option("--scene", scene, "Start a developer's tool scene in place of the menu; not in production builds");
    if (const auto status = line.Parse(argc, argv)) return *status;

    if (!scene.empty()) {
        if (const auto refused = tandor::UseToolScene(scene, options)) return *refused;
    }

    return tandor::RunClient(options);
}
