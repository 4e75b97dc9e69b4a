/*
 * Starts the spectator client in a window, under a storage profile named in the code. The command
 * line can replace only the environment file, and it is read before `RunClient`, so a request for
 * help or a bad argument ends the program without starting the client.
 */
#include "apps/command_line/command_line.h"
#include "client/startup/client.h"
#include "client/startup/spectator/spectator_start_scene.h"

/// The spectator client, which watches the live events' races.
int main(int argc, char** argv) {
    tandor::ClientOptions options{.engine = {.display = tandor::DisplayMode::Window, .title = "Tandor spectator"},
                                  .profile = "spectator",
                                  .startScene = tandor::BuildSpectatorStartScene};

    tandor::CommandLine line{"Tandor's spectator: watch the live events' races."};
    line.Option("--environment", options.environmentFile, "A JSON file to lay over the DEV environment");
    if (const auto status = line.Parse(argc, argv)) return *status;

    return tandor::RunClient(options);
}
