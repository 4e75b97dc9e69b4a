/*
 * Fetches leaderboard cycles, rankings and player masks, and turns the replies into typed
 * responses. Each request awaits its call and gives the exchange to a matching static reader.
 * Cycles and rankings share one template that logs and converts, while the mask reader checks for
 * data and answers through a callback. Ids that belong in the address are encoded before they are
 * put into the endpoint.
 */
#include "client/backend/competition/leaderboard_rest_api.h"

#include "client/app/time/time_service.h"
#include "platform/engine/http/web_address.h"

namespace tandor {
namespace {

/// An id comes from the backend or from another player, and must not be able to change the rest of the path.
std::string PathWithId(const std::string& endpoint, const std::string& id) {
    // Percent-encoding leaves dots as they are, so they are replaced in a second step. The id
    // "a.b/c" becomes "a.b%2Fc" and then "a%2Eb%2Fc". In the reverse order the percent sign of
    // "%2E" would itself be encoded.
    return Format(endpoint, Replace(PercentEncode(id), ".", "%2E"));
}

/// `failure` is how the operation's error line marks a lost reply. A leaderboard holds nothing secret, so its reply is
/// logged as it came.
template <class T>
GenericAsyncResponse<T> Read(const BaseRestAPI::Exchange& exchange, std::string_view operation,
                             std::string_view subject, std::string_view failure = "ERROR >>>") {
    const auto reply = BackendReply<T>::Read(exchange);
    // Delivery alone picks the log line, so a backend error that did arrive is logged as
    // information; callers must check the returned response.
    if (reply.delivered) {
        Log::Info("[LeaderboardRestAPI] {0}() {1}- Data:{2}", operation, subject, reply.text);
    } else {
        Log::Error("[LeaderboardRestAPI] {0}() {1} - Data: - ErrorMessage:{2}", operation, failure, reply);
    }
    return reply.ToResponse("", reply.description);
}

std::string ArenaSubject(const std::string& arenaId) {
    // The trailing space matters, because the log format puts "- Data" right after the subject:
    // "ArenaID:a1 - Data:".
    return Format("ArenaID:{0} ", arenaId);
}

}  // namespace

bool LeaderboardRestAPI::Cycle::IsCurrentlyOpened() const {
    // The start is included and the end is not: a cycle from 100 to 200 is open from 100 through
    // 199.
    return startTime <= TimeService::NowLong() && TimeService::NowLong() < endTime;
}

bool LeaderboardRestAPI::Cycle::IsFinished() const {
    // Not the opposite of IsCurrentlyOpened, since a cycle that has yet to start is neither open
    // nor finished.
    return endTime < TimeService::NowLong();
}

Task<LeaderboardRestAPI::CyclesResponse> LeaderboardRestAPI::GetCampaignLeaderboards(std::string endpoint) {
    co_return ReadCampaignLeaderboards(co_await CallAPIAsync({}, endpoint, POST));
}

// The strings are taken by value because arenaId is needed again after the await, for the log
// line, when a caller's string might be gone.
Task<LeaderboardRestAPI::CyclesResponse> LeaderboardRestAPI::GetLeaderboardCycles(std::string endpoint,
                                                                                  std::string arenaId) {
    co_return ReadLeaderboardCycles(
        co_await CallAPIAsync(WriteJsonWithoutNulls(GetLeaderboardCyclesRequest{arenaId}), endpoint, POST), arenaId);
}

Task<LeaderboardRestAPI::RankingResponse> LeaderboardRestAPI::GetCampaignLeaderboardRankings(std::string playerId,
                                                                                             std::string cycleId,
                                                                                             std::string endpoint) {
    co_return ReadCampaignLeaderboardRankings(
        co_await CallAPIAsync(BodyOf("playerId", playerId), PathWithId(endpoint, cycleId), POST));
}

Task<LeaderboardRestAPI::RankingResponse> LeaderboardRestAPI::GetLeaderboardRankings(std::string endpoint,
                                                                                     std::string playerId,
                                                                                     std::string arenaId,
                                                                                     std::string cycleId) {
    // The slash lands after the endpoint's "{0}" and so ends the path: "cycles/{0}" with id c7
    // gives "cycles/c7/". The campaign's endpoint is used without it.
    co_return ReadLeaderboardRankings(
        co_await CallAPIAsync(WriteJsonWithoutNulls(GetLeaderboardDataRequest{playerId, arenaId}),
                              PathWithId(endpoint + "/", cycleId), POST),
        arenaId);
}

Task<> LeaderboardRestAPI::GetMaskInfo(std::string endpoint, std::string playerId, ReplyCallback<MaskInfo> callback) {
    Log::Info("GetMaskInfo playerId={0}", playerId);
    // The player is named only in the path, so the body stays empty.
    ReadMaskInfo(co_await CallAPIQuietly({}, PathWithId(endpoint, playerId), GET), callback);
}

LeaderboardRestAPI::CyclesResponse LeaderboardRestAPI::ReadCampaignLeaderboards(const Exchange& exchange) {
    return Read<std::vector<Cycle>>(exchange, "GetCampaignLeaderboards", "", "ERROR:>>>");
}

LeaderboardRestAPI::CyclesResponse LeaderboardRestAPI::ReadLeaderboardCycles(const Exchange& exchange,
                                                                             const std::string& arenaId) {
    return Read<std::vector<Cycle>>(exchange, "GetLeaderboardCycles", ArenaSubject(arenaId));
}

LeaderboardRestAPI::RankingResponse LeaderboardRestAPI::ReadCampaignLeaderboardRankings(const Exchange& exchange) {
    return Read<RankingData>(exchange, "GetCampaignLeaderboardRankings", "");
}

LeaderboardRestAPI::RankingResponse LeaderboardRestAPI::ReadLeaderboardRankings(const Exchange& exchange,
                                                                                const std::string& arenaId) {
    return Read<RankingData>(exchange, "GetLeaderboardRankings", ArenaSubject(arenaId));
}

void LeaderboardRestAPI::ReadMaskInfo(const Exchange& exchange, const ReplyCallback<MaskInfo>& callback) {
    auto reply = GetMaskInfoResponse::Read(exchange);
    // Has to precede the log and the answer, so that both reflect whether mask data came.
    reply.RequireData();
    reply.LogReply("LeaderboardRestAPIGetMaskInfoSuccess::{0}", "LeaderboardRestAPIGetMaskInfoSuccess::ERROR{0}",
                   "LeaderboardRestAPIGetMaskInfoFail::ERROR{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("GetMaskInfoSuccess successfully done", "GetMaskInfoSuccess done,{0}"), reply.Result());
}

}  // namespace tandor
