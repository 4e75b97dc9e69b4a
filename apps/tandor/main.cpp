#include <CLI/CLI.hpp>

#include "client/app/startup/client.h"

int main(int argc, char** argv) {
    tandor::ClientOptions options{.engine = {.display = tandor::DisplayMode::Window}};

    CLI::App app{"Tandor, the racing card game."};
    app.add_option("--profile", options.profile, "Play as another player, with storage of their own");
    app.add_option("--environment", options.environmentFile, "A JSON file to lay over the DEV environment");
    CLI11_PARSE(app, argc, argv);

    return tandor::RunClient(options);
}
