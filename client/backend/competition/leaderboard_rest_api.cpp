#include "client/backend/competition/leaderboard_rest_api.h"

#include "client/app/time/time_service.h"
#include "platform/engine/http/web_address.h"

namespace tandor {
namespace {

struct GetLeaderboardDataRequest {
    std::string playerId;
    std::string arenaId;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardDataRequest, (), (playerId, arenaId))

/// An id comes from the backend or from another player, and must not be able to change the rest of the path.
std::string PathWithId(const std::string& endpoint, const std::string& id) {
    return Format(endpoint, Replace(PercentEncode(id), ".", "%2E"));
}

/// `failure` is how the operation's error line marks a lost reply.
template <class T>
Task<GenericAsyncResponse<T>> Fetch(std::string operation, std::string subject, std::string path, std::string payload,
                                    std::string failure = "ERROR >>>") {
    const auto reply = co_await BaseRestAPI::Request<T>(path, payload);
    if (reply.delivered) {
        Log::Info("[LeaderboardRestAPI] {0}() {1}- Data:{2}", operation, subject, reply);
    } else {
        Log::Error("[LeaderboardRestAPI] {0}() {1} - Data: - ErrorMessage:{2}", operation, failure, reply);
    }
    co_return reply.ToResponse("", reply.description);
}

}  // namespace

bool LeaderboardRestAPI::Cycle::IsCurrentlyOpened() const {
    return startTime <= TimeService::NowLong() && TimeService::NowLong() < endTime;
}

bool LeaderboardRestAPI::Cycle::IsFinished() const {
    return endTime < TimeService::NowLong();
}

Task<LeaderboardRestAPI::CyclesResponse> LeaderboardRestAPI::GetCampaignLeaderboards(std::string endpoint) {
    return Fetch<std::vector<Cycle>>("GetCampaignLeaderboards", "", endpoint, "", "ERROR:>>>");
}

Task<LeaderboardRestAPI::CyclesResponse> LeaderboardRestAPI::GetLeaderboardCycles(std::string endpoint,
                                                                                  std::string arenaId) {
    return Fetch<std::vector<Cycle>>("GetLeaderboardCycles", Format("ArenaID:{0} ", arenaId), endpoint,
                                     BodyOf("arenaId", arenaId));
}

Task<LeaderboardRestAPI::RankingResponse> LeaderboardRestAPI::GetCampaignLeaderboardRankings(std::string playerId,
                                                                                             std::string cycleId,
                                                                                             std::string endpoint) {
    return Fetch<RankingData>("GetCampaignLeaderboardRankings", "", PathWithId(endpoint, cycleId),
                              BodyOf("playerId", playerId));
}

Task<LeaderboardRestAPI::RankingResponse> LeaderboardRestAPI::GetLeaderboardRankings(std::string endpoint,
                                                                                     std::string playerId,
                                                                                     std::string arenaId,
                                                                                     std::string cycleId) {
    return Fetch<RankingData>("GetLeaderboardRankings", Format("ArenaID:{0} ", arenaId),
                              PathWithId(endpoint + "/", cycleId),
                              WriteJsonWithoutNulls(GetLeaderboardDataRequest{playerId, arenaId}));
}

Task<> LeaderboardRestAPI::GetMaskInfo(std::string endpoint, std::string playerId, ReplyCallback<MaskInfo> callback) {
    Log::Info("GetMaskInfo playerId={0}", playerId);
    auto reply = co_await RequestQuietly<MaskInfo>(PathWithId(endpoint, playerId), {}, GET);
    reply.RequireData();
    reply.LogAnswer("LeaderboardRestAPIGetMaskInfoSuccess::{0}", "LeaderboardRestAPIGetMaskInfoSuccess::ERROR{0}",
                    "LeaderboardRestAPIGetMaskInfoFail::ERROR{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetMaskInfoSuccess successfully done", "GetMaskInfoSuccess done,{0}"), reply.Result());
}

}  // namespace tandor
