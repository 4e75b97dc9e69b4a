/*
 * Arranges and reads the stored state by calling the backend's own functions and SQL on the
 * running server's world, without HTTP. The methods pass through a transaction of the server,
 * mostly by way of two helpers: one brings a result out of the transaction, the other turns the
 * rows of a query into plain structs. The sandbox therefore has to be running. What comes back is
 * a copy, which later changes in the sandbox do not touch.
 */
#include "sandbox/backend/api.h"
#include "sandbox/backend/event_log.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/backend/payments.h"
#include "sandbox/backend/races.h"
#include "sandbox/backend/rewards.h"
#include "sandbox/backend/tournaments.h"
#include "sandbox/sandbox.h"
#include "sandbox/services/local_accounts.h"
#include "tests/support/sandbox/test_sandbox.h"

// Arranging and inspecting the stored state, by the same rules that requests go through.
namespace tandor::test {

using namespace sandbox;

namespace {

// Runs the work in one transaction and hands its result out. The result is made before the work
// assigns it, so its type needs a default constructor.
template <class Work>
auto Within(TestSandbox& box, Work work) {
    std::invoke_result_t<Work, World&> result{};
    box.Server().Transact([&](World& world) { result = work(world); });
    return result;
}

// Fetches the rows in one transaction and converts them after it, so `read` gets a row but no
// world. No rows give an empty list.
template <class Read>
auto Select(TestSandbox& box, Sql sql, Database::Values values, Read read) {
    std::vector<std::invoke_result_t<Read, const Row&>> items;
    for (const Row& row : Within(box, [&](World& world) { return world.db.All(sql, values); })) {
        items.push_back(read(row));
    }
    return items;
}

// Leaves the cookie empty, as the row holds none.
SandboxPlayer ReadPlayer(const Row& row) {
    return {row.Text("playerId"), row.Text("userId"), row.Text("entityId"), row.Text("walletAddress"),
            row.Text("handle")};
}

Identity IdentityOf(const LocalAccount& local) {
    return {SOCIAL_PROVIDER, local.userId, "", local.Email()};
}

// Takes the first local account that has no player yet, and adds a local account once all are
// taken. With "local-1" in use and "local-2" not, the next player belongs to "local-2".
Identity UnusedIdentity(World& world) {
    for (const LocalAccount& local : AllLocalAccounts(world)) {
        if (!FindAccount(world, IdentityOf(local))) return IdentityOf(local);
    }
    return IdentityOf(AddLocalAccount(world));
}

std::string PayAndStart(World& world, const std::string& playerId, const std::string& arenaId) {
    constexpr const char* DECK = "alpha";
    const Arena arena = ArenaOf(world, arenaId);
    // The fee is taken before the tournament starts, and a free arena skips that step. Both steps
    // run in the caller's transaction and must name the same deck.
    if (!arena.IsFree()) TakeEntryFee(world, playerId, arena, DECK);
    return StartTournament(world, playerId, arena, DECK);
}

}  // namespace

SandboxPlayer TestSandbox::AddPlayer(const std::string& handle) {
    return Within(*this, [&](World& world) {
        const std::string id = CreateAccount(world, UnusedIdentity(world)).id;
        // The handle is written after the account exists and before the row is read back, so the
        // returned player carries it.
        world.db.Run("UPDATE accounts SET handle = ? WHERE playerId = ?", {handle, id});
        SandboxPlayer player = ReadPlayer(world.db.One("SELECT * FROM accounts WHERE playerId = ?", {id}));
        // The session is issued directly, so the test can send requests as this player without
        // signing in.
        player.cookie = SESSION_COOKIE + world.IssueToken(TokenKind::Session, id);
        return player;
    });
}

void TestSandbox::SetBalance(const std::string& playerId, int64_t glims) {
    Server().Transact([&](World& world) {
        // Credits the difference, so the change is entered in the ledger and not written over the
        // balance. Going from 500 to 120 credits -380.
        Credit(world, playerId, glims - BalanceOf(world, playerId), "adjustment", world.NewId("adjustment"));
    });
}

std::string TestSandbox::GrantPod(const std::string& playerId, const std::string& podId) {
    // The qualifier is needed: inside the class, the plain name would find this method and not the
    // backend's function.
    return Within(*this, [&](World& world) { return sandbox::GrantPod(world, playerId, podId, "gift"); });
}

std::string TestSandbox::StartTournament(const std::string& playerId, const std::string& arenaId) {
    return Within(*this, [&](World& world) { return PayAndStart(world, playerId, arenaId); });
}

std::string TestSandbox::AddRace(const std::string& playerId, const std::string& arenaId,
                                 std::optional<RaceResult> result) {
    return Within(*this, [&](World& world) {
        // A running tournament in this arena is reused and costs nothing more; otherwise the
        // player pays and starts one, which fails or succeeds within this same transaction.
        const std::optional<Row> running = FindRunningTournament(world, playerId, arenaId);
        const std::string tournamentId = running ? running->Text("id") : PayAndStart(world, playerId, arenaId);
        const RaceEntry entry{playerId, world.NewId("race"), tournamentId, arenaId, "track_01", "", "0"};
        const Row race = EnterRace(world, entry);
        // The race is entered first, since starting looks at who has joined and finishing needs
        // the row that entering returned. The count of 1 lets it start with this player alone.
        StartWhenAllHaveJoined(world, entry, 1);
        if (result) FinishRace(world, race, *result);
        return entry.raceId;
    });
}

std::vector<SandboxPlayer> TestSandbox::Players() {
    // Sorted by the account's number, while the other lists use SQLite's `rowid`, which follows
    // the order of insertion here.
    return Select(*this, "SELECT * FROM accounts ORDER BY number", {}, ReadPlayer);
}

int64_t TestSandbox::Balance(const std::string& playerId) {
    return Within(*this, [&](World& world) { return BalanceOf(world, playerId); });
}

int64_t TestSandbox::CountPayments(const std::string& playerId) {
    return Within(*this, [&](World& world) {
        return world.db.Number("SELECT COUNT(*) FROM payments WHERE playerId = ?", {playerId});
    });
}

std::vector<SandboxTournament> TestSandbox::Tournaments(const std::string& playerId) {
    return Select(*this, "SELECT * FROM tournaments WHERE playerId = ? ORDER BY rowid", {playerId}, [](const Row& row) {
        return SandboxTournament{
            row.Text("id"),        row.Text("arenaId"), row.Text("deckId"),          row.Integer("wins"),
            row.Integer("losses"), row.Integer("dnf"),  row.Integer("finished") != 0};
    });
}

std::vector<SandboxRace> TestSandbox::Races(const std::string& playerId) {
    return Select(*this, "SELECT * FROM races WHERE playerId = ? ORDER BY rowid", {playerId}, [](const Row& row) {
        return SandboxRace{row.Text("id"),    row.Text("arenaId"), row.Text("trackId"),
                           row.Text("racer"), row.Text("status"),  row.Text("result")};
    });
}

std::vector<SandboxPod> TestSandbox::Pods(const std::string& playerId) {
    return Select(*this, "SELECT * FROM receipts WHERE playerId = ? ORDER BY rowid", {playerId}, [](const Row& row) {
        // A claim is stored as a number, and anything but zero counts as claimed.
        return SandboxPod{row.Text("id"), row.Text("podId"), row.Integer("claimedAt") != 0};
    });
}

std::vector<SandboxStorePurchase> TestSandbox::StorePurchases() {
    return Select(*this, "SELECT * FROM purchases ORDER BY rowid", {}, [](const Row& row) {
        return SandboxStorePurchase{row.Text("id"), row.Text("sku"), row.Text("accountTag"), row.Text("state"),
                                    row.Text("receiptId")};
    });
}

void TestSandbox::PayDeferredPurchase(const std::string& id) {
    Server().Transact([&](World& world) {
        // The condition on the state makes this do nothing for an unknown id or a purchase that is
        // already open or closed, so a second payment cannot reopen it.
        world.db.Run("UPDATE purchases SET state = 'open' WHERE id = ? AND state = 'deferred'", {id});
    });
}

std::vector<std::string> TestSandbox::Decks(const std::string& playerId) {
    return Select(*this, "SELECT * FROM decks WHERE playerId = ? ORDER BY rowid", {playerId},
                  [](const Row& row) { return row.Text("document"); });
}

std::vector<std::string> TestSandbox::AnalyticsEvents() {
    return Within(*this, [](World& world) { return LoggedEvents(world, EventLog::Analytics); });
}

std::vector<std::string> TestSandbox::EventLogEntries() {
    return Within(*this, [](World& world) { return LoggedEvents(world, EventLog::Backend); });
}

std::vector<std::string> TestSandbox::Audit() {
    // `AuditLedger` takes the world itself, so it serves as the work without a lambda.
    return Within(*this, AuditLedger);
}

}  // namespace tandor::test
