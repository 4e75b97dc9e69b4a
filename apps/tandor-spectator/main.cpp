#include <CLI/CLI.hpp>

#include "client/startup/client.h"
#include "client/startup/spectator/spectator_start_scene.h"

/// The spectator client, which watches the live events' races.
int main(int argc, char** argv) {
    tandor::ClientOptions options{.engine = {.display = tandor::DisplayMode::Window, .title = "Tandor spectator"},
                                  .profile = "spectator",
                                  .startScene = tandor::BuildSpectatorStartScene};

    CLI::App app{"Tandor's spectator: watch the live events' races."};
    app.add_option("--environment", options.environmentFile, "A JSON file to lay over the DEV environment");
    CLI11_PARSE(app, argc, argv);

    return tandor::RunClient(options);
}
