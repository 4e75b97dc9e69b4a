#include <CLI/CLI.hpp>

#include "client/startup/client.h"
#include "client/startup/tool_scenes.h"

int main(int argc, char** argv) {
    tandor::ClientOptions options{.engine = {.display = tandor::DisplayMode::Window}, .debugConsole = true};

    CLI::App app{"Tandor, the racing card game."};
    app.add_option("--profile", options.profile, "Play as another player, with storage of their own");
    app.add_option("--environment", options.environmentFile, "A JSON file to lay over the DEV environment");
    std::string scene;
    app.add_option("--scene", scene, "Start a developer's tool scene in place of the menu; not in production builds");
    CLI11_PARSE(app, argc, argv);

    if (!scene.empty()) {
        if (const auto refused = tandor::UseToolScene(scene, options)) return *refused;
    }

    return tandor::RunClient(options);
}
