/*
 * Plays the matchmaking side of another player by sending requests straight to the sandbox server,
 * without a client. The constructor adds the player and starts the tournament, `Queue` creates a
 * ticket and remembers its id, and `Poll` asks about that ticket, so `Queue` has to come first.
 * Requests go through `Call`, which adds the player's identity and cookie.
 */
#pragma once

#include <string>

#include "platform/base/json.h"
#include "sandbox/sandbox.h"
#include "tests/support/sandbox/test_sandbox.h"

namespace tandor::test {

/// A second player who queues beside the client, by the backend's own requests.
class MatchmakingRival {
public:
    static constexpr const char* QUEUE = "arena_02_queue";
    static constexpr const char* ARENA = "arena_02";

    MatchmakingRival(TestSandbox& sandbox, const std::string& handle = "Rival")
        : account(sandbox.AddPlayer(handle)), _sandbox(sandbox) {
        // Done here so that the rival has entered the arena before it queues.
        _sandbox.StartTournament(account.id, ARENA);
    }

    /// Gives the ticket's id.
    std::string Queue() {
        const Json dataObject =
            Json::Object({{"mmr", 0},
                          {"regions", Json::Array({Json::Object({{"region", "eu"}, {"latency", 30}})})},
                          {"mask", "white_mask"},
                          {"name", account.handle},
                          {"pubKey", account.walletAddress},
                          {"pi", account.id},
                          {"di", "alpha"},
                          {"bot", nullptr},
                          {"dii", "tek"},
                          {"dcd", Json::Array({101, 102})}});
        const Json member =
            Json::Object({{"Entity", Json::Object({{"Id", account.entityId}, {"TypeString", "title_player_account"}})},
                          {"Attributes", Json::Object({{"EscapedDataObject", dataObject.ToString()}})}});
        // The player's data travels as a string of JSON inside the JSON, hence `ToString` above.
        const Json reply =
            Call("createTicket", Matching({{"Members", Json::Array({member})}, {"GiveUpAfterSeconds", 120}}));
        // Queueing again replaces the id, and `Poll` then follows the newer ticket.
        ticketId = reply["data"]["data"]["TicketId"].As<std::string>();
        return ticketId;
    }

    /// The ticket's status, and its match once there is one.
    Json Poll() { return Call("getTicket", Matching({{"TicketId", ticketId}}))["data"]["data"]; }

    /// Whether a request was the rival's own.
    bool Sent(const Exchange& exchange) const { return exchange.request.Header("cookie") == account.cookie; }

    // Public, so that a test can compare the ids and the handle with what the client shows.
    SandboxPlayer account;
    std::string ticketId;

private:
    // Wraps the fields as the matchmaking routes take them: the queue's name goes in with them
    // under `matchingData`, and the arena stays outside.
    static Json Matching(std::vector<JsonMember> fields) {
        fields.push_back({"QueueName", QUEUE});
        return Json::Object({{"arenaId", ARENA}, {"matchingData", Json::Object(std::move(fields))}});
    }

    // Looks the route up by name in the server's own table, so the method and path are not
    // repeated here. The fields join the player's id and wallet address at the top level of the
    // body.
    Json Call(const char* route, Json fields) {
        Json body = Json::Object({{"playerId", account.id}, {"walletAddress", account.walletAddress}});
        for (const JsonMember& member : fields.Members()) body.Set(member.key, member.value);
        const sandbox::Route& target = _sandbox.Server().Routes().Named(route);
        const auto response = _sandbox.Send({target.method,
                                             target.path,
                                             "",
                                             {{"Cookie", account.cookie}, {"Content-Type", "application/json"}},
                                             body.ToString()});
        return Json::Parse(response.body);
    }

    TestSandbox& _sandbox;
};

}  // namespace tandor::test
