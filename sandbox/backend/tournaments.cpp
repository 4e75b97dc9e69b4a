/*
 * Takes players into tournaments, reports on them and settles them. CreateTournament checks the
 * payment and StartTournament writes the row and ties the payment to it; UpdateTournament later
 * recounts the races and, at enough wins, has AwardPrize pay out. The finished flag in the
 * tournaments table steers all of this: a finished row no longer counts as running and is not
 * recounted, so its prize cannot be earned again.
 */
#include "sandbox/backend/tournaments.h"

#include "sandbox/backend/api.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/backend/payments.h"
#include "sandbox/backend/races.h"
#include "sandbox/backend/rewards.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

// Whether a race is in progress is looked up afresh and not read from the tournament's row. The
// reward comes from receiptId, which AwardPrize fills in after a win.
Json TournamentData(World& world, const Row& tournament) {
    const std::string id = tournament.Text("id");
    return Json::Object({
        {"arenaId", tournament.Text("arenaId")},
        {"id", id},
        {"playerId", tournament.Text("playerId")},
        {"finished", tournament.Integer("finished") != 0},
        {"raceInProgress", FindOpenRace(world, id).has_value()},
        {"startAt", tournament.Integer("startAt")},
        {"wins", tournament.Integer("wins")},
        {"losses", tournament.Integer("losses")},
        {"dnf", tournament.Integer("dnf")},
        {"deckCards", Json::Array()},
        {"rewardPackage", PodSummary(world, tournament.Text("receiptId"))},
        {"arenaData", CatalogueEntry(ArenaOf(world, tournament.Text("arenaId")))},
    });
}

// Pays the GLIM$ and the pod, then stores the pod's receipt on the tournament, where
// TournamentData finds it. Nothing here checks for an earlier payout, so the caller must make sure
// that it runs once.
void AwardPrize(World& world, const Row& tournament, const Arena& arena) {
    const std::string id = tournament.Text("id");
    const std::string playerId = tournament.Text("playerId");
    Credit(world, playerId, arena.tournamentWinGlims, "tournament_win", id);
    const std::string receiptId = GrantDrawnPod(world, playerId, arena.seed->At("tournamentWinPods"), "tournament_win");
    world.db.Run("UPDATE tournaments SET receiptId = ? WHERE id = ?", {receiptId, id});
}

Json GetActiveTournament(Call& call) {
    const Arena arena = ArenaOf(call.world, call.body.Text("arenaId"));
    return TournamentData(call.world, Found(FindRunningTournament(call.world, call.player.id, arena.id),
                                            ErrorCode::NoTournament, "You have no tournament in this arena."));
}

// Goes arena by arena, so the list follows the order of AllArenas and holds at most one tournament
// for each. Without a running tournament the list is empty.
Json GetAllActiveTournaments(Call& call) {
    Json items = Json::Array();
    for (const Arena& arena : AllArenas(call.world)) {
        const std::optional<Row> running = FindRunningTournament(call.world, call.player.id, arena.id);
        if (running) items.Append(TournamentData(call.world, *running));
    }
    return Json::Object({{"items", items}});
}

Json GetTournament(Call& call) {
    return TournamentData(call.world, OwnTournament(call.world, call.player.id, call.body.Text("tournamentId")));
}

/// A repeated request, as after a lost reply, gets the tournament that the first one started.
Json CreateTournament(Call& call) {
    World& world = call.world;
    const Arena arena = OpenArenaOf(world, call.body.Text("arenaId"));
    const std::string deckId = ReadDeckChoice(call.body);
    const std::string transactionId = call.body.Text("transactionId");
    // Looked up before the payment check, because the check depends on whether a tournament
    // already runs.
    const std::optional<Row> running = FindRunningTournament(world, call.player.id, arena.id);

    if (!arena.IsFree()) {
        // The payment must belong to this player and arena and have settled by now. If a
        // tournament runs, the payment must be the one tied to it, which lets a repeated request
        // through. If none runs, the payment must not be tied to a tournament yet, so a spent one
        // cannot buy a second entry.
        const auto payment = world.db.First(
            "SELECT 1 FROM payments WHERE id = ? AND playerId = ? AND arenaId = ? AND settlesAt <= ? AND tournamentId "
            "= ?",
            {transactionId, call.player.id, arena.id, world.now, running ? running->Text("id") : ""});
        Require(payment.has_value(), ErrorCode::NoPayment, "You have no confirmed payment for this arena.");
    }
    return Json::Object(
        {{"tournamentId", running ? running->Text("id") : StartTournament(world, call.player.id, arena, deckId)}});
}

Json QuitTournament(Call& call) {
    World& world = call.world;
    const std::string id = OwnTournament(world, call.player.id, call.body.Text("tournamentId")).Text("id");
    // A race that is still pending is voided, while one in any other open state blocks quitting.
    // This comes before the tournament is closed, so a refusal leaves the tournament running.
    if (const std::optional<Row> race = FindOpenRace(world, id)) {
        Require(race->Text("status") == "pending", ErrorCode::RaceOpen, "You have a race in progress.");
        FinishRace(world, *race, RaceResult::Void);
    }
    // Quitting sets the flag directly and pays no prize. UpdateTournament skips the row from then
    // on, so a later recount cannot pay one either.
    world.db.Run("UPDATE tournaments SET finished = 1 WHERE id = ?", {id});
    // Reads the row again, so the reply already shows the tournament as finished.
    return GetTournament(call);
}

}  // namespace

// One row is enough, since CreateTournament hands back a running tournament instead of starting
// another in the same arena.
std::optional<Row> FindRunningTournament(World& world, const std::string& playerId, const std::string& arenaId) {
    return world.db.First("SELECT * FROM tournaments WHERE playerId = ? AND arenaId = ? AND NOT finished",
                          {playerId, arenaId});
}

// The query asks for id and owner together, so a stranger's tournament gives the same refusal as
// one that does not exist.
Row OwnTournament(World& world, const std::string& playerId, const std::string& id) {
    return Found(world.db.First("SELECT * FROM tournaments WHERE id = ? AND playerId = ?", {id, playerId}),
                 ErrorCode::NoTournament, "You have no such tournament.");
}

// Only the deck's id is passed on. The cards are tested for being there at all and then dropped.
std::string ReadDeckChoice(const Fields& body) {
    if (body.Texts("deckSetup").empty()) throw HttpError(400, "The deck has no cards.");
    return body.FilledText("deckId");
}

// Expects the caller to have checked that no tournament runs in this arena and, for a paid one,
// that an unused payment exists. The fee is copied into the row as it stands at the start.
std::string StartTournament(World& world, const std::string& playerId, const Arena& arena, const std::string& deckId) {
    std::string id = world.NewId("tournament");
    world.db.Run("INSERT INTO tournaments (id, playerId, arenaId, deckId, fee, startAt) VALUES (?, ?, ?, ?, ?, ?)",
                 {id, playerId, arena.id, deckId, arena.fee, world.now});
    if (!arena.IsFree()) {
        // value() throws if there is no unused payment.
        const Row payment = FindUnusedPayment(world, playerId, arena.id).value();
        // From here on the payment counts as spent: CreateTournament accepts it only together with
        // this tournament.
        world.db.Run("UPDATE payments SET tournamentId = ? WHERE id = ?", {id, payment.Text("id")});
    }
    return id;
}

void UpdateTournament(World& world, const std::string& id) {
    // Each comparison is 1 or 0, so its SUM counts the matching races. Counting from the races
    // instead of adding to the old totals makes a repeated call harmless.
    const int counted = world.db.Run(
        "UPDATE tournaments SET (wins, losses, dnf) = (SELECT SUM(result = 'won'), SUM(result = 'lost'), "
        "SUM(result = 'dnf') FROM races WHERE tournamentId = ?1) WHERE id = ?1 AND NOT finished",
        {id});
    // No row changed, so the tournament is finished already or does not exist. Leaving here is
    // what keeps a prize from being paid twice.
    if (counted == 0) return;

    // Read after the update, so that the limits below are tested against the new counts.
    const Row tournament = world.db.One("SELECT * FROM tournaments WHERE id = ?", {id});
    const Arena arena = ArenaOf(world, tournament.Text("arenaId"));
    const bool won = tournament.Integer("wins") >= arena.winsToFinish;
    // Races not finished weigh as much as lost ones: with lossesToFinish at 2, one loss and one
    // dnf end the tournament.
    const bool lost = tournament.Integer("losses") + tournament.Integer("dnf") >= arena.lossesToFinish;
    if (won || lost) world.db.Run("UPDATE tournaments SET finished = 1 WHERE id = ?", {id});
    if (won) AwardPrize(world, tournament, arena);
}

void AddTournamentOperations(Api& api) {
    api.Post("getActiveTournamentEndPoint", Access::PlayerAndWallet, GetActiveTournament);
    api.Post("getAllActiveTournamentsEndPoint", Access::PlayerAndWallet, GetAllActiveTournaments);
    api.Post("getTournamentEndPoint", Access::PlayerAndWallet, GetTournament);
    api.Post("createTournamentEndPoint", Access::PlayerAndWallet, CreateTournament);
    api.Post("quitTournamentEndPoint", Access::PlayerAndWallet, QuitTournament);
}

}  // namespace tandor::sandbox
