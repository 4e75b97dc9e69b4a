#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/backend/racing/matchmaking_rest_api.h"
#include "client/backend/rest_api_services_manager.h"

namespace tandor::test {

/// Who makes the calls, and the ids that they name. An operation that creates something notes its id here.
struct Caller {
    Ref<RestApiServicesManager> api;
    Ref<MatchmakingRestAPI> matchmaking;
    std::string key = "key", player = "player", raceKey = "secret", receipt = "receipt", tournament = "tournament",
                deck = "deck", reward = "reward", cycle = "cycle", season = "season", event = "event", round = "round";

    /// Puts the ids in place of $key, $player and so on.
    std::string Fill(std::string text) const;
};

/// One operation of the backend client, with what the backend and the game's screens expect of it.
///
/// An outcome is "ok" or "failed", a colon and the message. In it "@" stands for the reply or the transport's error.
struct Operation {
    enum class Style { Awaitable, Quiet };
    /// What a reply must hold to be a success.
    enum class Needs { Data, ErrorCode, Json, Nothing };

    /// The name of its path in the settings, or of its route in the sandbox.
    std::string route;
    std::string methodAndPath;
    Style style;
    std::string body;
    std::function<Task<std::string>(Caller&)> call;
    Needs needs;

    std::string done;
    /// After error code 7 with the description "no".
    std::string refused;
    /// After status 500.
    std::string lost;

    /// The reply's data, where the sandbox would need a match or a real payload to give it.
    std::string scriptedData;
};

/// Every operation but signing in, in an order in which all of them succeed.
const std::vector<Operation>& BackendOperations();

}  // namespace tandor::test
