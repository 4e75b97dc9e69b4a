/*
 * Reports a live event's betting round and pays the race winner a share of the stakes. No bet is
 * stored: `StakedOn` recomputes the stakes from the event, the racer and the clock, so the round,
 * the summary and the payout agree for the same moment. The payout goes to the ledger, where
 * `GetRound` finds it again by reason and event id.
 */
#include "sandbox/backend/betting.h"

#include <algorithm>

#include "sandbox/backend/api.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/backend/live_events.h"
#include "sandbox/routes.h"

// Each live event has one round, under the event's own id. No client places a bet, so a seeded crowd does.
namespace tandor::sandbox {
namespace {

// Changing these values, or their number or order, also changes the stakes recomputed for events
// that are already over.
constexpr int64_t BET_AMOUNTS[] = {10, 50, 100};
// Used only in the rules shown to clients. The payout itself depends on the winner's percentage
// alone.
constexpr int64_t HOUSE_PERCENT = 5;

/// Each second of the countdown brings one more bet on each racer.
int64_t StakedOn(const World& world, const Row& event, const std::string& playerId) {
    const int64_t countdown = world.Rule("liveEvent/preraceSeconds");
    const int64_t secondsLeft = std::max<int64_t>(event.Integer("preraceEndAt") - world.now, 0);
    // A `preraceEndAt` of 0 means that no countdown has begun, hence no bets. With a countdown of
    // 30 seconds and 12 left there are 30 - 12 + 1 = 19 bets. Once it has run out, `secondsLeft`
    // stays at 0 and the count at 31, so the stakes stop changing.
    const int64_t bets = event.Integer("preraceEndAt") == 0 ? 0 : countdown - secondsLeft + 1;
    int64_t total = 0;
    for (int64_t bet = 0; bet < bets; ++bet) {
        // The bet's index is part of the cause, so earlier bets keep their amounts as new ones
        // arrive and the total only grows.
        total += BET_AMOUNTS[Draw(event.Text("id") + playerId + std::to_string(bet), std::ssize(BET_AMOUNTS))];
    }
    return total;
}

Json Summary(World& world, const Row& event) {
    Json summary = Json::Object();
    for (const Row& racer : RacersOf(world, event)) {
        summary.Set(racer.Text("playerId"), Json::Object({{"amount", StakedOn(world, event, racer.Text("playerId"))}}));
    }
    return summary;
}

const char* RoundState(const World& world, const Row& event) {
    const std::string phase = PhaseOf(world, event);
    if (phase == "pending" || phase == "prerace") return "open";
    if (phase == "racing") return "closed";
    // An event past its race counts as executed only if its countdown had begun and it has a
    // winner. Anything else is reported as cancelled.
    return event.Integer("preraceEndAt") != 0 && !event.Text("winnerId").empty() ? "executed" : "cancelled";
}

Json RoundRules(const World& world) {
    // The three shares add up to 1: a winner's percentage of 15 gives 0.15, 0.05 for the house and
    // 0.80 for the pool.
    const int64_t winnerPercent = world.Rule("liveEvent/winnerPercent");
    const auto share = [](int64_t percent) { return static_cast<double>(percent) / 100; };
    const Json shares = Json::Object({
        {"raceWinner", share(winnerPercent)},
        {"houseCut", share(HOUSE_PERCENT)},
        {"betRewardsPool", share(100 - winnerPercent - HOUSE_PERCENT)},
    });
    return Json::Object({
        {"tokenName", "GLIMS"},
        {"tokenAddress", DrawAddress("GLIMS")},
        {"fixedBetAmounts", Json::Array(std::vector<Json>(std::begin(BET_AMOUNTS), std::end(BET_AMOUNTS)))},
        {"maxBetsPerRound", 1},
        {"betDistributionThreshold", 0.0},
        {"bettingRewardRules", shares},
    });
}

Json GetRound(Call& call) {
    World& world = call.world;
    const Row event = LiveEventOf(world, call.body.Text("liveEventId"));
    const std::string id = event.Text("id");
    Json options = Json::Array();
    Json rewards = Json::Object();
    for (const Row& racer : RacersOf(world, event)) {
        const std::string playerId = racer.Text("playerId");
        // Finds the credit made by `PayWinnersShare`, so the reason and the reference must stay
        // the same in both places.
        const int64_t paid = world.db.Number(
            "SELECT amount FROM ledger WHERE playerId = ? AND reason = 'bets' AND reference = ?", {playerId, id});
        options.Append(playerId);
        // Until there is a winner the breakdown stays empty. After that each racer has an entry.
        if (!event.Text("winnerId").empty()) rewards.Set(playerId, Json::Object({{"raceWinner", paid}}));
    }
    return Json::Object({
        {"id", id},
        {"liveEventId", id},
        {"raceId", event.Text("matchId")},
        {"bettingRoundState", RoundState(world, event)},
        {"options", options},
        {"closesAt", event.Integer("preraceEndAt")},
        {"betSummary", Summary(world, event)},
        {"rewardBreakdown", rewards},
        {"configs", RoundRules(world)},
        {"betResult", event.Text("winnerId")},
        {"openedAt", event.Integer("startAt")},
        {"closed", event.Integer("preraceEndAt")},
        {"finalized", event.Integer("endedAt")},
    });
}

// The round id is looked up as a live event id, because the two are the same.
Json GetSummary(Call& call) {
    return Summary(call.world, LiveEventOf(call.world, call.body.Text("bettingRoundId")));
}

}  // namespace

void PayWinnersShare(World& world, const std::string& matchId, const std::string& winnerId) {
    // A match that belongs to no live event, or to one whose countdown never began, pays nothing.
    const auto event = world.db.First("SELECT * FROM liveEvents WHERE matchId = ? AND preraceEndAt != 0", {matchId});
    if (!event) return;
    int64_t lostStakes = 0;
    for (const Row& racer : RacersOf(world, *event)) {
        if (racer.Text("playerId") != winnerId) lostStakes += StakedOn(world, *event, racer.Text("playerId"));
    }
    // Multiplies before dividing, because a percentage below 100 divided first would become 0. The
    // result is rounded down: 1230 lost at 15 percent pays 184.
    Credit(world, winnerId, lostStakes * world.Rule("liveEvent/winnerPercent") / 100, "bets", event->Text("id"));
}

void AddBettingOperations(Api& api) {
    api.Post("getBettingRound", Access::Public, GetRound);
    api.Post("getBettingSummary", Access::Public, GetSummary);
}

}  // namespace tandor::sandbox
