/*
 * Builds a leaderboard out of drawn rivals and the real players' won races. Standings collects the
 * rivals first and the players after them, numbers the rows in that order and ranks them twice.
 * The first ranking uses the wins of a day ago and the second the present wins, so the second can
 * tell how far each row has moved.
 */
#include "sandbox/backend/standings.h"

#include <algorithm>
#include <utility>

#include "sandbox/backend/accounts.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

constexpr const char* RIVAL_PREFIX = "rival-";
constexpr int64_t DAY_SECONDS = 86400;

/// Squaring an even draw crowds the rivals at the bottom, so that each early win passes many of them.
Standing Rival(const World& world, int64_t number, const std::string& board) {
    constexpr int64_t SCALE = 1000;
    const std::string id = RIVAL_PREFIX + std::to_string(number);
    // With bestRivalWins at 80, a skill of 500 gives 80 * 500 * 500 / 1000000 = 20 wins, and a
    // skill of 1000 gives all 80. The multiplications come before the division so that integer
    // rounding happens once.
    const int64_t skill = Draw(board + id, SCALE + 1);
    const int64_t wins = world.Rule("leaderboard/bestRivalWins") * skill * skill / (SCALE * SCALE);
    // The second draw is the rival's gain since yesterday. For 20 wins its bound is 20 / 8 + 1 =
    // 3, and the + 1 keeps the bound above zero for rivals with few wins.
    return {id, DrawHandle(world, id), wins, wins - Draw("today" + board + id, wins / 8 + 1)};
}

// The race conditions stand in the join and not in a WHERE, so an account without matching wins
// still yields a row with 0. HAVING then drops such rows, and those of ghosts, except for the
// asking player.
std::vector<Row> Players(World& world, const std::string& arenaId, Period period, const std::string& playerId) {
    return world.db.All(
        "SELECT a.playerId AS id, handle, COUNT(r.id) AS wins, COUNT(r.id) FILTER (WHERE endAt < ?1) AS winsADayAgo "
        "FROM accounts a LEFT JOIN races r ON r.playerId = a.playerId AND result = 'won' AND ?2 IN ('', arenaId) "
        "AND endAt >= ?3 AND endAt < ?4 "
        "GROUP BY number HAVING (wins > 0 AND provider != ?5) OR a.playerId = ?6 ORDER BY number",
        {world.now - DAY_SECONDS, arenaId, period.start, period.end, GHOST_PROVIDER, playerId});
}

/// Equal wins keep the order that the rows had before.
void Rank(std::vector<Standing>& standings, int64_t Standing::* wins) {
    // Negated wins sort the largest first, and the earlier rank breaks ties.
    std::ranges::sort(standings, {}, [wins](const Standing& row) { return std::pair{-(row.*wins), row.rank}; });
    int64_t rank = 0;
    for (Standing& standing : standings) {
        // A row that moves from rank 5 to rank 2 gains 5 - 2 = 3 places; a negative number means
        // places lost.
        const int64_t earlierRank = std::exchange(standing.rank, ++rank);
        standing.placesGained = earlierRank - rank;
    }
}

}  // namespace

bool IsRival(const std::string& playerId) {
    return playerId.starts_with(RIVAL_PREFIX);
}

std::vector<Standing> Standings(World& world, const std::string& arenaId, Period period, const std::string& playerId) {
    std::vector<Standing> standings;
    // The period's number is part of the text that the rivals are drawn from, as is the arena id,
    // so each board has draws of its own.
    const std::string board = arenaId + std::to_string(period.number);
    for (int64_t number = 1; number <= world.Rule("leaderboard/rivals"); ++number) {
        standings.push_back(Rival(world, number, board));
    }
    for (const Row& row : Players(world, arenaId, period, playerId)) {
        standings.push_back({row.Text("id"), row.Text("handle"), row.Integer("wins"), row.Integer("winsADayAgo")});
    }
    // Rank reads the old ranks as tie-breakers, so they must be set before its first call. The
    // gains that the first call computes mean nothing and are overwritten by the second.
    for (int64_t index = 0; Standing & standing : standings) standing.rank = ++index;
    Rank(standings, &Standing::winsADayAgo);
    Rank(standings, &Standing::wins);
    return standings;
}

}  // namespace tandor::sandbox
