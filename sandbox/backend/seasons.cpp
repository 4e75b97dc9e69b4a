/*
 * Tells clients the current season and how a player stands in it. Nothing is stored for a season:
 * its number follows from the clock and the season length, and the player's figures from the
 * standings. Both operations use CurrentSeason, so the id from GetSeason is the one GetPlayerStats
 * expects.
 */
#include <algorithm>

#include "sandbox/backend/api.h"
#include "sandbox/backend/standings.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

/// A locked season is the one that has yet to start.
Period CurrentSeason(const World& world) {
    const int64_t length = world.Rule("season/lengthSeconds");
    const bool isLocked = world.Seed("/rules/season/state") == "published_locked";
    // With a length of 100 and the time at 250, the division gives season 2, or season 3 when
    // locked.
    return Period::Numbered(world.now / length + (isLocked ? 1 : 0), length);
}

std::string SeasonId(Period season) {
    return "season-" + std::to_string(season.number);
}

Json GetSeason(Call& call) {
    const Period season = CurrentSeason(call.world);
    return Json::Object({
        {"id", SeasonId(season)},
        {"startAt", season.start},
        {"endAt", season.end},
        {"airdropDate", season.end},
        {"seasonState", call.world.Seed("/rules/season/state")},
    });
}

Json GetPlayerStats(Call& call) {
    const Period season = CurrentSeason(call.world);
    // Only the current season has stats, so an id kept from an earlier one is refused.
    Require(call.body.Text("seasonId") == SeasonId(season), ErrorCode::NotFound, "There is no such season.");

    const std::vector<Standing> standings = Standings(call.world, "", season, call.player.id);
    // Relies on the standings having a row for the player passed in, since the result of the
    // search is used unchecked.
    const Standing& own = *std::ranges::find(standings, call.player.id, &Standing::playerId);
    std::vector<int64_t> tasks;
    for (const Json& wins : call.world.Seed("/rules/season/winsPerTask").Items()) tasks.push_back(IntegerOf(wins));
    return Json::Object({
        {"tandorUserId", call.player.userId},
        {"seasonId", SeasonId(season)},
        {"rank", own.rank},
        {"totalPlayers", standings.size()},
        {"tasksTotal", tasks.size()},
        {"tasksCompleted", std::ranges::count_if(tasks, [&](int64_t wins) { return own.wins >= wins; })},
    });
}

}  // namespace

void AddSeasonOperations(Api& api) {
    api.Post("getCurrentSeason", Access::Session, GetSeason);
    api.Post("getPlayersSeasonStats", Access::Session, GetPlayerStats);
}

}  // namespace tandor::sandbox
