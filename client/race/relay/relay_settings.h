#pragma once

#include <memory>
#include <optional>

#include "platform/relay/relay_client.h"

namespace tandor {

/// The project's relay connection settings. The name server and the application id come from the environment; the
/// application version and both times-to-live are the project's own.
struct RelaySettings {
    static constexpr const char* APP_VERSION = "1.0";
    static constexpr int PLAYER_TTL_SECONDS = 30;
    static constexpr int EMPTY_ROOM_TTL_SECONDS = 60;

    /// A fresh copy, with the region left open. The name server is empty when the environment names none.
    static relay::ClientSettings Project();

    /// What the relay's clients connect over: UDP unless a test has put another network in.
    static relay::Network& Network();
    /// Null goes back to UDP. The network must outlive every client made on it. A name server given here is used in
    /// place of the environment's.
    static void UseNetwork(relay::Network* network, std::optional<relay::Address> nameServer = std::nullopt);
};

}  // namespace tandor
