/*
 * Takes a race from joining to its reward. JoinRace stores the player's row as pending,
 * StartWhenAllHaveJoined puts the rows of the race in progress together, and FinishRace closes one
 * row, rewards a win and updates the tournament. Solo races end through SubmitResult or QuitRace,
 * while those between players are refused there; ExpireRaces closes whatever has outlived its
 * time. The two rows of a match share a race id, so a single entry is found by player and id
 * together.
 */
#include "sandbox/backend/races.h"

#include "platform/base/crypto.h"
#include "sandbox/backend/api.h"
#include "sandbox/backend/collection.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/backend/matches.h"
#include "sandbox/backend/rewards.h"
#include "sandbox/backend/tournaments.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

// Indexed by the enum's value, so the names must stay in the order of RaceResult. They are stored,
// and the SQL of the ratings compares against them.
const char* StoredName(RaceResult result) {
    constexpr const char* NAMES[] = {"won", "lost", "dnf", "void"};
    return NAMES[static_cast<int>(result)];
}

// An empty result means that the race is not finished. Both "dnf" and "void" come out as
// "invalid".
const char* Outcome(const std::string& result) {
    if (result.empty()) return "pending";
    return result == "won" || result == "lost" ? "valid" : "invalid";
}

Json RaceData(World& world, const Row& race) {
    return Json::Object({
        {"id", race.Text("id")},
        {"tournamentId", race.Text("tournamentId")},
        {"startAt", race.Integer("startAt")},
        {"endAt", race.Integer("endAt")},
        {"expiresAt", race.Integer("expiresAt")},
        {"status", race.Text("status")},
        {"outcome", Outcome(race.Text("result"))},
        {"rewardPackage", PodSummary(world, race.Text("receiptId"))},
        {"playerStandings", nullptr},
    });
}

std::optional<Row> FindRace(World& world, const std::string& playerId, const std::string& raceId) {
    return world.db.First("SELECT * FROM races WHERE playerId = ? AND id = ?", {playerId, raceId});
}

Row OwnRace(const Call& call) {
    return Found(FindRace(call.world, call.player.id, call.body.Text("raceId")), ErrorCode::NoRace,
                 "You have no such race.");
}

/// Only the referee can end a race between two players.
Row OwnOpenSoloRace(const Call& call) {
    // A pending race passes as well as one in progress; only a finished one is refused. This keeps
    // FinishRace from rewarding the same race twice.
    Row race = OwnRace(call);
    Require(!ArenaOf(call.world, race.Text("arenaId")).isPvp, ErrorCode::NotAllowed, "The referee decides this race.");
    Require(race.Text("status") != "finished", ErrorCode::RaceClosed, "The race is over.");
    return race;
}

RaceEntry ReadEntry(const Call& call) {
    // The initializers must follow the order in which RaceEntry declares its fields. The
    // tournament id is still only the client's word here; RequireFreeTournament compares it with
    // the stored one.
    return {
        .playerId = call.player.id,
        .raceId = call.body.FilledText("raceId"),
        .tournamentId = call.body.Text("tournamentId"),
        .arenaId = call.body.Text("arenaId"),
        .trackId = call.body.FilledText("trackId"),
        .racer = call.body.Text("drivon"),
        .joinTime = call.body.FilledText("initRaceTimestamp"),
    };
}

void RequireFreeTournament(World& world, const RaceEntry& entry) {
    const std::optional<Row> running = FindRunningTournament(world, entry.playerId, entry.arenaId);
    Require(running && running->Text("id") == entry.tournamentId, ErrorCode::NoTournament,
            "This is not your running tournament in the arena.");
    // Keeps the rule that FindOpenRace relies on, at most one open race in a tournament.
    Require(!FindOpenRace(world, entry.tournamentId), ErrorCode::RaceOpen, "You have a race in progress.");
}

/// How many must join before the race is under way. Refuses a race id that the player has no right to.
int64_t ExpectedRacers(World& world, const RaceEntry& entry) {
    if (!ArenaOf(world, entry.arenaId).isPvp) {
        Require(entry.raceId == entry.joinTime, ErrorCode::NoRace, "A race against the AI is named by its join time.");
        return 1;
    }
    const Row match = OwnOpenMatch(world, entry.playerId, entry.raceId);
    // Both entries of a match must name the same arena, because StartWhenAllHaveJoined counts by
    // race id and arena. A racer under another arena would never be counted with the opponent.
    Require(match.Text("arenaId") == entry.arenaId, ErrorCode::NoRace, "The match belongs to another arena.");
    return RACERS_PER_MATCH;
}

Json JoinRace(Call& call) {
    World& world = call.world;
    RaceEntry entry = ReadEntry(call);
    // A repeated join gets the same answer and adds no row. This has to come before
    // RequireFreeTournament, which would refuse the retry because of the player's own open race.
    if (const std::optional<Row> earlier = FindRace(world, entry.playerId, entry.raceId)) {
        Require(earlier->Text("status") != "finished", ErrorCode::RaceClosed, "The race is over.");
        return entry.raceId;
    }

    const int64_t expectedRacers = ExpectedRacers(world, entry);
    Require(entry.racer.empty() || OwnsRacer(world, call.player, entry.racer), ErrorCode::NotAllowed,
            "The racer is not yours.");
    if (call.player.IsGhost()) {
        // A ghost's race belongs to no tournament, whatever id the client sent.
        entry.tournamentId.clear();
    } else {
        RequireFreeTournament(world, entry);
    }
    // The entry is stored first so that it is counted among those who have joined. A solo race
    // expects 1 and starts at once; in a match the first racer stays pending and the second starts
    // both.
    EnterRace(world, entry);
    StartWhenAllHaveJoined(world, entry, expectedRacers);
    return entry.raceId;
}

/// A client that loses its link before it has joined asks by match id, and must hear that the race is still on.
Json GetRace(Call& call) {
    const std::string raceId = call.body.Text("raceId");
    if (const std::optional<Row> race = FindRace(call.world, call.player.id, raceId)) {
        return RaceData(call.world, *race);
    }
    const Row match = OwnOpenMatch(call.world, call.player.id, raceId);
    return Json::Object({{"id", match.Text("id")}, {"status", "pending"}, {"outcome", "pending"}});
}

Json GetActiveRace(Call& call) {
    // FindOpenRace searches by tournament alone, so ownership has to be settled first.
    const Row tournament = OwnTournament(call.world, call.player.id, call.body.Text("tournamentId"));
    return RaceData(call.world, Found(FindOpenRace(call.world, tournament.Text("id")), ErrorCode::NoRace,
                                      "The tournament has no open race."));
}

Json SubmitResult(Call& call) {
    const int64_t position = call.body.Object("raceData").Integer("racePosition");
    // A malformed request gets HTTP 400, unlike a refusal, which is answered with 200 and an error
    // code. Without this check any position other than 1 would be taken for a loss below.
    if (position != 1 && position != 2) throw HttpError(400, "The position must be 1 or 2.");

    const Row race = OwnOpenSoloRace(call);
    // The key is computed over the stored text of the join time, character for character. Parsing
    // and reformatting that time would change the key.
    const std::string key = ToHex(HmacSha256(call.world.secrets.raceKey, race.Text("joinTime")));
    Require(SecretsEqual(call.body.Text("raceKey"), key), ErrorCode::BadRaceKey, "The race key is not valid.");
    // Every client holds the key, so it proves nothing of the race: a result counts only once the race could be over.
    Require(call.world.now >= race.Integer("startAt") + call.world.Rule("shortestRaceSeconds"), ErrorCode::RaceNotOver,
            "The race cannot be over yet.");
    FinishRace(call.world, race, position == 1 ? RaceResult::Won : RaceResult::Lost);
    return race.Text("id");
}

Json QuitRace(Call& call) {
    const Row race = OwnOpenSoloRace(call);
    // Quitting lowers the rating just as a loss does.
    FinishRace(call.world, race, RaceResult::NotFinished);
    return race.Text("id");
}

/// Gives the receipt id of the pod that was won, if the arena has any.
std::string RewardWin(World& world, const Row& race) {
    const Arena arena = ArenaOf(world, race.Text("arenaId"));
    const std::string playerId = race.Text("playerId");
    Credit(world, playerId, arena.raceWinGlims, "race_win", race.Text("id"));
    return GrantDrawnPod(world, playerId, arena.seed->At("raceWinPods"), "race_win");
}

}  // namespace

Row EnterRace(World& world, const RaceEntry& entry) {
    // startAt is the moment of joining and is not moved when the race gets under way, so the
    // shortest race time in SubmitResult runs from here. Until all have joined, the shorter or
    // longer pending life decides when the entry expires.
    world.db.Run(
        "INSERT INTO races (playerId, id, tournamentId, arenaId, trackId, racer, joinTime, status, startAt, expiresAt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'pending', ?, ?)",
        {entry.playerId, entry.raceId, entry.tournamentId, entry.arenaId, entry.trackId, entry.racer, entry.joinTime,
         world.now, world.now + world.Rule("pendingRaceLifeSeconds")});
    return FindRace(world, entry.playerId, entry.raceId).value();
}

void StartWhenAllHaveJoined(World& world, const RaceEntry& entry, int64_t expectedRacers) {
    // Only pending rows count. If the first racer's entry has expired before the second joins, the
    // count is 1 of 2 and the race does not start.
    const int64_t joined =
        world.db.Number("SELECT COUNT(*) FROM races WHERE id = ? AND arenaId = ? AND status = 'pending'",
                        {entry.raceId, entry.arenaId});
    if (joined < expectedRacers) return;
    // One statement moves all the rows, so both racers get the same new expiry time.
    world.db.Run(
        "UPDATE races SET status = 'in_progress', expiresAt = ? WHERE id = ? AND arenaId = ? AND status = 'pending'",
        {world.now + world.Rule("raceLifeSeconds"), entry.raceId, entry.arenaId});
}

std::optional<Row> FindOpenRace(World& world, const std::string& tournamentId) {
    return world.db.First("SELECT * FROM races WHERE tournamentId = ? AND status != 'finished'", {tournamentId});
}

// The race must still be open: the update does not look at the status, and a second call for a win
// would pay again. The reward comes first because its receipt id is stored with the result, and
// the tournament last, when the race is already stored as finished.
void FinishRace(World& world, const Row& race, RaceResult result) {
    const std::string receiptId = result == RaceResult::Won ? RewardWin(world, race) : "";
    world.db.Run(
        "UPDATE races SET status = 'finished', result = ?, endAt = ?, receiptId = ? WHERE playerId = ? AND id = ?",
        {StoredName(result), world.now, receiptId, race.Text("playerId"), race.Text("id")});
    UpdateTournament(world, race.Text("tournamentId"));
}

void ExpireRaces(World& world) {
    for (const Row& race :
         world.db.All("SELECT * FROM races WHERE status != 'finished' AND expiresAt <= ?", {world.now})) {
        // An entry still pending never got its race started and becomes void, costing the player
        // nothing. One in progress was abandoned and counts as not finished.
        FinishRace(world, race, race.Text("status") == "pending" ? RaceResult::Void : RaceResult::NotFinished);
    }
}

void AddRaceOperations(Api& api) {
    api.Post("joinRaceEndPoint", Access::PlayerAndWallet, JoinRace);
    api.Post("getRaceEndPoint", Access::PlayerAndWallet, GetRace);
    api.Post("getActiveRaceEndPoint", Access::PlayerAndWallet, GetActiveRace);
    api.Post("submitRaceResult", Access::PlayerAndWallet, SubmitResult);
    api.Post("quitRaceEndpoint", Access::PlayerAndWallet, QuitRace);
}

}  // namespace tandor::sandbox
