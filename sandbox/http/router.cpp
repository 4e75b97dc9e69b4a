/*
 * Picks a request's route by trying the routes in turn, comparing the method first and then the
 * path against the route's pattern. Matches and named routes refer into the router's own vector,
 * so adding a route may leave earlier ones dangling.
 */
#include "sandbox/http/router.h"

namespace tandor::sandbox {
namespace {

constexpr std::string_view PLACEHOLDER = "{0}";

std::optional<std::string> MatchPath(std::string_view pattern, std::string_view path) {
    const size_t place = pattern.find(PLACEHOLDER);
    // An exact match yields an empty argument, which is distinct from nullopt, no match.
    if (place == std::string_view::npos) return pattern == path ? std::optional{std::string{}} : std::nullopt;

    const std::string_view before = pattern.substr(0, place);
    const std::string_view after = pattern.substr(place + PLACEHOLDER.size());
    const size_t fixedLength = before.size() + after.size();
    // With "/a/{0}/b" the fixed length is 5: "/a/xy/b" yields "xy", while "/a//b" is refused
    // because the argument may not be empty. The length test also keeps the two fixed parts from
    // overlapping.
    if (path.size() <= fixedLength || !path.starts_with(before) || !path.ends_with(after)) return std::nullopt;
    return std::string{path.substr(before.size(), path.size() - fixedLength)};
}

}  // namespace

std::optional<Router::Match> Router::Find(const Request& request) const {
    for (const Route& route : _routes) {
        if (route.method != request.method) continue;
        if (auto argument = MatchPath(route.path, request.path)) return Match{&route, std::move(*argument)};
    }
    return std::nullopt;
}

const Route& Router::Named(std::string_view name) const {
    for (const Route& route : _routes) {
        if (route.name == name) return route;
    }
    throw std::invalid_argument("the sandbox has no route named " + std::string{name});
}

}  // namespace tandor::sandbox
