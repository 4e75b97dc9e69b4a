#pragma once

#include <string>

#include "sandbox/backend/accounts.h"
#include "sandbox/backend/refusal.h"
#include "sandbox/http/router.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {

constexpr const char* SESSION_COOKIE = "tnd_session=";

/// What a request must prove before its operation runs.
enum class Access {
    Public,
    Session,          ///< A valid cookie.
    Player,           ///< Also the cookie's own "playerId" in the body.
    Wallet,           ///< Also its own "walletAddress".
    PlayerAndWallet,  ///< Also both.
};

/// One request to the backend, as its operation sees it.
struct Call {
    World& world;
    const Request& request;
    Fields body;
    std::string argument;   ///< What stood for "{0}" in the path.
    Account player;         ///< The caller; blank in a public operation.
    std::string setCookie;  ///< For the operation to fill.
};

/// Turns backend operations into routes: finds their paths, checks their callers and wraps their results.
class Api {
public:
    /// Gives the reply's "data", or throws a `Refusal`.
    using Operation = Json (*)(Call& call);

    Api(Router& router, Json endpoints) : _router(router), _endpoints(std::move(endpoints)) {}

    /// The route is named after its field in the endpoint settings.
    void Get(const char* name, Access access, Operation operation);
    void Post(const char* name, Access access, Operation operation);

    /// For a path that the settings do not give as it is.
    void Add(const char* name, const char* method, const std::string& path, Access access, Operation operation);

    std::string PathOf(const char* name) const;

private:
    Router& _router;
    Json _endpoints;
};

}  // namespace tandor::sandbox
