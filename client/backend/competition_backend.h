#pragma once

#include <optional>
#include <string>

#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/records/season_data.h"
#include "client/backend/transport/reply_callback.h"
#include "platform/base/callback.h"
#include "platform/base/task.h"

namespace tandor {

/// The backend's leaderboards, seasons and event log. An empty arena id stands for the campaign. `BEServicesManager`
/// answers them, and is registered as this too, for the views and services that only ask of these.
class CompetitionBackend {
public:
    virtual ~CompetitionBackend() = default;

    virtual Task<LeaderboardRestAPI::CyclesResponse> GetLeaderboardCycles(const std::string& arenaId) = 0;
    virtual Task<LeaderboardRestAPI::RankingResponse> GetLeaderboardRankingData(const std::string& arenaId,
                                                                                const std::string& cycleId) = 0;
    virtual void GetMaskInfo(const std::string& playerId, ReplyCallback<LeaderboardRestAPI::MaskInfo> callback) = 0;
    virtual Task<> GetCurrentSeason(Callback<bool, const std::optional<SeasonData>&> callback = {}) = 0;
    virtual Task<> GetPlayerSeasonStats(const std::string& seasonId,
                                        Callback<bool, const PlayerSeasonStats&> callback) = 0;
    virtual Task<> SendGameAnalytics(const std::string& payload) = 0;
};

}  // namespace tandor
