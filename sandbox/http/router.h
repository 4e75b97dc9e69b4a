#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/http/message.h"

namespace tandor::sandbox {

struct World;

/// One address that the sandbox answers.
struct Route {
    std::string name;
    std::string method;
    std::string path;  ///< May hold one "{0}", which stands for any text and becomes the handler's `argument`.
    std::function<Response(World& world, const Request& request, const std::string& argument)> handle;
    /// The part of the answer that needs nothing of the state, such as drawing a picture. It runs after the state is
    /// let go, so that slow work never holds up the other requests and the relay's sign-ins.
    std::function<Response(Response drafted)> finish;
};

/// Finds the route of a request.
class Router {
public:
    /// A route, and what stood in the place of its "{0}".
    struct Match {
        const Route* route;
        std::string argument;
    };

    void Add(Route route) { _routes.push_back(std::move(route)); }

    /// The first route that fits, in the order of adding.
    std::optional<Match> Find(const Request& request) const;

    /// Throws for a name that no route has.
    const Route& Named(std::string_view name) const;

private:
    std::vector<Route> _routes;
};

}  // namespace tandor::sandbox
