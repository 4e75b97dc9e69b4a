#pragma once

#include <string>

#include "client/startup/start_scene.h"
#include "platform/engine/engine.h"

namespace tandor {

/// How a client is started.
struct ClientOptions {
    EngineOptions engine;
    /// Each profile is a player with storage of their own.
    std::string profile = "default";
    /// A JSON file whose members replace those of the `DEV` environment; none when empty.
    std::string environmentFile;
    Template startScene = BuildStartScene;
    /// Brings in the debug console, which its settings may still keep out of the build.
    bool debugConsole = false;
};

/// One run of the client: an engine whose first frame loads the start scene. Destroying it quits cleanly.
class Client : public Engine {
public:
    /// Throws, with the reason, when there is no display or a setting is malformed.
    explicit Client(const ClientOptions& options);
};

/// Runs a client until it quits, and gives the exit status. What stops it from starting is printed.
int RunClient(const ClientOptions& options);

}  // namespace tandor
