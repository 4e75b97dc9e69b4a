#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/json/value.h"

namespace tandor {

/// The shares of a round's pool of bets.
struct BettingRewardRules {
    float raceWinner = 0;
    float houseCut = 0;
    float betRewardsPool = 0;
};
BOOST_DESCRIBE_STRUCT(BettingRewardRules, (), (raceWinner, houseCut, betRewardsPool))

/// The rules of a betting round.
struct BettingRoundConfigData {
    std::string tokenName;
    std::string tokenAddress;
    std::vector<int> fixedBetAmounts;
    int maxBetsPerRound = 0;
    float betDistributionThreshold = 0;
    BettingRewardRules bettingRewardRules;
};
BOOST_DESCRIBE_STRUCT(BettingRoundConfigData, (),
                      (tokenName, tokenAddress, fixedBetAmounts, maxBetsPerRound, betDistributionThreshold,
                       bettingRewardRules))

/// The bets on one live event. Times are Unix seconds.
struct BettingRoundData {
    static constexpr const char* ROUND_STATE_CANCELLED = "cancelled";
    static constexpr const char* ROUND_STATE_OPEN = "open";
    static constexpr const char* ROUND_STATE_VALIDATING = "validating";
    static constexpr const char* ROUND_STATE_ACCEPTED = "accepted";
    static constexpr const char* ROUND_STATE_EXECUTED = "executed";
    static constexpr const char* ROUND_STATE_CLOSED = "closed";

    std::string id;
    std::string liveEventId;
    std::string raceId;
    std::string bettingRoundState;
    std::vector<std::string> options;
    std::int64_t closesAt = 0;
    Json betSummary;
    /// Once the round is settled: by player id, an object with the amount under "raceWinner".
    Json rewardBreakdown;
    BettingRoundConfigData configs;
    std::string betResult;
    std::int64_t openedAt = 0;
    std::int64_t closed = 0;
    std::int64_t finalized = 0;
};
BOOST_DESCRIBE_STRUCT(BettingRoundData, (),
                      (id, liveEventId, raceId, bettingRoundState, options, closesAt, betSummary, rewardBreakdown,
                       configs, betResult, openedAt, closed, finalized))

}  // namespace tandor
