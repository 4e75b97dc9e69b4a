/*
 * Builds the relay's connection settings and hands out the network to connect over. UseNetwork can
 * override the network and the name server; both are read on each call, so a change reaches only
 * what is asked for afterwards.
 */
#include "client/race/relay/relay_settings.h"

#include <charconv>

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "platform/base/run_local.h"
#include "platform/relay/enet_network.h"

namespace tandor {
namespace {

struct Networks {
    std::unique_ptr<relay::Network> udp;
    // Borrowed from the caller of UseNetwork, unlike udp, which is owned here.
    relay::Network* chosen = nullptr;
    std::optional<relay::Address> nameServer;
};

RunLocal<Networks> networks;

/// "host:port"; an empty address for anything else, which the client refuses to connect to.
relay::Address ParseAddress(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return {};
    int port = 0;
    const char* end = text.data() + text.size();
    // The digits must run to the end of the text, so "relay:50x" is refused. A missing or
    // overflowing number leaves port at 0 and fails the range check, as 70000 does.
    if (std::from_chars(text.data() + colon + 1, end, port).ptr != end || port <= 0 || port > 65535) return {};
    return {text.substr(0, colon), port};
}

}  // namespace

relay::ClientSettings RelaySettings::Project() {
    relay::ClientSettings settings{.appVersion = APP_VERSION,
                                   .playerTtlSeconds = PLAYER_TTL_SECONDS,
                                   .emptyRoomTtlSeconds = EMPTY_ROOM_TTL_SECONDS};
    if (const auto environment = ServiceLocator::TryGet<EnvironmentSettingsProvider>()) {
        settings.nameServer = ParseAddress(environment->Services().RelayNameServer);
        settings.appId = environment->GetPhotonAppid();
    }
    // Applied last, so that it wins over the environment.
    if (networks->nameServer) settings.nameServer = *networks->nameServer;
    return settings;
}

relay::Network& RelaySettings::Network() {
    if (networks->chosen) return *networks->chosen;
    // Made on first use and kept, so clients on UDP share one network.
    if (!networks->udp) networks->udp = relay::MakeEnetNetwork();
    return *networks->udp;
}

void RelaySettings::UseNetwork(relay::Network* network, std::optional<relay::Address> nameServer) {
    networks->chosen = network;
    networks->nameServer = std::move(nameServer);
}

}  // namespace tandor
