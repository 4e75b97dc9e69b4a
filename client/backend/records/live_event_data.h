#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/describe.h"

namespace tandor {

struct DrivonData;

/// What a racer of a live event shows of themselves.
struct CustomData {
    /// Null when the player wears no mask.
    std::optional<std::string> maskUrl;
    std::optional<std::string> maskName;
    /// Null for the default racer.
    std::shared_ptr<DrivonData> drivon;
    /// The arena on whose track the event is raced.
    std::string arenaId;
};
BOOST_DESCRIBE_STRUCT(CustomData, (), (maskUrl, maskName, drivon, arenaId))

/// One racer of a live event.
struct ParticipantsPreRaceData {
    std::string playerId;
    std::string nickName;
    int races = 0;
    int wins = 0;
    int streak = 0;
    CustomData customData;
};
BOOST_DESCRIBE_STRUCT(ParticipantsPreRaceData, (), (playerId, nickName, races, wins, streak, customData))

/// A scheduled race that spectators can bet on. Times are Unix seconds.
struct LiveEventData {
    static constexpr const char* PHASE_PENDING = "pending";
    static constexpr const char* PHASE_PRERACE = "prerace";
    static constexpr const char* PHASE_RACE = "racing";
    static constexpr const char* PHASE_POSTRACE = "postrace";
    static constexpr const char* PHASE_FINISHED = "finished";

    std::string id;
    std::string raceId;
    /// The relay region where spectators connect.
    std::string regionCode;
    std::string phase;
    std::string twitchStreamId;
    std::int64_t eventStartAt = 0;
    std::int64_t preraceEndAt = 0;
    std::int64_t raceStartAt = 0;
    std::int64_t raceEndAt = 0;
    std::int64_t postraceEndAt = 0;
    std::vector<ParticipantsPreRaceData> participantsPreRaceData;
    /// The client's own note of what the player won in the settled betting round.
    std::string bettingRoundAmountWon;
};
BOOST_DESCRIBE_STRUCT(LiveEventData, (),
                      (id, raceId, regionCode, phase, twitchStreamId, eventStartAt, preraceEndAt, raceStartAt,
                       raceEndAt, postraceEndAt, participantsPreRaceData, bettingRoundAmountWon))

/// Offers a match to the current live event.
struct JoinLiveEventRequest {
    std::optional<std::string> playerId;
    std::optional<std::string> walletAddress;
    std::optional<std::string> raceId;
    std::optional<std::string> regionCode;
    std::optional<std::string> arenaId;
    CustomData customData;
};
BOOST_DESCRIBE_STRUCT(JoinLiveEventRequest, (), (playerId, walletAddress, raceId, regionCode, arenaId, customData))

}  // namespace tandor
