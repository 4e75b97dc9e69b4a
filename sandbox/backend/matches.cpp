/*
 * Tells who is in an open match, and ends matches with a winner, without one, as void or by
 * expiry. A match is open while its endedAt is 0, and its members are the players whose tickets
 * carry its id. Settling and voiding go through EndMatch, which closes the match and then finishes
 * its remaining races; expiry only writes the end time.
 */
#include "sandbox/backend/matches.h"

#include <algorithm>

#include "sandbox/backend/betting.h"
#include "sandbox/backend/races.h"
#include "sandbox/backend/refusal.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

bool IsInOpenMatch(World& world, const std::string& playerId, const std::string& matchId) {
    return std::ranges::count(MembersOfOpenMatch(world, matchId), playerId) != 0;
}

/// Everyone but the winner gets `resultOfOthers`. A member who never joined the race has nothing to finish.
bool EndMatch(World& world, const std::string& matchId, const std::string& winnerId, RaceResult resultOfOthers) {
    // The test for endedAt lets only the first ending count: a later one changes no row, returns
    // false and leaves the races alone.
    const int ended = world.db.Run("UPDATE matches SET endedAt = ?, winnerId = ? WHERE id = ? AND endedAt = 0",
                                   {world.now, winnerId, matchId});
    if (ended == 0) return false;
    for (const Row& race : world.db.All("SELECT * FROM races WHERE id = ? AND status != 'finished'", {matchId})) {
        FinishRace(world, race, race.Text("playerId") == winnerId ? RaceResult::Won : resultOfOthers);
    }
    return true;
}

}  // namespace

// A closed or unknown match gives an empty list, so a membership test on it also tests that the
// match is open.
std::vector<std::string> MembersOfOpenMatch(World& world, const std::string& matchId) {
    std::vector<std::string> members;
    for (const Row& ticket : world.db.All("SELECT playerId FROM tickets JOIN matches ON matches.id = matchId "
                                          "WHERE matchId = ? AND endedAt = 0 ORDER BY tickets.rowid",
                                          {matchId})) {
        members.push_back(ticket.Text("playerId"));
    }
    return members;
}

Row OwnOpenMatch(World& world, const std::string& playerId, const std::string& matchId) {
    Require(IsInOpenMatch(world, playerId, matchId), ErrorCode::NoRace, "You have no such race.");
    return world.db.One("SELECT * FROM matches WHERE id = ?", {matchId});
}

bool SettleMatch(World& world, const std::string& matchId, const std::optional<std::string>& winnerId) {
    if (!winnerId) return EndMatch(world, matchId, "", RaceResult::NotFinished);
    // Has to come before the payment. Once the match is closed it has no members, so a repeated
    // settlement stops here and does not pay the share again.
    if (!IsInOpenMatch(world, *winnerId, matchId)) return false;
    PayWinnersShare(world, matchId, *winnerId);
    return EndMatch(world, matchId, *winnerId, RaceResult::Lost);
}

bool VoidMatch(World& world, const std::string& matchId) {
    return EndMatch(world, matchId, "", RaceResult::Void);
}

void ExpireMatches(World& world) {
    // Takes expiresAt and not the current time, so the recorded end does not depend on how late
    // this runs.
    world.db.Run("UPDATE matches SET endedAt = expiresAt WHERE endedAt = 0 AND expiresAt <= ?", {world.now});
}

void SettleMatchesWithoutRooms(World& world) {
    // MAX gives 1 as soon as one race is in progress, so a match with one racer under way and one
    // still waiting counts as racing. The join leaves out matches that no racer has joined; those
    // stay open here.
    for (const Row& match : world.db.All(
             "SELECT matches.id, MAX(races.status = 'in_progress') AS racing FROM matches JOIN races ON races.id = "
             "matches.id WHERE matches.endedAt = 0 AND races.status != 'finished' GROUP BY matches.id",
             {})) {
        if (match.Integer("racing") != 0) {
            SettleMatch(world, match.Text("id"), std::nullopt);
        } else {
            VoidMatch(world, match.Text("id"));
        }
    }
}

}  // namespace tandor::sandbox
