#pragma once

#include <functional>
#include <string>

#include "platform/base/clock.h"
#include "sandbox/http/message.h"

namespace tandor::sandbox {

constexpr int DEFAULT_PORT = 47800;
constexpr int DEFAULT_RELAY_PORT = 47810;

/// What a ghost opponent must be started with.
struct GhostOrder {
    std::string tandorId;
    std::string arenaId;
    std::string apiKey;
};

/// How a sandbox is set up. Its clock and functions are used on the server's threads.
struct Options {
    std::string stateFolder;
    std::string buildFolder;  ///< Holds data/, served/ and sandbox-data/. Left empty, it is found from the program.
    int port = DEFAULT_PORT;  ///< 0 takes a free one.
    /// The relay's name server. Its regions take the ports after it; with 0, all take free ones.
    int relayPort = DEFAULT_RELAY_PORT;

    const Clock* clock = &Clock::System();

    /// What the relay's rooms keep time by. The relay sleeps on it between passes, so it is apart from `clock`, which
    /// a test may move by hand.
    Clock* relayClock = &Clock::System();

    /// Called while the state is locked, so it must not call back. False when no ghost can start now, which refuses
    /// the request. Left empty, ghost requests are refused.
    std::function<bool(const GhostOrder&)> launchGhost;

    /// Sees every request, after its work is done and before its answer leaves.
    std::function<void(const Exchange&)> observe;
};

}  // namespace tandor::sandbox
