#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/backend/records/pod_reward_package.h"
#include "platform/base/json/value.h"

namespace tandor {

/// One race as the backend knows it. Times are Unix seconds.
struct RaceData {
    using RaceRewardPackage = PodRewardPackage;

    static constexpr const char* STATUS_IN_PROGRESS = "in_progress";
    static constexpr const char* STATUS_FINISHED = "finished";
    static constexpr const char* STATUS_PENDING = "pending";

    static constexpr const char* OUTCOME_PENDING = "pending";
    static constexpr const char* OUTCOME_VALID = "valid";
    static constexpr const char* OUTCOME_INVALID = "invalid";

    std::string id;
    std::string tournamentId;
    std::int64_t startAt = 0;
    std::int64_t endAt = 0;
    std::int64_t expiresAt = 0;
    std::string status;
    std::string outcome;
    std::optional<RaceRewardPackage> rewardPackage;
    Json playerStandings;
};
BOOST_DESCRIBE_STRUCT(RaceData, (),
                      (id, tournamentId, startAt, endAt, expiresAt, status, outcome, rewardPackage, playerStandings))

/// A race's reward as the backend once wrote it. Nothing reads or writes it today.
struct RaceReward {
    std::int32_t TMP = 0;
};
BOOST_DESCRIBE_STRUCT(RaceReward, (), (TMP))

}  // namespace tandor
