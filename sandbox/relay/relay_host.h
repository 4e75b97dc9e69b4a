#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "sandbox/environment.h"
#include "sandbox/relay/referee.h"

namespace tandor::relay {
class RelayServer;
}

namespace tandor::sandbox {

/// Not a secret: it only tells the relay which game a client belongs to.
constexpr const char* RELAY_APPLICATION_ID = "tandor-sandbox";

struct RelayHostOptions {
    /// 0 takes a free one. The regions take the ports after it, in order, or free ones too.
    int nameServerPort = 0;
    std::vector<std::string> regions = {"eu", "us"};
    Clock* clock = &Clock::System();
    /// Names the player of a backend session, which clients sign in to the relay with; none refuses it.
    std::function<std::optional<std::string>(const std::string& session)> checkCredential;
    /// Each room that asks for a referee gets one with these.
    RefereeOptions referee;
};

/// The relay service of the sandbox on 127.0.0.1, serving from construction to destruction on a thread of its own.
class RelayHost {
public:
    /// Throws `std::runtime_error` when a port cannot be had.
    explicit RelayHost(RelayHostOptions options);
    RelayHost(const RelayHost&) = delete;
    ~RelayHost();

    RelayEndpoints Endpoints() const;

private:
    std::unique_ptr<relay::RelayServer> _server;
};

}  // namespace tandor::sandbox
