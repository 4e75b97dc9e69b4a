#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "sandbox/backend/race_result.h"
#include "sandbox/http/fault.h"
#include "sandbox/options.h"

namespace tandor::sandbox {
class Sandbox;
}

namespace tandor::test {

using sandbox::Exchange;
using sandbox::Fault;
using sandbox::RaceResult;

/// An account in the sandbox.
struct SandboxPlayer {
    std::string id;
    std::string userId;
    std::string entityId;
    std::string walletAddress;
    std::string handle;
    std::string cookie;  ///< A whole "Cookie" header. Only `AddPlayer` fills it.
};

/// A tournament as the sandbox has stored it.
struct SandboxTournament {
    std::string id;
    std::string arenaId;
    std::string deckId;
    int64_t wins = 0;
    int64_t losses = 0;
    int64_t dnf = 0;
    bool finished = false;
};

/// One player's part in a race, as the sandbox has stored it.
struct SandboxRace {
    std::string id;
    std::string arenaId;
    std::string trackId;
    std::string racer;   ///< The token address, or empty.
    std::string status;  ///< "pending", "in_progress" or "finished".
    std::string result;  ///< Empty, "won", "lost", "dnf" or "void".
};

/// A pod that a player has been given.
struct SandboxPod {
    std::string receiptId;
    std::string podId;
    bool claimed = false;
};

/// A transaction of the sandbox's store.
struct SandboxStorePurchase {
    std::string id;
    std::string sku;
    std::string accountTag;
    std::string state;      ///< "deferred", "open" or "closed".
    std::string receiptId;  ///< The pod that the backend has stored for it, or empty.
};

/// How long after it was joined a solo race can be over, as the seed has it. A result that comes sooner is refused.
constexpr int64_t SHORTEST_RACE_SECONDS = 4;

/// The real sandbox, inside the test's process, on a free port and in a temporary folder.
///
/// A `selector` is the name of a route (see docs/sandbox.md) or the start of a path: "/api/", or "/" for everything.
class TestSandbox {
public:
    /// Runs on a clock that only `Advance` moves.
    TestSandbox();

    /// Follows the client's clock, so that what the client waits for, such as a payment, comes to pass.
    explicit TestSandbox(const Clock& clock);
    ~TestSandbox();

    std::string Url() const;
    std::string ApiUrl() const { return Url() + "/api/"; }
    std::string EnvironmentFile() const;

    /// One member of the environment file, such as "RaceKeySecret".
    std::string Setting(const std::string& name) const;

    /// For what the relay does: reporting matches, and scheduling live events.
    sandbox::Sandbox& Server();

    /// Connections are refused until `Start`. The ports, the state and the seed changes are kept; the faults are not.
    void Stop();
    void Start();
    void Restart();

    /// Puts the sandbox's time ahead of the clock that it follows.
    void Advance(int64_t seconds);
    int64_t Now() const;

    void Fail(const std::string& selector, Fault fault);
    void ClearFaults();

    /// Serves this text as the balancing file of that name, for this version of the game.
    void ServeBalancing(const std::string& version, const std::string& name, const std::string& text);

    /// Sets a value of the seed data: `SetSeed("/arenas/2/fee", "70")`, `SetSeed("/configs/shop_config", "null")`.
    void SetSeed(const std::string& pointer, const std::string& json);

    /// In the order in which they were answered.
    std::vector<Exchange> Requests(const std::string& selector = "/") const;
    int CountRequests(const std::string& selector) const;
    void ForgetRequests();

    /// One line for each request that a correct client would not have sent: malformed, misdirected or wrongly signed.
    std::vector<std::string> Mistakes() const;

    /// Sends a request of the test's own. The status is 0 when no answer came.
    sandbox::Response Send(const sandbox::Request& request) const;

    /// Makes the account behind the next local account ("local-1" first), with a session. An empty handle is none.
    SandboxPlayer AddPlayer(const std::string& handle = "TestRacer");
    void SetBalance(const std::string& playerId, int64_t glims);
    std::string GrantPod(const std::string& playerId, const std::string& podId);

    /// Pays the fee, if there is one, and gives the id of the new tournament.
    std::string StartTournament(const std::string& playerId, const std::string& arenaId);

    /// Adds a race to the player's running tournament, starting one if need be. Without a result it stays in progress.
    std::string AddRace(const std::string& playerId, const std::string& arenaId, std::optional<RaceResult> result);

    /// Answers the wallet platform's page as the player would in a browser. No local account denies.
    void AnswerApproval(const std::string& approvalUrl, const std::optional<std::string>& localUserId = "local-1");

    /// The lists are oldest first.
    std::vector<SandboxPlayer> Players();
    int64_t Balance(const std::string& playerId);
    int64_t CountPayments(const std::string& playerId);
    std::vector<SandboxTournament> Tournaments(const std::string& playerId);
    std::vector<SandboxRace> Races(const std::string& playerId);
    std::vector<SandboxPod> Pods(const std::string& playerId);
    std::vector<SandboxStorePurchase> StorePurchases();
    /// The player pays a deferred purchase, outside the game.
    void PayDeferredPurchase(const std::string& id);
    std::vector<sandbox::GhostOrder> GhostOrders() const;

    /// As JSON texts.
    std::vector<std::string> Decks(const std::string& playerId);
    std::vector<std::string> AnalyticsEvents();
    std::vector<std::string> EventLogEntries();

    /// Empty when the ledger balances.
    std::vector<std::string> Audit();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace tandor::test
