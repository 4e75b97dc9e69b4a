#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Reads the leaderboards of the arenas and of the campaign, and the masks of those who are on them.
class LeaderboardRestAPI : public BaseRestAPI {
public:
    /// The window of time that one ranking covers, in Unix seconds.
    struct Cycle {
        std::string id;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        std::int64_t createdAt = 0;
        std::string arenaType;
        std::string execution;
        std::string arenaId;

        bool IsCurrentlyOpened() const;
        bool IsFinished() const;
        /// The campaign's leaderboard belongs to no arena.
        bool IsCampaign() const { return arenaId.empty(); }

        BOOST_DESCRIBE_CLASS(Cycle, (), (id, startTime, endTime, createdAt, arenaType, execution, arenaId), (), ())
    };

    /// One row of a ranking.
    struct PlayerRankingData {
        int ranking = 0;
        int wins = 0;
        std::string nickName;
        std::string playerId;
        int diff = 0;

        BOOST_DESCRIBE_CLASS(PlayerRankingData, (), (ranking, wins, nickName, playerId, diff), (), ())
    };

    /// The rows of a ranking, and that of the player who asked.
    struct RankingData {
        std::vector<PlayerRankingData> items;
        std::optional<PlayerRankingData> myranking;

        BOOST_DESCRIBE_CLASS(RankingData, (), (items, myranking), (), ())
    };

    /// A player's avatar mask.
    struct MaskInfo {
        std::string maskUrl;
        std::string maskName;

        BOOST_DESCRIBE_CLASS(MaskInfo, (), (maskUrl, maskName), (), ())
    };
    using GetMaskInfoResponse = BackendReply<MaskInfo>;

    struct GetLeaderboardCyclesRequest {
        std::string arenaId;

        BOOST_DESCRIBE_CLASS(GetLeaderboardCyclesRequest, (), (arenaId), (), ())
    };

    struct GetLeaderboardDataRequest {
        std::string playerId;
        std::string arenaId;

        BOOST_DESCRIBE_CLASS(GetLeaderboardDataRequest, (), (playerId, arenaId), (), ())
    };

    using CyclesResponse = GenericAsyncResponse<std::vector<Cycle>>;
    using RankingResponse = GenericAsyncResponse<RankingData>;

    Task<CyclesResponse> GetCampaignLeaderboards(std::string endpoint);
    Task<CyclesResponse> GetLeaderboardCycles(std::string endpoint, std::string arenaId);

    // These endpoints have "{0}" where the id of the cycle or of the player goes.

    Task<RankingResponse> GetCampaignLeaderboardRankings(std::string playerId, std::string cycleId,
                                                         std::string endpoint);
    Task<RankingResponse> GetLeaderboardRankings(std::string endpoint, std::string playerId, std::string arenaId,
                                                 std::string cycleId);
    Task<> GetMaskInfo(std::string endpoint, std::string playerId, ReplyCallback<MaskInfo> callback);

    static CyclesResponse ReadCampaignLeaderboards(const Exchange& exchange);
    static CyclesResponse ReadLeaderboardCycles(const Exchange& exchange, const std::string& arenaId);
    static RankingResponse ReadCampaignLeaderboardRankings(const Exchange& exchange);
    static RankingResponse ReadLeaderboardRankings(const Exchange& exchange, const std::string& arenaId);
    static void ReadMaskInfo(const Exchange& exchange, const ReplyCallback<MaskInfo>& callback);
};

}  // namespace tandor
