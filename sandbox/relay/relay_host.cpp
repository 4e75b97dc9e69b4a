/*
 * Turns the sandbox's relay options into those of a relay server, and keeps that server running
 * for as long as the host object lives.
 */
#include "sandbox/relay/relay_host.h"

#include "platform/relay/relay_server.h"

namespace tandor::sandbox {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

relay::RelayServerOptions ServerOptions(const RelayHostOptions& options) {
    relay::RelayServerOptions server{
        .host = LOOPBACK, .nameServerPort = options.nameServerPort, .clock = options.clock};
    server.checkCredential = options.checkCredential;
    int port = options.nameServerPort;
    // With a name server on 47810, "eu" gets 47811 and "us" 47812. With 0, each region gets 0 as
    // well and the port is never counted up.
    for (const std::string& code : options.regions) {
        server.regions.push_back({.code = code, .port = port == 0 ? 0 : ++port});
    }
    // The referee's options are captured by copy, because rooms ask for plugins long after
    // `options` has gone. Each call makes a new Referee, so rooms share no race state.
    server.plugins = [referee = options.referee](const std::string& name) -> std::unique_ptr<relay::RoomPlugin> {
        if (name != REFEREE_PLUGIN_NAME) return nullptr;
        return std::make_unique<Referee>(referee);
    };
    return server;
}

}  // namespace

RelayHost::RelayHost(RelayHostOptions options) : _server(std::make_unique<relay::RelayServer>(ServerOptions(options))) {
    _server->Start();
}

RelayHost::~RelayHost() {
    _server->Stop();
}

RelayEndpoints RelayHost::Endpoints() const {
    return {.nameServer = _server->NameServerAddress().ToString(), .applicationId = RELAY_APPLICATION_ID};
}

}  // namespace tandor::sandbox
