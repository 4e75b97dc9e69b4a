/*
 * Serves the leaderboard cycles and their rankings, for the campaign and for single arenas. Cycles
 * are computed from the clock and a rule; the list calls give out ids built by CycleId, and the
 * ranking calls build the same ids again to find the cycle that is meant. The arena id alone tells
 * the two kinds of board apart on this path.
 */
#include "sandbox/backend/api.h"
#include "sandbox/backend/arenas.h"
#include "sandbox/backend/standings.h"
#include "sandbox/routes.h"

// The campaign is the board without an arena, whose id is empty here.
namespace tandor::sandbox {
namespace {

/// The open cycle, then the one before it.
std::vector<Period> Cycles(const World& world) {
    // Whole-number division numbers the cycles: with a length of 100 and a time of 1250, the open
    // cycle is 12 and the one before it 11. Changing the rule therefore renumbers them.
    const int64_t length = world.Rule("leaderboard/cycleSeconds");
    return {Period::Numbered(world.now / length, length), Period::Numbered(world.now / length - 1, length)};
}

// Gives "campaign-12", for example. Ids are compared whole and not taken apart, so an arena id may
// itself contain a dash.
std::string CycleId(const std::string& arenaId, Period cycle) {
    return (arenaId.empty() ? "campaign" : arenaId) + "-" + std::to_string(cycle.number);
}

Json CycleList(const World& world, const std::string& arenaId) {
    Json cycles = Json::Array();
    for (const Period cycle : Cycles(world)) {
        // The campaign has no seed to take a mode from, so ArenaOf is asked only when there is an
        // arena id.
        cycles.Append(Json::Object({
            {"id", CycleId(arenaId, cycle)},
            {"startTime", cycle.start},
            {"endTime", cycle.end},
            {"createdAt", cycle.start},
            {"arenaType", arenaId.empty() ? Json("campaign") : ArenaOf(world, arenaId).seed->At("mode")},
            {"execution", "automatic"},
            {"arenaId", arenaId},
        }));
    }
    return cycles;
}

// Only the two cycles of the list can match. An id that was handed out for the open cycle still
// works during the next one and is refused after that.
Period RequestedCycle(const Call& call, const std::string& arenaId) {
    for (const Period cycle : Cycles(call.world)) {
        if (CycleId(arenaId, cycle) == call.argument) return cycle;
    }
    throw Refusal(ErrorCode::NotFound, "This leaderboard has no such cycle.");
}

Json Ranking(const Call& call, const std::string& arenaId) {
    Json rows = Json::Array();
    // Keeps its default value when the standings have no row for the caller.
    Json ownRow;
    for (const Standing& standing : Standings(call.world, arenaId, RequestedCycle(call, arenaId), call.player.id)) {
        rows.Append(Json::Object({
            {"ranking", standing.rank},
            {"wins", standing.wins},
            {"nickName", standing.name},
            {"playerId", standing.playerId},
            {"diff", standing.placesGained},
        }));
        if (standing.playerId == call.player.id) ownRow = rows.Items().back();
    }
    return Json::Object({{"items", rows}, {"myranking", ownRow}});
}

}  // namespace

void AddLeaderboardOperations(Api& api) {
    api.Post("getLeaderboardCampaignCyclesEndPoint", Access::Session,
             [](Call& call) { return CycleList(call.world, ""); });
    api.Post("getLeaderboardCyclesEndPoint", Access::Session,
             [](Call& call) { return CycleList(call.world, call.body.FilledText("arenaId")); });
    api.Post("getLeaderboardCampaignCycleWithIdEndPoint", Access::Player, [](Call& call) { return Ranking(call, ""); });

    // The client adds a "/" to this one path.
    constexpr const char* ARENA_RANKING = "getLeaderboardCycleByIdEndPoint";
    api.Add(ARENA_RANKING, "POST", api.PathOf(ARENA_RANKING) + "/", Access::Player,
            [](Call& call) { return Ranking(call, ArenaOf(call.world, call.body.Text("arenaId")).id); });
}

}  // namespace tandor::sandbox
